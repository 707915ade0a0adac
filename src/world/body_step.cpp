// One simulation step of a body: ageing, the pilot, motion and the world boundary, the fire
// billboard, new world axes and vertices, the emitters and collisions, and the rockets hanging
// under a ship, in the order every replay of a battle relies on.
#include "engine/camera.h"
#include "framework/numbers.h"
#include "world/body.h"
#include "world/game_state.h"

namespace vnr5 {

namespace {

// The roll of a hanging rocket relative to its ship.
constexpr float kHangingRoll = PiOver(4);

bool IsZero(Vec3 v) {
  return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

void Body::Step(Camera& camera) {
  if (Index == PlayerIndex) ApplyHeldTurnKeys();
  ++Age;
  if (FlameCountdown > 0) --FlameCountdown;
  if (RocketCooldown > 0) --RocketCooldown;
  const bool pilotable = Kind == kKindShip || Kind == kKindRocket;
  if (pilotable && (Piloted || (Game.ShowMode && Launched))) Pilot();
  Move();
  if (Kind == kKindFire) StepFire(camera);
  Place();
  if (!IsZero(Spin)) Orientation = MatMul(Orientation, RotationFromAngles(Spin));
  UpdateEmitters();
  HangRockets();
  for (int32_t i = 1; i <= AttachedCount && i <= kMaxAttached; ++i) Attached[i - 1]->Step(camera);
}

void Body::HangRockets() {
  for (int32_t i = 1; i <= AttachedCount && i <= kMaxAttached; ++i) {
    Body& rocket = *Attached[i - 1];
    rocket.Orientation = Orientation;
    rocket.RotateBy({0, 0, kHangingRoll});
    rocket.Position = VecAdd(Position, MatMulVec(Orientation, Mounts[i - 1]));
  }
}

}  // namespace vnr5
