// The emitter stage of a body's step: the gun fires along the nose from both muzzles, the engine
// plume streams out behind, wreck smoke drifts at random; then a launched ship or rocket tests
// whether it touches a ship. Offsets are world space, speeds world units per step x 10.
#include <algorithm>

#include "effects/smoke.h"
#include "engine/random.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/sound_events.h"
#include "world/weapons.h"

namespace vnr5 {

namespace {

// Model-space z of the exhaust behind a ship and behind a rocket, before scaling.
constexpr double kShipExhaustZ = -320;
constexpr double kRocketExhaustZ = -720;
// A slow or stopped ship's plume still streams out at this speed.
constexpr double kLeastPlumeSpeed = 20;
// A rocket's plume streams back at 480 x 4.
constexpr double kRocketPlumeSpeed = 1920;
// Edge of the random cube wreck smoke drifts out along.
constexpr double kSmokeWander = 2;

void AimGun(const Body& body, Smoke& gun) {
  gun.Team = body.Team;
  gun.Emitting = body.Trigger && body.AimOk;
  if (Weapons.FireKeyHeld && body.Index == PlayerIndex) gun.Emitting = true;
  gun.Direction = body.Forward;
  gun.Origin = VecAdd(body.Position, body.Muzzle1);
  gun.Origin2 = VecAdd(body.Position, body.Muzzle2);
  gun.Owner = body.Index;
}

void PlaceExhaust(Body& body, Smoke& exhaust, double z) {
  exhaust.Direction = VecScale(body.Forward, -1);
  body.ExhaustOffset = MatMulVec(body.Orientation, {0, 0, static_cast<float>(z * body.Scale)});
  exhaust.Origin = VecAdd(body.Position, body.ExhaustOffset);
}

void AimExhaust(Body& body, Smoke& exhaust) {
  switch (exhaust.Kind) {
    case kSmokeShipEngine:
      PlaceExhaust(body, exhaust, kShipExhaustZ);
      exhaust.Drift = VecScale(body.Forward, -std::max(body.Speed, kLeastPlumeSpeed));
      break;
    case kSmokeRocketEngine:
      // A hanging rocket shows no plume.
      exhaust.Emitting = body.Launched;
      PlaceExhaust(body, exhaust, kRocketExhaustZ);
      if (body.Kind == kKindRocket) exhaust.Drift = VecScale(body.Forward, -kRocketPlumeSpeed);
      break;
    case kSmokeWreck:
      exhaust.Direction = JitterPoint(Vec3(), kSmokeWander);
      body.ExhaustOffset = Vec3();
      exhaust.Origin = body.Position;
      break;
    default:
      break;
  }
}

}  // namespace

void Body::UpdateEmitters() {
  Particles.EffectScale = Scale;
  if (Gun) {
    AimGun(*this, *Gun);
    Gun->Update(Game.ShowMode, SoundEvents.ListenerPos);
  }
  if (!Exhaust) return;
  AimExhaust(*this, *Exhaust);
  Exhaust->Update(Game.ShowMode, SoundEvents.ListenerPos);
  if ((Kind == kKindShip || Kind == kKindRocket) && Launched) TestCollision();
}

}  // namespace vnr5
