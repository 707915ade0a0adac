// Flight of one body: turn keys, motion and the world-box reaction, and the per-step placement of
// axes, vertices and velocity.
#include "world/flight.h"

#include <cmath>

#include "engine/world_box.h"
#include "world/body.h"

namespace vnr5 {

namespace {

// The turn step as the 32-bit angle the rotation is made from.
constexpr float kTurn = static_cast<float>(TurnStep);

constexpr std::array<Vec3, kTurnKeyCount> kTurnKeyAngles = {{
    {0, kTurn, 0},
    {0, -kTurn, 0},
    {-kTurn, 0, 0},
    {kTurn, 0, 0},
    {0, 0, -kTurn},
    {0, 0, kTurn},
}};

bool IsTurnKey(int32_t key) {
  return key >= 1 && key <= kTurnKeyCount;
}

// The world axis most nearly perpendicular to a unit vector.
Vec3 LeastAlignedAxis(Vec3 v) {
  const float x = std::fabs(v.x), y = std::fabs(v.y), z = std::fabs(v.z);
  if (x <= y && x <= z) return {1, 0, 0};
  if (y <= z) return {0, 1, 0};
  return {0, 0, 1};
}

}  // namespace

TurnKeyState TurnKeys;

void ResetTurnKeys() {
  TurnKeys = TurnKeyState();
}

void SetTurnKey(int32_t key, bool held) {
  SetTurnShare(key, held ? 1.0f : 0.0f);
}

void SetTurnShare(int32_t key, float share) {
  if (!IsTurnKey(key)) return;
  TurnKeys.Held[key - 1] = share > 0;
  TurnKeys.Share[key - 1] = share > 0 ? std::fmin(share, 1.0f) : 1.0f;
}

Mat3 LookAtOrientation(Vec3 eye, Vec3 target, Vec3 up) {
  Vec3 forward = VecNormalize(VecFromTo(eye, target));
  if (forward == Vec3()) forward = DefaultAxes().Forward;
  Vec3 right = VecNormalize(VecCross(up, forward));
  if (right == Vec3()) right = VecNormalize(VecCross(LeastAlignedAxis(forward), forward));
  const Vec3 top = VecCross(forward, right);
  return {{right.x, top.x, forward.x, right.y, top.y, forward.y, right.z, top.z, forward.z}};
}

void Body::ApplyTurnKey(int32_t key, float share) {
  if (!IsTurnKey(key)) return;
  // A whole step times 1 is the whole step to the bit.
  const Vec3& angle = kTurnKeyAngles[key - 1];
  RotateBy({angle.x * share, angle.y * share, angle.z * share});
}

void Body::ApplyHeldTurnKeys() {
  for (int32_t key = 1; key <= kTurnKeyCount; ++key) {
    if (TurnKeys.Held[key - 1]) ApplyTurnKey(key, TurnKeys.Share[key - 1]);
  }
}

void Body::Move() {
  Position = {static_cast<float>(Position.x + Velocity.x * TimeStep),
              static_cast<float>(Position.y + Velocity.y * TimeStep),
              static_cast<float>(Position.z + Velocity.z * TimeStep)};
  KeepInWorld();
}

void Body::KeepInWorld() {
  const int side = BoxSide(Position, WorldBox);
  if (side == 0) return;
  if (Kind != kKindShip) {
    Age = LifeSpan + 1;
    Health = 0;
    return;
  }
  // The turn-back vector is taken as a world point: short next to the box, so the ship heads
  // roughly for the middle of the world.
  Orientation = LookAtOrientation(Position, TurnBack(Velocity, side), Up);
}

void Body::Place() {
  UpdateAxes();
  TransformVertices();
  if (Flyer) AlignVelocity();
}

}  // namespace vnr5
