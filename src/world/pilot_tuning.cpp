// The pilot tuning table and its contents.
#include "world/pilot_tuning.h"

namespace vnr5 {

namespace {

const PilotRow kZeroRow;

}  // namespace

PilotTuningState PilotTuning;

void ResetPilotTuning() {
  PilotTuning = PilotTuningState();
}

void InitPilotTuning() {
  PilotTuning = PilotTuningState();
  auto& rows = PilotTuning.Rows;
  // Enemy on Easy.
  rows[0] = {.EvadeSteps = 25,
             .AcquireCone = 0.5,
             .LaunchCone = 0.6,
             .EvadeRange = 900,
             .AcquireRange = 4000,
             .TurnBlend = 0.2,
             .CloseRange = 1000,
             .CruiseSpeed = 100,
             .TopSpeed = 150,
             .MinRocketRange = 1000,
             .MaxRange = 2000};
  // Enemy.
  rows[1] = {.EvadeSteps = 20,
             .AcquireCone = 0.2,
             .LaunchCone = 0.7,
             .EvadeRange = 800,
             .AcquireRange = 4000,
             .TurnBlend = 0.1,
             .CloseRange = 1200,
             .CruiseSpeed = 120,
             .TopSpeed = 200,
             .MinRocketRange = 1000,
             .MaxRange = 2000};
  // The player's ship in a Show game: targets almost all around, far off.
  rows[2] = {.EvadeSteps = 20,
             .AcquireCone = -0.9,
             .LaunchCone = 0.8,
             .EvadeRange = 400,
             .AcquireRange = 18000,
             .TurnBlend = 0.2,
             .CloseRange = 2500,
             .CruiseSpeed = 180,
             .TopSpeed = 320,
             .MinRocketRange = 2800,
             .MaxRange = 5000};
  // Rockets only choose targets and fly at top speed; they steer with the row of their level.
  rows[kRowEnemyRocket - 1] = {.AcquireCone = 0.98, .AcquireRange = 1500, .TopSpeed = 550};
  rows[kRowPlayerRocket - 1] = {.AcquireCone = 0.7, .AcquireRange = 6000, .TopSpeed = 650};
}

const PilotRow& PilotTuningRow(int32_t row) {
  if (row < 1 || row > kPilotRowCount) return kZeroRow;
  return PilotTuning.Rows[row - 1];
}

}  // namespace vnr5
