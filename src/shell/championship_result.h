// A finished Play game of the logged-on player goes into the championship table: the table
// scores it, the game state keeps the points for the end text and stops waiting for the result.
#pragma once

#include <cstdint>

#include "records/tclist.h"

namespace vnr5 {

// tclist::RecordResult on the table, then Game.LastPoints := the points and Game.ResultPending
// cleared; with nobody logged on nothing changes.
void RecordGameResult(tclist& table, int32_t enemiesLeft, int32_t ownSideLeft, bool easy);

}  // namespace vnr5
