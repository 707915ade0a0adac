// Weapons: the rockets ships carry and launch, the fire key of the player's gun, and the one hit
// test that gun tracers, rockets and colliding ships share: it applies the damage, throws out
// wreck pieces, credits kills and declares the won game when the last enemy dies.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/vec_math.h"

namespace vnr5 {

class Smoke;
class Body;

// The rocket model every ship carries.
inline constexpr char kRocketModelFile[] = "R2BODY.DES";

// Kind codes of HitTest: a ship colliding and a rocket striking. Gun tracers pass 10 x their
// Power + 1 (401 for the player's side, 201 for the enemies).
inline constexpr int32_t kHitCollision = 2;
inline constexpr int32_t kHitRocket = 3;

// Steps after launch during which a rocket spares the ships of its own team.
inline constexpr int32_t kRocketSafeSteps = 35;
// Steps before a ship's pilot may launch again.
inline constexpr int32_t kRocketCooldownSteps = 220;

struct WeaponState {
  // The player holds the fire key: the gun of the ship in the player's slot fires.
  bool FireKeyHeld = false;
};
extern WeaponState Weapons;
void ResetWeapons();

// Who deals a hit: a body (a colliding ship, a rocket) or a gun emitter. After HitTest: the ship
// hit as Source, or nothing.
struct HitShooter {
  const Body* Source = nullptr;
  const Smoke* Gun = nullptr;
};

// A new rocket of the rocket model, not listed and not launched, tuned and coloured for a ship of
// `level` (3: the player's). None when the model file is missing or holds no rocket.
std::unique_ptr<Body> BuildRocket(int32_t level);

// Tests the segment from a to b against the listed ships, slot by slot; only its two end points
// count. `hitSlot` comes in as the slot to skip and goes out as the slot of the first ship hit, or
// 0. `kind` is kHitCollision, kHitRocket or a tracer's code. One random draw of damage is made on
// every call, one more per hit for the wreck pieces it throws out.
void HitTest(Vec3 a, Vec3 b, int32_t& hitSlot, int32_t kind, HitShooter& shooter);

// HitTest in the shape of the emitters' hit test hook, which the world list installs: the
// tracer's previous and current positions, its code, and the gun that shot it.
void GunHitTest(Vec3 a, Vec3 b, int32_t& result, int32_t value, Smoke& emitter);

}  // namespace vnr5
