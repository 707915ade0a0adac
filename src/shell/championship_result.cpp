// Recording a finished game in the championship table.
#include "shell/championship_result.h"

#include "world/game_state.h"

namespace vnr5 {

// Turns a finished game into points by its level and offers them to the table, whose answer
// decides whether the game state changes.
int32_t WinPoints(GameLevel level) {
  switch (level) {
    case GameLevel::Easy:
      return 10;
    case GameLevel::Cadet:
      return 5;
    case GameLevel::Normal:
      break;
  }
  return 100;
}

void RecordGameResult(ChampionshipTable& table, bool won, GameLevel level) {
  const auto points = table.RecordResult(won, WinPoints(level));
  // Without points the pending flag stays untouched.
  if (!points) return;
  Game.LastPoints = *points;
  Game.ResultPending = false;
}

}  // namespace vnr5
