// The numbers of the computer pilots: one row per pilot level (1 enemy on Easy, 2 enemy, 3 the
// player's ship in a Show game) and per kind of rocket (4 the player's, 5 the enemies'). Distances
// are world units, speeds are lengths of Velocity, cones are cosines of the angle to the nose.
#pragma once

#include <array>
#include <cstdint>

#include "world/world_config.h"

namespace vnr5 {

struct PilotRow {
  int32_t EvadeSteps = 0;  // EvadeCountdown after an evasion
  // A new target must lie where the cosine between the nose and the direction to it exceeds this.
  double AcquireCone = 0;
  double LaunchCone = 0;    // the same for the line of fire before a rocket launch
  double EvadeRange = 0;    // a ship ahead nearer than this makes the pilot evade
  double AcquireRange = 0;  // a new target must be nearer than this
  // Fraction of the way from straight ahead to the aim point that the nose turns per step.
  double TurnBlend = 0;
  double CloseRange = 0;      // the gun reaches 0.8 times this
  double CruiseSpeed = 0;     // speed without a target; start speed of ships
  double TopSpeed = 0;        // MaxSpeed of ships of the level and of rockets of the row
  double MinRocketRange = 0;  // no rocket launch at or below this distance
  double MaxRange = 0;  // no rocket launch at or beyond this distance; a farther target is dropped
};

inline constexpr int32_t kRowPlayerRocket = 4;
inline constexpr int32_t kRowEnemyRocket = 5;

struct PilotTuningState {
  std::array<PilotRow, kPilotRowCount> Rows{};  // Rows[0] is row 1
};
extern PilotTuningState PilotTuning;
// All rows zero, as before InitPilotTuning.
void ResetPilotTuning();

// Clears the table and fills rows 1 to 5; also what tests reset it with.
void InitPilotTuning();
// Row 1..13 of the table; an all-zero row for any other number, so a body with an unusable
// level neither finds targets nor fires.
const PilotRow& PilotTuningRow(int32_t row);

}  // namespace vnr5
