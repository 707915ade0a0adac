// The computer pilot: evading a ship ahead, finding and pursuing a target, launching rockets and
// firing the gun; and the homing of launched rockets. Every random draw is made in a fixed order so
// that a numbered game replays.
#include "world/pilot.h"

#include "engine/random.h"
#include "framework/numbers.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/pilot_tuning.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// Best distance of a target search before any ship is accepted.
constexpr double kFarAway = 2147483647.0;
// Outside this cone (cosine to the nose) a candidate counts kOffConePenalty times farther.
constexpr double kWideCone = 0.3;
constexpr double kOffConePenalty = 1.4;
// Candidates this near are ignored: a ship does not target what it is touching.
constexpr int32_t kMinTargetDistance = 10;
// A pursuing ship aims this far ahead of its target's nose.
constexpr double kLeadDistance = 200;
// A rocket farther than this from its target and moving away from its aim point has flown past.
constexpr double kFlownPastRange = 200;
constexpr double kFlownPastDot = -0.3;
// The target lies in the aiming cone when the cosine to the nose exceeds this.
constexpr double kAimCone = 0.92;
// The gun reaches this fraction of CloseRange.
constexpr double kGunRangeFactor = 0.8;
// The player's pilot slows to a target slower than itself but not to one nearly at rest.
constexpr double kMinFollowSpeed = 10;
// The veer of an evasion: 30 degrees to the left about the body's up axis.
constexpr float kEvadeYaw = PiOver(6);

// One pilot level's chance of launching a rocket this step. The second draw is made only after
// the first succeeds.
bool RocketChance(int32_t level) {
  switch (level) {
    case kLevelEnemyEasy:
      return RandomInt(50) == 0 && RandomInt(EasyPilots() ? 45 : 28) == 0;
    case kLevelEnemy:
      return RandomInt(20) == 0 && RandomInt(EasyPilots() ? 45 : 38) == 0;
    case kLevelPlayer:
      return RandomInt(2) == 0;
    default:
      return false;
  }
}

// Levels 1 and 2 pull the trigger by chance once the target is in gun range; it then stays
// pulled until the aim is lost or the target dropped. Other levels make no draw.
void MaybePullTrigger(Body& ship) {
  const bool easy = EasyPilots();
  int32_t odds = 0;
  if (ship.Level == kLevelEnemy) odds = easy ? 10 : 5;
  if (ship.Level == kLevelEnemyEasy) odds = easy ? 15 : 10;
  if (odds > 0 && RandomInt(odds) == 0) ship.Trigger = true;
}

// A ship of either team dead ahead and too near: veer off and leave targets alone for a while.
void EvadeShipAhead(Body& ship, const PilotRow& tuning) {
  double cone = tuning.AcquireCone;
  const int32_t ahead =
      ChooseTarget(ship, ship.Forward, kTeamNone, cone, ship.TargetDistance, kMinTargetDistance);
  if (ahead >= 1 && ship.TargetDistance < tuning.EvadeRange) {
    ship.Evade();
    ship.DropTarget();
    ship.EvadeCountdown = tuning.EvadeSteps;
  }
}

// Pursue the target, or look for one; a ship that never had a target cruises.
void SeekOrPursue(Body& ship, const PilotRow& tuning) {
  if (ship.Target > 0) {
    if (World.At(ship.Target)) {
      ship.TargetDistance = ship.TargetRange();
      ship.Pursue();
    } else {
      ship.DropTarget();
    }
  } else {
    ship.AimOk = false;
    double cone = tuning.AcquireCone;
    const int32_t found =
        ChooseTarget(ship, ship.Forward, ship.Team, cone, ship.TargetDistance, kMinTargetDistance);
    if (found >= 1 && ship.TargetDistance < tuning.AcquireRange) ship.Target = found;
  }
  if (ship.Target == 0) ship.SetSpeed(tuning.CruiseSpeed);
}

// At medium range and by chance, a rocket, if nothing else of the enemy is in the line of fire.
void MaybeLaunchRocket(Body& ship, const PilotRow& tuning) {
  ship.TargetDistance = ship.TargetRange();
  if (!(tuning.MinRocketRange < ship.TargetDistance && ship.TargetDistance < tuning.MaxRange)) {
    return;
  }
  if (!RocketChance(ship.Level)) return;
  double cone = tuning.LaunchCone;
  const int32_t inLine =
      ChooseTarget(ship, ship.Forward, ship.Team, cone, ship.TargetDistance, kMinTargetDistance);
  if (inLine == ship.Target) ship.LaunchRocket();
}

// The gun while aimed: close in at top speed and fire within gun range; drop a target that got
// too far away.
void AimedAt(Body& ship, const Body& target, const PilotRow& tuning) {
  ship.TargetDistance = VecLength(VecFromTo(ship.Position, target.Position));
  if (ship.TargetDistance < kGunRangeFactor * tuning.CloseRange) {
    ship.SetSpeed(ship.MaxSpeed);
    if (ship.Level == kLevelPlayer) {
      // Stay behind a slower target rather than overtake it.
      if (target.Speed < ship.Speed && target.Speed > kMinFollowSpeed) ship.SetSpeed(target.Speed);
      ship.Trigger = ship.RocketCooldown == 0;
    } else {
      MaybePullTrigger(ship);
    }
  } else if (ship.TargetDistance > tuning.MaxRange) {
    ship.DropTarget();
  }
}

}  // namespace

int32_t ChooseTarget(const Body& self, Vec3 direction, int32_t excludedTeam, double& cone,
                     double& distance, int32_t minDistance) {
  const Vec3 from = self.Position;
  int32_t best = -1;
  double bestDistance = kFarAway;
  for (int32_t slot = World.SlotCount; slot >= 1; --slot) {
    const Body* ship = World.At(slot);
    if (!ship || slot == self.Index || ship->Kind != kKindShip) continue;
    if (excludedTeam != kTeamNone && ship->Team == excludedTeam) continue;
    double dist = VecLength(VecFromTo(from, ship->Position));
    const double dot = VecDot(direction, VecNormalize(VecFromTo(from, ship->Position)));
    if (dot < kWideCone) dist *= kOffConePenalty;
    if (dot > cone && dist < bestDistance && dist > minDistance) {
      best = slot;
      bestDistance = dist;
      distance = dist;
      cone = dot;
    }
  }
  return best;
}

double Body::TargetRange() const {
  const Body* target = Target > 0 ? World.At(Target) : nullptr;
  if (!target) return -1;
  return VecLength(VecFromTo(Position, target->Position));
}

void Body::DropTarget() {
  Target = -1;
  AimOk = false;
  RocketCooldown = 0;
  Trigger = false;
  if (Piloted) SetSpeed(MaxSpeed);
}

void Body::Evade() {
  RotateBy({0, kEvadeYaw, 0});
  AlignVelocity();
}

void Body::Pursue() {
  const Body* target = World.At(Target);
  if (!target) return;
  Vec3 aim;
  if (Kind == kKindRocket) {
    aim = VecAdd(target->Position, AimOffset);
    TargetDistance = TargetRange();
    // Moving away from the aim point: the rocket has flown past and ends at the next
    // housekeeping, but still steers in this step.
    if (TargetDistance > kFlownPastRange &&
        VecDot(Velocity, VecFromTo(Position, aim)) < kFlownPastDot) {
      Age = LifeSpan + 1;
    }
  } else {
    aim = VecAdd(target->Position, VecScale(target->Forward, kLeadDistance));
  }
  const Vec3 toAim = VecFromTo(Position, aim);
  const double dist = VecLength(toAim);
  // Turn part of the way from the point straight ahead towards the aim point.
  const Vec3 ahead = VecAdd(Position, VecScale(Forward, dist));
  const Vec3 lookAt = VecLerp(ahead, aim, PilotTuningRow(Level).TurnBlend);
  Orientation = LookAtOrientation(Position, lookAt, Up);
  UpdateAxes();
  Velocity = VecScale(Forward, MaxSpeed);
  AlignVelocity();
  AimOk = VecDot(Forward, VecNormalize(toAim)) > kAimCone;
}

void Body::HomeRocket() {
  SetSpeed(MaxSpeed);
  if (Target <= 0) {
    // Ships of both teams qualify, except the launcher; the row of the rocket sets cone and
    // range.
    const PilotRow& row = PilotTuningRow(ModelCode);
    double cone = row.AcquireCone;
    double distance = 0;
    const int32_t found =
        ChooseTarget(*this, Forward, kTeamNone, cone, distance, kMinTargetDistance);
    if (found >= 1 && found != Owner && distance < row.AcquireRange) Target = found;
  }
  if (Target < 1) return;
  if (World.At(Target)) {
    Pursue();
  } else {
    Age = LifeSpan + 1;  // the target is gone: end at the next housekeeping
  }
}

void Body::Pilot() {
  if (Kind == kKindRocket) {
    HomeRocket();
    return;
  }
  const PilotRow& tuning = PilotTuningRow(Level);
  if (EvadeCountdown == 0 && Target > 0) EvadeShipAhead(*this, tuning);
  if (EvadeCountdown > 0) --EvadeCountdown;
  if (EvadeCountdown == 0) SeekOrPursue(*this, tuning);
  if (AimOk && RocketCooldown == 0) MaybeLaunchRocket(*this, tuning);
  if (Target >= 1 && !World.At(Target)) DropTarget();
  if (!AimOk) {
    Trigger = false;
    return;
  }
  if (const Body* target = World.At(Target)) AimedAt(*this, *target, tuning);
}

}  // namespace vnr5
