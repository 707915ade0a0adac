// A finished Play game of the logged-on player goes into the championship table: the table
// scores it, the game state keeps the points for the end text and stops waiting for the result.
#pragma once

#include <cstdint>

#include "records/championship_table.h"
#include "world/game_state.h"

namespace vnr5 {

// The points a won battle of the level scores: 100 at Normal, 10 at Easy, 5 at Cadet.
int32_t WinPoints(GameLevel level);
// ChampionshipTable::RecordResult on the table, then Game.LastPoints := the points and
// Game.ResultPending cleared; with nobody logged on nothing changes.
void RecordGameResult(ChampionshipTable& table, bool won, GameLevel level);

}  // namespace vnr5
