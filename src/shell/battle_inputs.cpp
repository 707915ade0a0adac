// The world's side of the player's inputs.
#include "shell/battle_inputs.h"

#include "shell/frame_loop.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/weapons.h"
#include "world/world_list.h"
#include "world/wrecks.h"

namespace vnr5 {

namespace {

// The test key E's burst of wreck pieces at the player's ship.
constexpr int32_t kBurstPieces = 52;
constexpr double kBurstPieceSize = 3.0;
// Health the test key Q gives the player's ship.
constexpr int32_t kRepairedHealth = 30;

// Every body turns into fire and is gone; the player's ship among them loses the game.
void DestroyAll() {
  for (int32_t slot = 1; slot <= World.SlotCount; ++slot) {
    Body* body = World.At(slot);
    if (!body) continue;
    body->BecomeFire();
    World.Remove(slot);
  }
}

// A press that acts on the ship and the world at once; the ship's velocity is then re-aligned
// with its nose, with the speed step of Faster and Slower.
void ApplyShipAction(BattleInputKind kind) {
  double speedStep = 0;
  switch (kind) {
    case BattleInputKind::Faster:
      speedStep = kSpeedKeyStep;
      break;
    case BattleInputKind::Slower:
      speedStep = -kSpeedKeyStep;
      break;
    case BattleInputKind::Rocket:
      if (Body* ship = World.At(PlayerIndex)) ship->LaunchRocket();
      break;
    case BattleInputKind::DestroyAll:
      DestroyAll();
      break;
    case BattleInputKind::Wrecks:
      SpawnWrecks(PlayerIndex, kBurstPieces, kBurstPieceSize);
      break;
    case BattleInputKind::Fire:
      SpawnFire(kSpawnFireNumber);
      break;
    default:
      break;
  }
  // The action may have emptied or refilled the player's slot.
  if (Body* ship = World.At(PlayerIndex)) {
    ship->RotateBy({0, 0, 0});
    ship->ChangeSpeed(speedStep);
  }
}

}  // namespace

void TakeBattleInput(const BattleInput& input) {
  if (ReplayPlaying()) return;
  RecordBattleInput(input);
  ApplyBattleInput(input);
}

void ApplyBattleInput(const BattleInput& input) {
  switch (input.Kind) {
    case BattleInputKind::Turn:
      SetTurnShare(input.Key, input.Value);
      break;
    case BattleInputKind::Gun:
      Weapons.FireKeyHeld = input.Value > 0;
      break;
    case BattleInputKind::Repair:
      if (Body* ship = World.At(PlayerIndex)) ship->Health = kRepairedHealth;
      break;
    case BattleInputKind::Pause:
      FrameLoop.Paused = !FrameLoop.Paused;
      break;
    case BattleInputKind::LetGo:
      ResetTurnKeys();
      Weapons.FireKeyHeld = false;
      break;
    default:
      ApplyShipAction(input.Kind);
      break;
  }
}

}  // namespace vnr5
