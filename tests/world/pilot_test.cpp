#include "world/pilot.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "support/vec_near.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/particle_counts.h"
#include "world/pilot_tuning.h"
#include "world/world_list.h"

namespace vnr5 {
namespace {

using testing::ExpectVecNear;

constexpr Vec3 kAhead{0, 0, 1};

class Pilot : public ::testing::Test {
 protected:
  Pilot() {
    ResetRandom();
    ResetEmitterParticles();
    ResetGameState();
    InitPilotTuning();
    World.Init();
  }
  ~Pilot() override { World.Done(); }

  // A body of `kind` listed in `slot`, at `position` with its nose along `facing`.
  static Body& Put(int32_t slot, int32_t kind, Vec3 position, Vec3 facing = kAhead) {
    auto body = std::make_unique<Body>();
    body->Setup(kind, "body");
    body->Elements.resize(1);
    const BodyAxes axes = DefaultAxes();
    body->ForwardBase = axes.Forward;
    body->UpBase = axes.Up;
    body->LeftBase = axes.Left;
    body->Position = position;
    body->Orientation = LookAtOrientation(position, VecAdd(position, facing), axes.Up);
    body->UpdateAxes();
    body->Index = slot;
    World.Slots[slot - 1] = std::move(body);
    return *World.At(slot);
  }

  // A piloted ship of a level, at the top speed of its level.
  static Body& Ship(int32_t slot, Vec3 position, int32_t team = kTeamEnemy, int32_t level = 2,
                    Vec3 facing = kAhead) {
    Body& ship = Put(slot, kKindShip, position, facing);
    ship.SetTeam(team);
    ship.Level = level;
    ship.MaxSpeed = PilotTuningRow(level).TopSpeed;
    ship.Piloted = true;
    return ship;
  }

  // Hangs two rockets built for the ship's level under it.
  static void Arm(Body& ship) {
    for (int32_t i = 0; i < kMaxAttached; ++i) {
      auto rocket = std::make_unique<Body>();
      rocket->Setup(kKindRocket, "R2BODY");
      rocket->Elements.resize(1);
      rocket->Level = ship.Level;
      rocket->ModelCode = ship.Level == 3 ? kRowPlayerRocket : kRowEnemyRocket;
      rocket->MaxSpeed = PilotTuningRow(rocket->ModelCode).TopSpeed;
      rocket->Team = ship.Team;
      rocket->Owner = ship.Index;
      rocket->ForwardBase = DefaultAxes().Forward;
      rocket->Orientation = ship.Orientation;
      rocket->UpdateAxes();
      ship.Attached[i] = std::move(rocket);
    }
    ship.AttachedCount = kMaxAttached;
  }

  // The seed after n draws from `seed`; the generator is left at `seed`.
  static uint32_t After(uint32_t seed, int n) {
    Random.Seed = seed;
    for (int i = 0; i < n; ++i) RandomInt(1);
    const uint32_t result = Random.Seed;
    Random.Seed = seed;
    return result;
  }
};

// Target search

TEST_F(Pilot, ChooseTargetTiesGoToTheHigherSlot) {
  Body& self = Ship(1, {0, 0, 0});
  Ship(3, {300, 0, 1000});
  Ship(7, {-300, 0, 1000});  // mirror image: same distance, same cosine
  double cone = 0.2, distance = -5;
  EXPECT_EQ(ChooseTarget(self, self.Forward, kTeamNone, cone, distance, 10), 7);
  EXPECT_NEAR(distance, VecLength({300, 0, 1000}), 1e-3);
  EXPECT_NEAR(cone, 1000 / VecLength({300, 0, 1000}), 1e-6);
}

TEST_F(Pilot, ChooseTargetWantsALaterShipBothBetterAlignedAndNearer) {
  Body& self = Ship(1, {0, 0, 0});
  Ship(9, {0, 0, 3000});   // far, dead ahead: met first
  Ship(2, {800, 0, 800});  // near, 45 degrees off: not better aligned
  Ship(4, {0, 0, 2000});   // nearer and as well aligned: not better aligned either
  double cone = 0.2, distance = 0;
  EXPECT_EQ(ChooseTarget(self, self.Forward, kTeamNone, cone, distance, 10), 9);
  EXPECT_EQ(cone, 1);
}

TEST_F(Pilot, ChooseTargetCandidates) {
  const struct {
    const char* name;
    Vec3 position;
    int32_t kind, team;
    double cone;
    int32_t excluded;
    int32_t expected;
    double distance;  // penalised, when found
  } cases[] = {
      {"ahead", {0, 0, 500}, kKindShip, kTeamEnemy, 0.2, kTeamNone, 5, 500},
      {"own team excluded", {0, 0, 500}, kKindShip, kTeamEnemy, 0.2, kTeamEnemy, -1, 0},
      {"other team kept", {0, 0, 500}, kKindShip, kTeamPlayer, 0.2, kTeamEnemy, 5, 500},
      {"not a ship", {0, 0, 500}, kKindPlain, kTeamEnemy, 0.2, kTeamNone, -1, 0},
      {"a rocket is no target", {0, 0, 500}, kKindRocket, kTeamEnemy, 0.2, kTeamNone, -1, 0},
      {"outside the cone", {500, 0, 500}, kKindShip, kTeamEnemy, 0.8, kTeamNone, -1, 0},
      {"at the minimum distance", {0, 0, 10}, kKindShip, kTeamEnemy, 0.2, kTeamNone, -1, 0},
      {"just beyond it", {0, 0, 10.5f}, kKindShip, kTeamEnemy, 0.2, kTeamNone, 5, 10.5},
      // Off the wide cone (cosine below 0.3) a ship counts 40 per cent farther.
      {"behind, wide cone", {300, 0, -400}, kKindShip, kTeamEnemy, -0.9, kTeamNone, 5, 700},
      {"to the side", {500, 0, 0}, kKindShip, kTeamEnemy, -0.5, kTeamNone, 5, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World.Done();
    World.Init();
    Body& self = Ship(1, {0, 0, 0});
    Body& other = Put(5, c.kind, c.position);
    other.Team = c.team;
    double cone = c.cone, distance = -5;
    EXPECT_EQ(ChooseTarget(self, self.Forward, c.excluded, cone, distance, 10), c.expected);
    if (c.expected > 0) {
      EXPECT_NEAR(distance, c.distance, 1e-3);
    } else {
      EXPECT_EQ(distance, -5);
      EXPECT_EQ(cone, c.cone);
    }
  }
}

TEST_F(Pilot, ChooseTargetSkipsTheSearchingShip) {
  // With no minimum distance and no cone the searcher itself would qualify.
  Body& self = Ship(4, {0, 0, 0});
  double cone = -2, distance = 0;
  EXPECT_EQ(ChooseTarget(self, kAhead, kTeamNone, cone, distance, -1), -1);
}

TEST_F(Pilot, TargetRangeLooksTheSlotUpAgain) {
  Body& ship = Ship(1, {0, 0, 0});
  Ship(6, {30, 40, 0});
  const struct {
    int32_t target;
    double range;
  } cases[] = {{6, 50}, {0, -1}, {-1, -1}, {5, -1}, {261, -1}, {1000000, -1}};
  for (const auto& c : cases) {
    ship.Target = c.target;
    EXPECT_NEAR(ship.TargetRange(), c.range, 1e-4) << c.target;
  }
}

// Steering

TEST_F(Pilot, DropTargetForgetsTheTargetAndAPilotSpeedsUp) {
  for (const bool piloted : {true, false}) {
    Body& ship = Ship(1, {0, 0, 0});
    ship.Piloted = piloted;
    ship.SetSpeed(50);
    ship.Target = 4;
    ship.AimOk = true;
    ship.Trigger = true;
    ship.RocketCooldown = 100;
    ship.DropTarget();
    EXPECT_EQ(ship.Target, -1);
    EXPECT_FALSE(ship.AimOk);
    EXPECT_FALSE(ship.Trigger);
    EXPECT_EQ(ship.RocketCooldown, 0);
    EXPECT_EQ(ship.Speed, piloted ? 200 : 50);
  }
}

TEST_F(Pilot, EvadeVeersThirtyDegreesToTheLeft) {
  Body& ship = Ship(1, {0, 0, 0});
  ship.SetSpeed(120);
  ship.Evade();
  ExpectVecNear(ship.Forward, {-0.5f, 0, 0.8660254f});
  ExpectVecNear(ship.Velocity, VecScale(ship.Forward, 120), 1e-4);
}

TEST_F(Pilot, PursuitBlendsTheNoseTowardsALeadPointAtTopSpeed) {
  Body& ship = Ship(1, {0, 0, 0});
  Ship(2, {1000, 0, 0}, kTeamPlayer, 3);  // flying along +z
  ship.Target = 2;
  ship.Pursue();
  // Aim 200 ahead of the target's nose, (1000, 0, 200); turn a tenth (row 2) of the way there from
  // the point straight ahead at that distance.
  const double dist = VecLength({1000, 0, 200});
  const Vec3 blended{100, 0, static_cast<float>(dist + (200 - dist) * 0.1)};
  ExpectVecNear(ship.Forward, VecNormalize(blended));
  ExpectVecNear(ship.Velocity, VecScale(ship.Forward, 200), 1e-3);
  EXPECT_FALSE(ship.AimOk);

  // Once the lead point lies within the aiming cone the target is aimed at.
  for (int i = 0; i < 30 && !ship.AimOk; ++i) ship.Pursue();
  EXPECT_TRUE(ship.AimOk);
  EXPECT_GT(VecDot(ship.Forward, VecNormalize({1000, 0, 200})), 0.92);
}

TEST_F(Pilot, APursuerChasesWhateverNowHoldsItsTargetSlot) {
  Body& ship = Ship(1, {0, 0, 0});
  ship.Target = 3;
  Put(3, kKindPlain, {0, 0, 1500});  // a wreck piece took the slot
  ship.Pilot();
  EXPECT_EQ(ship.Target, 3);
  EXPECT_TRUE(ship.AimOk);
  Put(3, kKindFire, {0, 0, 1400});  // a fire body likewise
  ship.Pilot();
  EXPECT_EQ(ship.Target, 3);
  World.Slots[2].reset();
  ship.Pilot();
  EXPECT_EQ(ship.Target, -1);
  EXPECT_EQ(ship.Speed, ship.MaxSpeed);
}

// The pilot step

TEST_F(Pilot, AShipDeadAheadMakesTheEasyPilotEvadeAtEightHundredFifty) {
  const struct {
    int32_t level;
    bool evades;
    int32_t countdown;
  } cases[] = {{1, true, 24}, {2, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    World.Done();
    World.Init();
    Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, c.level);
    Ship(2, {0, 0, 850}, kTeamEnemy);           // a friend dead ahead counts too
    Ship(3, {3000, 0, -3000}, kTeamPlayer, 3);  // the target, behind
    ship.Target = 3;
    ship.Pilot();
    EXPECT_EQ(ship.EvadeCountdown, c.countdown);
    EXPECT_EQ(ship.Target, c.evades ? -1 : 3);
    EXPECT_EQ(ship.Forward.x < -0.4f, c.evades);
  }
}

TEST_F(Pilot, AfterEvadingThePilotFliesStraightUntilTheCountdownEnds) {
  Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, 2);
  Ship(2, {0, 0, 700}, kTeamPlayer, 3);
  ship.Target = 2;
  ship.Pilot();
  ASSERT_EQ(ship.EvadeCountdown, 19);
  const Vec3 heading = ship.Forward;
  ship.Position = {-5000, 0, 0};
  World.At(2)->Position = VecAdd(ship.Position, VecScale(heading, 500));  // right ahead again
  for (int i = 0; i < 18; ++i) ship.Pilot();
  EXPECT_EQ(ship.EvadeCountdown, 1);
  EXPECT_EQ(ship.Target, -1);
  EXPECT_EQ(ship.Forward, heading);
  // The step that ends the countdown looks for targets again.
  ship.Pilot();
  EXPECT_EQ(ship.EvadeCountdown, 0);
  EXPECT_EQ(ship.Target, 2);
}

TEST_F(Pilot, AShipWithoutTargetLooksAheadAndCruisesUntilItHadOne) {
  const struct {
    const char* name;
    int32_t level;
    Vec3 other;
    int32_t otherTeam;
    int32_t startTarget;
    int32_t target;
    double speed;  // after the step, from 37
  } cases[] = {
      {"enemy in range", 2, {0, 0, 3900}, kTeamPlayer, 0, 2, 37},
      {"enemy out of range", 2, {0, 0, 4100}, kTeamPlayer, 0, 0, 120},
      {"friend ahead", 2, {0, 0, 1000}, kTeamEnemy, 0, 0, 120},
      {"dropped keeps its speed", 2, {0, 0, 4100}, kTeamPlayer, -1, -1, 37},
      {"dropped finds a new one", 2, {0, 0, 3000}, kTeamPlayer, -1, 2, 37},
      // Almost behind: the distance counts 1.4 times, 16327 and 19449.
      {"Show pilot looks behind", 3, {6000, 0, -10000}, kTeamEnemy, 0, 2, 37},
      {"Show pilot, range 18000", 3, {7000, 0, -12000}, kTeamEnemy, 0, 0, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World.Done();
    World.Init();
    Body& ship = Ship(1, {0, 0, 0}, c.level == 3 ? kTeamPlayer : kTeamEnemy, c.level);
    ship.Piloted = c.level != 3;
    ship.MaxSpeed = 400;
    ship.SetSpeed(37);
    ship.Target = c.startTarget;
    Ship(2, c.other, c.otherTeam);
    ship.Pilot();
    EXPECT_EQ(ship.Target, c.target);
    EXPECT_FALSE(ship.AimOk);
    EXPECT_NEAR(ship.Speed, c.speed, 1e-9);
  }
}

TEST_F(Pilot, AnAimedTargetBeyondMaxRangeIsDropped) {
  Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, 2);
  Ship(2, {0, 0, 2100}, kTeamPlayer, 3);
  ship.Target = 2;
  const uint32_t seed = Random.Seed;
  ship.Pilot();
  EXPECT_EQ(ship.Target, -1);
  EXPECT_FALSE(ship.AimOk);
  EXPECT_EQ(Random.Seed, seed);  // no launch chance outside the rocket range
}

TEST_F(Pilot, GunTriggerByLevelAndEasySetting) {
  const struct {
    const char* name;
    int32_t level;
    GameLevel game;
    // Seeds whose one draw sits on either side of the level's odds: `pulls` draws 0 out of n
    // but 1 out of n + 1; `holds` draws 1 out of n but 0 out of n - 1.
    uint32_t pulls;
    uint32_t holds;
  } cases[] = {
      {"level 2 (1 in 5)", 2, GameLevel::Normal, 4011866658u, 2706798551u},
      {"level 2 on Easy (1 in 10)", 2, GameLevel::Easy, 1797839332u, 1677944709u},
      {"level 1 (1 in 10)", 1, GameLevel::Normal, 1797839332u, 1677944709u},
      {"level 1 on Easy (1 in 15)", 1, GameLevel::Easy, 4138751795u, 2333921949u},
      {"level 1 at Cadet (1 in 15)", 1, GameLevel::Cadet, 4138751795u, 2333921949u},
  };
  for (const auto& c : cases) {
    for (const bool pulls : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (pulls ? ", pulls" : ", holds"));
      World.Done();
      World.Init();
      Game.Level = c.game;
      Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, c.level);
      Ship(2, {0, 0, 700}, kTeamPlayer, 3);
      ship.Target = 2;
      ship.EvadeCountdown = 1;  // no evasion check: the target is close ahead
      ship.AimOk = true;
      ship.RocketCooldown = 50;  // no rocket chance either
      ship.SetSpeed(10);
      const uint32_t drawn = After(pulls ? c.pulls : c.holds, 1);
      ship.Pilot();
      EXPECT_EQ(ship.Trigger, pulls);
      EXPECT_EQ(ship.Speed, ship.MaxSpeed);
      EXPECT_EQ(Random.Seed, drawn);
    }
  }
}

TEST_F(Pilot, APulledTriggerStaysUntilTheAimIsLost) {
  Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, 2);
  Ship(2, {0, 0, 700}, kTeamPlayer, 3);
  ship.Target = 2;
  ship.EvadeCountdown = 1;
  ship.AimOk = true;
  ship.RocketCooldown = 50;
  ship.Trigger = true;
  Random.Seed = 2706798551u;  // draws 1 out of 5: no new pull
  ship.Pilot();
  EXPECT_TRUE(ship.Trigger);
  ship.AimOk = false;
  ship.EvadeCountdown = 3;
  ship.Pilot();
  EXPECT_FALSE(ship.Trigger);
}

TEST_F(Pilot, ThePlayersPilotStaysBehindASlowerTargetAndFiresWithoutCooldown) {
  const struct {
    double targetSpeed;
    int32_t cooldown;
    double speed;
    bool trigger;
  } cases[] = {
      {100, 0, 100, true},    // slower: follow it
      {10, 0, 320, true},     // nearly at rest: do not slow down to it
      {10.5, 0, 10.5, true},  // just above rest: follow it
      {400, 0, 320, true},    // faster: top speed
      {100, 30, 100, false}   // rockets cooling down: no gun
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.targetSpeed);
    World.Done();
    World.Init();
    Game.ShowMode = true;
    Body& ship = Ship(1, {0, 0, 0}, kTeamPlayer, 3);
    ship.Piloted = false;
    Body& target = Ship(2, {0, 0, 1500}, kTeamEnemy, 2);
    target.MaxSpeed = 1000;
    target.SetSpeed(c.targetSpeed);
    ship.Target = 2;
    ship.AimOk = true;
    ship.RocketCooldown = c.cooldown;
    const uint32_t seed = Random.Seed;
    ship.Pilot();
    EXPECT_TRUE(ship.AimOk);
    EXPECT_EQ(ship.Speed, c.speed);
    EXPECT_EQ(ship.Trigger, c.trigger);
    EXPECT_EQ(Random.Seed, seed);  // 1500 is below the player's rocket range
  }
}

TEST_F(Pilot, RocketLaunchChances) {
  const struct {
    const char* name;
    int32_t level;
    GameLevel game;
    double distance;
    // A seed whose draws sit just inside (or just outside) the level's odds: "0 of 20 (1 of 21)"
    // is a draw of 0 out of 20 that would be 1 out of 21.
    uint32_t seed;
    int draws_made;  // when the chance fails
    bool launches;
  } cases[] = {
      {"player's pilot: 0 of 2 (1 of 3)", 3, GameLevel::Normal, 3000, 3079675153u, 1, true},
      {"player's pilot misses: 1 of 2", 3, GameLevel::Normal, 3000, 2796574515u, 1, false},
      {"enemy: 0 of 20 (1 of 21), 0 of 38 (1 of 39)", 2, GameLevel::Normal, 1500, 750720670u, 2,
       true},
      {"enemy, first draw fails: 1 of 20 (0 of 19)", 2, GameLevel::Normal, 1500, 3311001436u, 1,
       false},
      {"enemy on Easy: 0 of 50 (1 of 51), 0 of 45 (1 of 46)", 1, GameLevel::Easy, 1500, 2911156302u,
       2, true},
      {"Easy enemy with Easy off: 0 of 50 (1 of 51), 0 of 28 (1 of 29)", 1, GameLevel::Normal, 1500,
       3811666266u, 2, true},
      {"Easy enemy on Easy: 0 of 50, 1 of 45 (0 of 28)", 1, GameLevel::Easy, 1500, 2595737846u, 2,
       false},
      {"Easy enemy at Cadet: 0 of 50, 1 of 45 (0 of 28)", 1, GameLevel::Cadet, 1500, 2595737846u, 2,
       false},
      {"too near", 2, GameLevel::Normal, 1000, 1u, 0, false},
      {"too far", 3, GameLevel::Normal, 5000, 1u, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World.Done();
    World.Init();
    Game.Level = c.game;
    Body& ship = Ship(1, {0, 0, 0}, c.level == 3 ? kTeamPlayer : kTeamEnemy, c.level);
    Arm(ship);
    Ship(2, {0, 0, static_cast<float>(c.distance)}, c.level == 3 ? kTeamEnemy : kTeamPlayer, 2);
    ship.Target = 2;
    ship.AimOk = true;
    const uint32_t drawn = After(c.seed, c.draws_made);
    ship.Pilot();
    EXPECT_EQ(ship.AttachedCount, c.launches ? 1 : 2);
    EXPECT_EQ(ship.RocketCooldown, c.launches ? 220 : 0);
    if (c.launches) {
      ASSERT_NE(World.At(3), nullptr);
      EXPECT_EQ(World.At(3)->Kind, kKindRocket);
      EXPECT_EQ(World.At(3)->Owner, 1);
    } else {
      EXPECT_EQ(World.At(3), nullptr);
      EXPECT_EQ(Random.Seed, drawn);
    }
  }
}

TEST_F(Pilot, NoRocketWhileAnotherShipIsInTheLineOfFire) {
  Body& ship = Ship(1, {0, 0, 0}, kTeamPlayer, 3);
  ship.Piloted = false;
  Arm(ship);
  Ship(2, {0, 0, 3000}, kTeamEnemy);
  Ship(3, {100, 0, 2000}, kTeamEnemy);  // nearer, within the launch cone
  ship.Target = 2;
  ship.AimOk = true;
  Random.Seed = 3079675153u;  // draws 0 out of 2: the launch chance comes up
  ship.Pilot();
  EXPECT_EQ(ship.AttachedCount, 2);

  // A friend in the way does not count.
  World.At(3)->SetTeam(kTeamPlayer);
  ship.AimOk = true;
  Random.Seed = 3079675153u;
  ship.Pilot();
  EXPECT_EQ(ship.AttachedCount, 1);
}

TEST_F(Pilot, APilotWithoutAUsableLevelNeitherFindsTargetsNorFails) {
  for (const int32_t level : {0, 7, 99, -3}) {
    World.Done();
    World.Init();
    Body& ship = Ship(1, {0, 0, 0}, kTeamEnemy, 2);
    ship.Level = level;
    ship.SetSpeed(100);
    Ship(2, {0, 0, 500}, kTeamPlayer, 3);
    ship.Pilot();
    EXPECT_EQ(ship.Target, 0);
    EXPECT_EQ(ship.Speed, 0);
  }
}

// Rockets

TEST_F(Pilot, RocketsChooseTargetsByTheirRow) {
  const struct {
    const char* name;
    int32_t row;
    Vec3 ship;
    Vec3 launcher;
    int32_t target;
  } cases[] = {
      {"player's rocket, far ahead", kRowPlayerRocket, {0, 0, 5900}, {0, 0, -50}, 2},
      {"player's rocket, out of range", kRowPlayerRocket, {0, 0, 6100}, {0, 0, -50}, -1},
      {"player's rocket, wide cone", kRowPlayerRocket, {1000, 0, 1000}, {0, 0, -50}, 2},
      {"enemy rocket, out of range", kRowEnemyRocket, {0, 0, 1600}, {0, 0, -50}, -1},
      {"enemy rocket, near ahead", kRowEnemyRocket, {0, 0, 1400}, {0, 0, -50}, 2},
      {"enemy rocket, narrow cone", kRowEnemyRocket, {300, 0, 1000}, {0, 0, -50}, -1},
      // The launcher is found as the best ship and refused: no target this step.
      {"launcher ahead", kRowPlayerRocket, {100, 0, 1000}, {0, 0, 300}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World.Done();
    World.Init();
    Body& rocket = Put(3, kKindRocket, {0, 0, 0});
    rocket.ModelCode = c.row;
    rocket.Level = c.row == kRowPlayerRocket ? 3 : 2;
    rocket.MaxSpeed = PilotTuningRow(c.row).TopSpeed;
    rocket.Launched = rocket.Piloted = true;
    rocket.Target = -1;
    rocket.LifeSpan = 250;
    rocket.Owner = 1;
    Ship(1, c.launcher);
    Ship(2, c.ship, kTeamEnemy);
    rocket.Pilot();
    EXPECT_EQ(rocket.Target, c.target);
    EXPECT_EQ(rocket.Speed, rocket.MaxSpeed);
    EXPECT_LE(rocket.Age, rocket.LifeSpan);
  }
}

TEST_F(Pilot, ARocketSteersAtItsAimPointAndEndsWhenItHasFlownPast) {
  const struct {
    const char* name;
    Vec3 target;
    Vec3 aimOffset;
    Vec3 velocity;
    bool flownPast;
  } cases[] = {
      {"closing in", {0, 0, 1000}, {0, 0, 0}, {0, 0, 550}, false},
      {"past, far", {0, 0, -1000}, {0, 0, 0}, {0, 0, 550}, true},
      {"past, near", {0, 0, -150}, {0, 0, 0}, {0, 0, 550}, false},
      {"offset aim behind", {0, 0, 300}, {0, 0, -600}, {0, 0, 550}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World.Done();
    World.Init();
    Body& rocket = Put(3, kKindRocket, {0, 0, 0});
    rocket.Level = 2;
    rocket.MaxSpeed = 550;
    rocket.LifeSpan = 250;
    rocket.Velocity = c.velocity;
    rocket.AimOffset = c.aimOffset;
    rocket.Target = 2;
    Ship(2, c.target, kTeamEnemy);
    const Vec3 before = rocket.Forward;
    rocket.Pursue();
    EXPECT_EQ(rocket.Age > rocket.LifeSpan, c.flownPast);
    EXPECT_NEAR(rocket.TargetDistance, VecLength(c.target), 1e-3);
    // Steering goes on: the nose turns towards the aim point, not the lead point of a ship.
    const Vec3 aim = VecAdd(c.target, c.aimOffset);
    EXPECT_GT(VecDot(rocket.Forward, VecNormalize(aim)), VecDot(before, VecNormalize(aim)) - 1e-6);
    ExpectVecNear(rocket.Velocity, VecScale(rocket.Forward, 550), 1e-3);
  }
}

TEST_F(Pilot, ARocketWhoseTargetIsGoneEndsItself) {
  Body& rocket = Put(3, kKindRocket, {0, 0, 0});
  rocket.ModelCode = kRowEnemyRocket;
  rocket.Level = 2;
  rocket.MaxSpeed = 550;
  rocket.LifeSpan = 250;
  rocket.Launched = rocket.Piloted = true;
  rocket.Target = 9;
  rocket.Pilot();
  EXPECT_EQ(rocket.Age, 251);
}

}  // namespace
}  // namespace vnr5
