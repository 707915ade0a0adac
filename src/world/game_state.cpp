// The shared game state.
#include "world/game_state.h"

namespace vnr5 {

GameState Game;

void ResetGameState() {
  Game = GameState();
}

bool EasyPilots() {
  return Game.Level != GameLevel::Normal;
}

bool NumberedBattle() {
  return Game.GameNumber != 0 && !Game.RandomGame;
}

}  // namespace vnr5
