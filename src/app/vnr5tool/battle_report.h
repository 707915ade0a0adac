// A headless battle played to its result or a step cap, and the line that reports how it stood:
// what simulate prints for one battle and soak for each of its battles.
#pragma once

#include <cstdint>
#include <string>

#include "app/vnr5tool/json_line.h"
#include "shell/headless_game.h"
#include "shell/replay_file.h"

namespace vnr5::tool {

// Steps a battle may take unless told otherwise; a played-out battle ends well before.
inline constexpr int64_t kDefaultBattleSteps = 30000;

// Frames of the running battle until it has a result or `maxSteps` have run; the frames run.
int64_t PlayBattle(HeadlessGame& game, int64_t maxSteps);

// The battle's options, the steps it took, its result, the ships left, the bodies listed and a
// digest of the world.
JsonLine BattleReport(const HeadlessOptions& battle, int64_t steps);
// The same line for a standing and a digest taken earlier.
JsonLine StandingReport(const HeadlessOptions& battle, int64_t steps,
                        const BattleStanding& standing, const std::string& digest);

}  // namespace vnr5::tool
