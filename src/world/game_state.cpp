// The shared game state.
#include "world/game_state.h"

namespace vnr5 {

GameState Game;

void ResetGameState() {
  Game = GameState();
}

}  // namespace vnr5
