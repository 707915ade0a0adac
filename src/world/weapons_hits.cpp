// The hit test shared by gun tracers, rockets and colliding ships, and the collision test each
// launched ship and rocket runs at every step.
#include <algorithm>

#include "effects/smoke.h"
#include "engine/random.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/weapons.h"
#include "world/world_list.h"
#include "world/wrecks.h"

namespace vnr5 {

namespace {

// A ship's hit sphere is this much of its Radius, and never larger than kLargestHitSphere.
constexpr double kHitSphereFactor = 0.7;
constexpr double kLargestHitSphere = 100;
// What a collision or a rocket takes off a ship: more than any ship has.
constexpr int32_t kBlowDamage = 200;
// Wreck pieces a hit throws out: 1 plus a draw below this, each of this size.
constexpr int32_t kHitPieceDraw = 4;
constexpr double kHitPieceSize = 1.0;
// Steps of the won game's countdown.
constexpr int32_t kWinCountdown = 40;
// At Cadet: no ship rams the player's during the first steps of a battle (five seconds at the
// game's 24 frames a second), and a ram or a rocket takes this much of its health.
constexpr int32_t kCadetGraceSteps = 120;
constexpr int32_t kCadetBlowDamage = 34;

int32_t ShooterTeam(const HitShooter& s) {
  if (s.Source) return s.Source->Team;
  if (s.Gun) return s.Gun->Team;
  return kTeamNone;
}

// The exceptions that let a ship pass: the player's side never rams itself, and a young rocket
// spares its own team.
bool Spared(const HitShooter& s, const Body& ship, int32_t kind) {
  const bool sameTeam = (s.Source || s.Gun) && ShooterTeam(s) == ship.Team;
  if (kind == kHitCollision) {
    const bool graced = Game.Level == GameLevel::Cadet && Game.BattleSteps <= kCadetGraceSteps &&
                        (ship.Index == PlayerIndex || (s.Source && s.Source->Index == PlayerIndex));
    return graced || (sameTeam && ship.Team == kTeamPlayer);
  }
  if (kind == kHitRocket) return sameTeam && s.Source && s.Source->Age < kRocketSafeSteps;
  return false;
}

bool Touches(Vec3 p, const Body& ship, double r) {
  return VecLength(VecFromTo(p, ship.Position)) < r;
}

// What a ram or a rocket takes off the ship: all it has, but at Cadet only part of the player's.
int32_t BlowDamage(int32_t slot) {
  return Game.Level == GameLevel::Cadet && slot == PlayerIndex ? kCadetBlowDamage : kBlowDamage;
}

LossCause CauseOf(int32_t kind) {
  if (kind == kHitCollision) return LossCause::Rammed;
  if (kind == kHitRocket) return LossCause::Rocket;
  return LossCause::Gun;
}

}  // namespace

void HitTest(Vec3 a, Vec3 b, int32_t& hitSlot, int32_t kind, HitShooter& shooter) {
  int32_t damage = 0;
  if (kind > 10) {
    const int32_t half = kind / 10 / 2;
    damage = half + RandomInt(half + 1);
    kind %= 10;
  } else {
    damage = RandomInt(10);
  }
  const HitShooter s = shooter;
  shooter = HitShooter();
  const int32_t skip = hitSlot;
  hitSlot = 0;
  for (int32_t i = 1; hitSlot == 0 && i <= World.SlotCount; ++i) {
    if (i == skip) continue;
    Body* ship = World.At(i);
    if (!ship || ship->Kind != kKindShip) continue;
    const double r = std::min(kHitSphereFactor * ship->Radius, kLargestHitSphere);
    if (!Touches(a, *ship, r) && !Touches(b, *ship, r)) continue;
    if (Spared(s, *ship, kind)) continue;
    hitSlot = i;
    const bool blow = kind == kHitCollision || kind == kHitRocket;
    const int32_t healthBefore = ship->Health;
    ship->Health = std::max(ship->Health - (blow ? BlowDamage(i) : damage), 0);
    if (i == PlayerIndex && healthBefore > 0 && ship->Health == 0) Game.Cause = CauseOf(kind);
    if (ship->Health == 0 && s.Gun && s.Gun->Kind == kSmokeGun && ship->Piloted) {
      // The gun's ship has made its kill and looks for a new target.
      Body* gunner = World.At(s.Gun->Owner);
      if (gunner && gunner->Kind == kKindShip) gunner->DropTarget();
    }
    SpawnWrecks(i, 1 + RandomInt(kHitPieceDraw), kHitPieceSize);
    shooter.Source = ship;
    if (ship->Health == 0 && i != PlayerIndex && Game.FriendsAlive > 0 && Game.EnemiesAlive == 1) {
      Game.EndCountdown = kWinCountdown;
      Game.GameResult = kResultWon;
    }
  }
}

void GunHitTest(Vec3 a, Vec3 b, int32_t& result, int32_t value, Smoke& emitter) {
  HitShooter shooter;
  shooter.Gun = &emitter;
  HitTest(a, b, result, value, shooter);
}

void Body::TestCollision() {
  int32_t h = Index;
  HitShooter shooter;
  shooter.Source = this;
  HitTest(Position, Position, h, Kind == kKindShip ? kHitCollision : kHitRocket, shooter);
  // A ship has no life span, so only a rocket is finished by its hit.
  if (h > 0) Age = LifeSpan + 1;
}

}  // namespace vnr5
