// Recording a finished game in the championship table.
#include "shell/championship_result.h"

#include "world/game_state.h"

namespace vnr5 {

void RecordGameResult(tclist& table, int32_t enemiesLeft, int32_t ownSideLeft, bool easy) {
  const auto points = table.RecordResult(enemiesLeft, ownSideLeft, easy);
  if (!points) return;
  Game.LastPoints = *points;
  Game.ResultPending = false;
}

}  // namespace vnr5
