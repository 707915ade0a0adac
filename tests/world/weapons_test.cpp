/*
 * Checks the path of a rocket from BuildRocket through AttachRocket and LaunchRocket to its hit,
 * and the damage rules that rockets, guns and ramming ships share in HitTest. Later tests reach
 * the same rules through UpdateEmitters and World.Step, where hits happen during play. Bodies live
 * in numbered world slots handed out from 1 upwards, so the order in which a test lists its ships
 * decides who is the player's ship. Tests that predict a random result set Random.Seed and repeat
 * the draws in the same order as the code under test.
 */
#include "world/weapons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/camera.h"
#include "support/combat_fixture.h"
#include "support/message_box_recorder.h"
#include "support/vec_near.h"
#include "world/needed_models.h"
#include "world/wrecks.h"

namespace vnr5 {
namespace {

using testing::CombatTest;
using testing::HeardSounds;

// The default age of 100 is well past the 35 steps during which a rocket spares its own team, so a
// test about that limit has to pass a younger age.
class Rockets : public CombatTest {
 protected:
  // A rocket of `team` and `level` launched from `owner`, flying along +z from `position`.
  static std::unique_ptr<Body> FlyingRocket(int32_t team, int32_t level, Vec3 position,
                                            int32_t owner = 0, int32_t age = 100) {
    auto rocket = BuildRocket(level);
    rocket->Team = team;
    rocket->Owner = owner;
    rocket->Position = position;
    rocket->Launched = true;
    rocket->Piloted = true;
    rocket->Target = -1;
    rocket->Age = age;
    rocket->Place();
    return rocket;
  }
};

TEST_F(Rockets, AreBuiltForTheLevelOfTheirShip) {
  struct Case {
    int32_t level;
    int32_t row;
    int32_t lifeSpan;
    double maxSpeed;
    uint32_t group1;
    uint32_t group2;
  };
  // Only level 3 gets the longer-lived, faster rocket of row 4; levels 1 and 2 share row 5 and its
  // colours.
  const Case cases[] = {
      {3, 4, 350, 650, 0x6060FF, 0x408040},
      {2, 5, 250, 550, 0x4040FF, 0x804040},
      {1, 5, 250, 550, 0x4040FF, 0x804040},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const auto rocket = BuildRocket(c.level);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Kind, kKindRocket);
    EXPECT_EQ(rocket->Level, c.level);
    EXPECT_EQ(rocket->ModelCode, c.row);
    EXPECT_EQ(rocket->LifeSpan, c.lifeSpan);
    EXPECT_EQ(rocket->MaxSpeed, c.maxSpeed);
    EXPECT_EQ(rocket->Elements[0].Groups[0].Color, c.group1);
    EXPECT_EQ(rocket->Elements[0].Groups[1].Color, c.group2);
    EXPECT_EQ(rocket->Colour, 0x0000FFu);
    EXPECT_EQ(rocket->Radius, 1.0);
    EXPECT_EQ(rocket->Position, (Vec3{50, 10, 0}));
    EXPECT_EQ(rocket->Velocity, Vec3());
    EXPECT_FALSE(rocket->Flyer);
    EXPECT_FALSE(rocket->Launched);
    EXPECT_EQ(rocket->Index, -1);
    ASSERT_NE(rocket->Exhaust, nullptr);
    EXPECT_EQ(rocket->Exhaust->Kind, kSmokeRocketEngine);
    rocket->Release();
  }
}

TEST_F(Rockets, OddRocketModels) {
  // A model with a single group must still build: the first colour is applied and the second has
  // no group to go to.
  folder_.Write(kRocketModelFile, testing::ModelFileBytes(testing::RocketTestModel(1)));
  auto oneGroup = BuildRocket(2);
  ASSERT_NE(oneGroup, nullptr);
  EXPECT_EQ(oneGroup->Elements[0].Groups[0].Color, 0x4040FFu);
  oneGroup->Release();

  testing::MessageBoxRecorder recorder;
  testing::TestModel cube = testing::RocketTestModel();
  cube.Name = "CUBE";
  folder_.Write(kRocketModelFile, testing::ModelFileBytes(cube));
  EXPECT_EQ(BuildRocket(2), nullptr) << "a model that is no rocket";
  // The second call fails like the first but must not add another message, which the single
  // recorded text below confirms.
  EXPECT_EQ(BuildRocket(2), nullptr);
  // Told once, though every ship builds two rockets.
  EXPECT_EQ(recorder.Texts, (std::vector<std::string>{
                                "Cannot load the model file R2BODY.DES: the model \"CUBE\" is "
                                "no rocket (its name holds neither ROCKET nor R2). The ships "
                                "carry no rockets."}));

  std::filesystem::remove(kRocketModelFile);
  EXPECT_EQ(BuildRocket(2), nullptr);
  EXPECT_EQ(NeededModelFailure(kRocketModelFile), "R2BODY.DES: no such file");
  // Without a model a ship stays usable: attaching leaves the count at 0, and launching from empty
  // mounts does not even start the cooldown.
  auto ship = MakeShip(kTeamEnemy);
  ship->AttachRocket();
  EXPECT_EQ(ship->AttachedCount, 0);
  ship->LaunchRocket();
  EXPECT_EQ(ship->RocketCooldown, 0);
  ship->Release();
}

TEST_F(Rockets, AShipCarriesTwoAndThrowsAThirdAway) {
  const int32_t slot = ListShip(kTeamEnemy);
  Body& ship = *World.At(slot);
  // The third call finds both mounts taken, so its rocket is dropped and the two already attached
  // stay.
  for (int i = 0; i < 3; ++i) ship.AttachRocket();
  EXPECT_EQ(ship.AttachedCount, 2);
  for (const auto& rocket : ship.Attached) {
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Team, kTeamEnemy);
    EXPECT_EQ(rocket->Owner, slot);
    EXPECT_EQ(rocket->Level, 2);
    EXPECT_EQ(rocket->Colour, 0x0000FFu) << "the team colour is not taken";
  }
}

TEST_F(Rockets, TheRocketAttachedLastGoesFirstAndThePlayerMayFireBothAtOnce) {
  const int32_t slot = ListShip(kTeamPlayer, {1, 2, 3});
  Body& ship = *World.At(slot);
  SoundEvents.ListenerPos = {7, 8, 9};
  ship.AttachRocket();
  ship.AttachRocket();
  const Body* first = ship.Attached[0].get();
  const Body* second = ship.Attached[1].get();
  // Odd values put on the rocket beforehand show that launching resets Age to 0 and Health to 100,
  // instead of the test passing on values it was built with.
  ship.Attached[1]->Age = 77;
  ship.Attached[1]->Health = 3;

  ship.LaunchRocket();
  EXPECT_EQ(ship.AttachedCount, 1);
  EXPECT_EQ(ship.Attached[0].get(), first);
  EXPECT_EQ(ship.Attached[1], nullptr);
  EXPECT_EQ(ship.RocketCooldown, kRocketCooldownSteps);
  // The same object moves from the ship's mount into the world, so ownership passes on without a
  // copy. The ship holds slot 1, which makes 2 the first free slot.
  ASSERT_EQ(World.At(2), second);
  const Body& rocket = *World.At(2);
  EXPECT_EQ(rocket.Index, 2);
  EXPECT_TRUE(rocket.Launched);
  EXPECT_TRUE(rocket.Piloted);
  EXPECT_EQ(rocket.Target, -1);
  EXPECT_FALSE(rocket.AimOk);
  EXPECT_EQ(rocket.Age, 0);
  EXPECT_EQ(rocket.Health, 100);
  EXPECT_EQ(rocket.Owner, slot);
  EXPECT_EQ(rocket.Speed, 650);
  testing::ExpectVecNear(rocket.Velocity, VecScale(rocket.Forward, 650), 1e-3);
  EXPECT_EQ(rocket.AimOffset, Vec3()) << "the player's rockets aim true";
  ASSERT_EQ(HeardSounds().size(), 1u);
  EXPECT_EQ(HeardSounds()[0].Event, kSoundRocketLaunch);
  EXPECT_EQ(HeardSounds()[0].Listener, (Vec3{7, 8, 9}));
  EXPECT_EQ(HeardSounds()[0].Source, (Vec3{1, 2, 3}));

  // This second launch follows while the cooldown is still running: LaunchRocket sets
  // RocketCooldown but does not check it, so any waiting has to be done by the caller.
  ship.LaunchRocket();
  EXPECT_EQ(World.At(3), first);
  EXPECT_EQ(ship.AttachedCount, 0);
  // With no rocket left the call adds no body and plays no sound, so the count of sounds stays at
  // 2.
  ship.LaunchRocket();
  EXPECT_EQ(World.At(4), nullptr);
  EXPECT_EQ(HeardSounds().size(), 2u);
}

TEST_F(Rockets, EnemyRocketsAimOffByARandomError) {
  const int32_t slot = ListShip(kTeamEnemy);
  Body& ship = *World.At(slot);
  ship.AttachRocket();
  Random.Seed = 99;
  ship.LaunchRocket();
  // Replaying the seed works only while the aim error is the first random draw of a launch. A
  // jitter of 400 is the full width, so each coordinate stays within 200 of zero.
  Random.Seed = 99;
  const Vec3 expected = JitterPoint(Vec3(), 400);
  const Vec3 offset = World.At(2)->AimOffset;
  EXPECT_EQ(offset, expected);
  EXPECT_NE(offset, Vec3());
  for (const float c : {offset.x, offset.y, offset.z}) EXPECT_LE(std::fabs(c), 200);
}

TEST_F(Rockets, InAFullWorldALaunchedRocketIsLost) {
  ListShip(kTeamEnemy);
  World.At(1)->AttachRocket();
  FillWorld();
  // The rocket has already left its mount when no slot is found, so it is gone and the cooldown
  // runs as after any launch.
  World.At(1)->LaunchRocket();
  EXPECT_EQ(World.At(1)->AttachedCount, 0);
  EXPECT_EQ(World.At(1)->RocketCooldown, kRocketCooldownSteps);
  EXPECT_EQ(Occupied(), kSlotCount);
}

// HitTest uses one variable for two purposes: the slot to skip on entry and the slot struck on
// return, with 0 for none. The shooter argument works the same way, naming the striker going in
// and the body struck coming out.
class Hits : public CombatTest {
 protected:
  // The slot HitTest reports for the segment from a to b struck by `by` (or by nobody).
  static int32_t Strike(Vec3 a, Vec3 b, int32_t kind, const Body* by = nullptr) {
    int32_t slot = 0;
    HitShooter shooter;
    shooter.Source = by;
    HitTest(a, b, slot, kind, shooter);
    return slot;
  }
  // A fresh world and game: the player's ship in slot 1, an enemy in slot 2, far apart.
  static void StartWithPlayerAndEnemy() {
    World.Done();
    World.Init();
    ResetGameState();
    // The player's ship must be listed first, since slot 1 is what marks it as the player's. The
    // 6000 units between the ships keep a blow at one from reaching the other.
    ListShip(kTeamPlayer, {0, 0, -3000});
    ListShip(kTeamEnemy, {0, 0, 3000});
  }
};

TEST_F(Hits, TracersDealDamageByTheirPowerAndThrowOutPieces) {
  struct Case {
    int32_t value;
    int32_t least;
    int32_t most;
  };
  for (const Case c : {Case{401, 20, 40}, Case{201, 10, 20}}) {
    SCOPED_TRACE(c.value);
    World.Done();
    World.Init();
    ListShip(kTeamEnemy);
    Random.Seed = 31;
    EXPECT_EQ(Strike({0, 0, 0}, {0, 0, 0}, c.value), 1);
    // The damage is drawn before the number of pieces, and the replay has to keep that order. For
    // 401 half is 20, so the damage is 20 plus 0 to 20; for 201 it is 10 plus 0 to 10.
    Random.Seed = 31;
    const int32_t half = c.value / 20;
    const int32_t damage = half + RandomInt(half + 1);
    const int32_t pieces = 1 + RandomInt(4);
    EXPECT_EQ(World.At(1)->Health, 100 - damage);
    EXPECT_GE(damage, c.least);
    EXPECT_LE(damage, c.most);
    EXPECT_EQ(static_cast<int32_t>(Named("wreck ").size()), pieces);
  }
}

TEST_F(Hits, OnlyTheTwoEndPointsCountAgainstASphereOfAtMost100) {
  struct Case {
    const char* what;
    double radius;
    Vec3 a;
    Vec3 b;
    bool hit;
  };
  // The sphere tested is 0.7 times the ship's radius, capped at 100: radius 100 gives 70, radius
  // 10 gives 7, and radius 400 would give 280 but stops at 100. The segment between the ends is
  // not tested, so a shot that passes through the centre in one step misses.
  const Case cases[] = {
      {"straddling the ship, both ends outside", 100, {-100, 0, 0}, {100, 0, 0}, false},
      {"end inside the 70 sphere", 100, {-100, 0, 0}, {69, 0, 0}, true},
      {"start inside", 100, {0, 69.9f, 0}, {0, 500, 0}, true},
      {"just outside 70", 100, {0, 0, 70.1f}, {0, 0, 70.1f}, false},
      {"radius 400 caps at 100: inside", 400, {99, 0, 0}, {99, 0, 0}, true},
      {"radius 400 caps at 100: outside", 400, {101, 0, 0}, {101, 0, 0}, false},
      {"radius 10: 7", 10, {6.9f, 0, 0}, {6.9f, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World.Done();
    World.Init();
    ListShip(kTeamEnemy, {}, c.radius);
    EXPECT_EQ(Strike(c.a, c.b, 401), c.hit ? 1 : 0);
    EXPECT_EQ(World.At(1)->Health < 100, c.hit);
  }
}

TEST_F(Hits, SkipTheGivenSlotAndNonShipsAndCountTheFirstShipOnly) {
  ListShip(kTeamEnemy);
  auto plain = std::make_unique<Body>();
  plain->Setup(kKindPlain, "plain");
  plain->Elements.resize(1);
  List(std::move(plain));
  ListShip(kTeamEnemy);

  // Slot 1 is skipped on request and slot 2 is no ship, so slot 3 is struck although all three
  // bodies lie at the same point.
  int32_t slot = 1;
  HitShooter shooter;
  HitTest({}, {}, slot, kHitRocket, shooter);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(shooter.Source, World.At(3));
  EXPECT_EQ(World.At(1)->Health, 100);
  EXPECT_EQ(World.At(3)->Health, 0) << "a blow of 200 stops at 0";

  // With nothing skipped, the search stops at the first ship in slot order, so slot 1 is reported
  // and slot 3 is not.
  EXPECT_EQ(Strike({}, {}, kHitCollision), 1);
  EXPECT_EQ(World.At(1)->Health, 0);

  // A miss reports nothing and makes only the damage draw.
  Random.Seed = 5;
  slot = 0;
  HitTest({3000, 0, 0}, {3000, 0, 0}, slot, kHitCollision, shooter);
  EXPECT_EQ(slot, 0);
  // Source still pointed at the ship in slot 3 from the first call, so a miss has to clear it.
  EXPECT_EQ(shooter.Source, nullptr);
  const uint32_t afterMiss = Random.Seed;
  Random.Seed = 5;
  RandomInt(10);
  EXPECT_EQ(Random.Seed, afterMiss);
}

TEST_F(Hits, CollisionsAndYoungRocketsSpareTheirOwnSide) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t shooterTeam;
    int32_t shipTeam;
    int32_t shooterAge;
    bool hit;
  };
  // The two rules differ. A collision is spared only between two ships of team 1, while a rocket
  // younger than 35 steps spares its own team whichever team that is.
  const Case cases[] = {
      {"team-1 ships pass each other", kHitCollision, 1, 1, 0, false},
      {"team-2 ships collide", kHitCollision, 2, 2, 0, true},
      {"a team-1 ship rams an enemy", kHitCollision, 1, 2, 0, true},
      {"an enemy rams a team-1 ship", kHitCollision, 2, 1, 0, true},
      {"a rocket of age 34 spares its team", kHitRocket, 1, 1, 34, false},
      {"a rocket of age 35 no longer", kHitRocket, 1, 1, 35, true},
      {"enemy rockets spare enemies too", kHitRocket, 2, 2, 10, false},
      {"a young rocket hits the other side", kHitRocket, 1, 2, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World.Done();
    World.Init();
    ListShip(c.shipTeam);
    // The shooter is not listed in the world, so the search cannot find it and slot 1 is the only
    // possible victim.
    auto shooter = MakeShip(c.shooterTeam);
    shooter->Age = c.shooterAge;
    EXPECT_EQ(Strike({}, {}, c.kind, shooter.get()), c.hit ? 1 : 0);
    EXPECT_EQ(World.At(1)->Health, c.hit ? 0 : 100);
    shooter->Release();
  }
}

TEST_F(Hits, AGunKillOfAPilotedShipSendsTheGunnerAfterANewTarget) {
  struct Case {
    const char* what;
    bool piloted;
    int32_t health;
    bool dropped;
  };
  // A hit of kind 401 takes 20 to 40, so a ship at 10 surely dies and one at 100 surely survives,
  // whatever is drawn.
  const Case cases[] = {
      {"kill of a piloted ship", true, 10, true},
      {"kill of the player's unpiloted ship", false, 10, false},
      {"a piloted ship that survives", true, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World.Done();
    World.Init();
    const int32_t gunnerSlot = ListShip(kTeamPlayer, {0, 0, -3000});
    const int32_t victimSlot = ListShip(kTeamEnemy);
    Body& gunner = *World.At(gunnerSlot);
    Body& victim = *World.At(victimSlot);
    victim.Piloted = c.piloted;
    victim.Health = c.health;
    gunner.Target = victimSlot;
    gunner.AimOk = true;
    gunner.Trigger = true;
    gunner.RocketCooldown = 9;
    // GunHitTest gets only the gun, and Owner is its way back to the ship whose target must be
    // dropped. The gunner sits 3000 units off, out of reach of its own shot.
    gunner.Gun->Owner = gunnerSlot;
    int32_t result = 0;
    GunHitTest({}, {}, result, 401, *gunner.Gun);
    EXPECT_EQ(result, victimSlot);
    EXPECT_EQ(gunner.Target, c.dropped ? -1 : victimSlot);
    EXPECT_EQ(gunner.AimOk, !c.dropped);
    EXPECT_EQ(gunner.Trigger, !c.dropped);
    EXPECT_EQ(gunner.RocketCooldown, c.dropped ? 0 : 9);
  }
}

TEST_F(Hits, TheLastEnemyDyingWinsAtOnce) {
  struct Case {
    const char* what;
    int32_t friends;
    int32_t enemies;
    int32_t slot;  // of the ship destroyed
    bool won;
  };
  const Case cases[] = {
      {"the last enemy", 1, 1, 2, true},
      {"another enemy is left", 1, 2, 2, false},
      {"no friend is left", 0, 1, 2, false},
      {"the player's own slot", 1, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithPlayerAndEnemy();
    // The counters decide the win, not the ships listed: the second case has one enemy in the
    // world but counts two. EnemiesAlive is still 1 when the last enemy is struck, because the
    // count drops only later, when the dead ship is taken out.
    Game.FriendsAlive = c.friends;
    Game.EnemiesAlive = c.enemies;
    const Vec3 at = World.At(c.slot)->Position;
    Strike(at, at, kHitRocket);
    EXPECT_EQ(World.At(c.slot)->Health, 0);
    EXPECT_EQ(Game.GameResult, c.won ? kResultWon : kResultOpen);
    EXPECT_EQ(Game.EndCountdown, c.won ? 40 : 0);
  }
}

TEST_F(Hits, AtCadetRamsSpareThePlayersShipAtFirstAndTakeOnlyPartOfItsHealth) {
  struct Case {
    const char* what;
    GameLevel level;
    int32_t battleSteps;
    int32_t kind;
    int32_t target;  // slot 1 the player's ship, 2 an enemy; the other one strikes
    int32_t health;  // of the target after the hit
  };
  // At Cadet, collisions that involve the player's ship are ignored through step 120, in both
  // directions. After that a ram takes 34 of its health, leaving 66 of 100. Rockets have no such
  // grace, and enemies lose everything as at the other levels.
  const Case cases[] = {
      {"Normal: a ram takes all", GameLevel::Normal, 1, kHitCollision, 1, 0},
      {"Easy: a ram takes all", GameLevel::Easy, 1, kHitCollision, 1, 0},
      {"Cadet: no ram at the start", GameLevel::Cadet, 1, kHitCollision, 1, 100},
      {"Cadet: nor at the last step of the grace", GameLevel::Cadet, 120, kHitCollision, 1, 100},
      {"Cadet: the player's ship rams nobody then", GameLevel::Cadet, 120, kHitCollision, 2, 100},
      {"Cadet: a ram after the grace takes a third", GameLevel::Cadet, 121, kHitCollision, 1, 66},
      {"Cadet: the rammed enemy loses all", GameLevel::Cadet, 121, kHitCollision, 2, 0},
      {"Cadet: a rocket takes a third at once", GameLevel::Cadet, 1, kHitRocket, 1, 66},
      {"Cadet: a rocket still takes all of an enemy", GameLevel::Cadet, 1, kHitRocket, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithPlayerAndEnemy();
    Game.Level = c.level;
    Game.BattleSteps = c.battleSteps;
    const Vec3 at = World.At(c.target)->Position;
    // With two slots in use, 3 minus the target gives the other ship: 1 for 2 and 2 for 1. Rocket
    // blows are struck by nobody.
    const Body* striker = c.kind == kHitCollision ? World.At(3 - c.target) : nullptr;
    // A spared collision counts as no hit at all, so the reported slot is 0 as well as the health
    // being unchanged.
    EXPECT_EQ(Strike(at, at, c.kind, striker), c.health < 100 ? c.target : 0);
    EXPECT_EQ(World.At(c.target)->Health, c.health);
  }
}

TEST_F(Hits, WhatDestroysThePlayersShipIsKept) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t slot;
    int32_t health;
    LossCause cause;
  };
  // The cause is set only by the blow that brings slot 1 from above 0 down to 0. A gun hit of 201
  // takes 10 to 20, so health 5 ends there and health 100 does not.
  const Case cases[] = {
      {"rammed", kHitCollision, 1, 100, LossCause::Rammed},
      {"a rocket", kHitRocket, 1, 100, LossCause::Rocket},
      {"the gun's last hit", 201, 1, 5, LossCause::Gun},
      {"a gun hit it survives", 201, 1, 100, LossCause::None},
      {"a hit on a wreck already at 0 tells nothing new", kHitRocket, 1, 0, LossCause::None},
      {"an enemy destroyed", kHitCollision, 2, 100, LossCause::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithPlayerAndEnemy();
    World.At(c.slot)->Health = c.health;
    const Vec3 at = World.At(c.slot)->Position;
    Strike(at, at, c.kind);
    EXPECT_EQ(Game.Cause, c.cause);
  }
}

TEST_F(Rockets, ARocketThatKillsTheLastEnemyWinsInThatStepAndIsRemovedAtTheNext) {
  Game.RandomGame = false;
  Game.GameNumber = 5;
  ListShip(kTeamPlayer, {0, 0, -3000});
  const int32_t enemy = ListShip(kTeamEnemy, {0, 0, 2000});
  // The rocket starts 30 units short of the enemy, near enough to strike within the first step.
  const int32_t rocket = List(FlyingRocket(kTeamPlayer, 3, {0, 0, 1970}, 1));
  Camera camera(CameraRole::Main);

  World.Step(camera);
  EXPECT_EQ(World.At(enemy)->Health, 0);
  // A hit does not remove the rocket at once. Its age is pushed past its life span, here 351
  // against 350, and the next step clears it away as expired.
  EXPECT_EQ(World.At(rocket)->Age, World.At(rocket)->LifeSpan + 1);
  EXPECT_EQ(Game.GameResult, kResultWon);
  EXPECT_EQ(Game.EndCountdown, 40);

  World.Step(camera);
  // The dead enemy's slot is reused for the fire, and only in this step does the enemy count fall
  // to 0.
  EXPECT_EQ(World.At(enemy)->Kind, kKindFire);
  EXPECT_EQ(Game.EnemiesAlive, 0);
  EXPECT_EQ(World.At(rocket), nullptr) << "the finished rocket is removed";
}

class Collisions : public Rockets {};

TEST_F(Collisions, TwoEnemyShipsThatTouchDestroyEachOtherWhileFriendsPass) {
  for (const int32_t team : {kTeamPlayer, kTeamEnemy}) {
    SCOPED_TRACE(team);
    World.Done();
    World.Init();
    Body* a = World.At(ListShip(team, {0, 0, 0}));
    Body* b = World.At(ListShip(team, {0, 0, 50}));
    // Collisions are tested inside UpdateEmitters. One call costs both ships their health, the one
    // updated and the one it touches, and updating the second changes nothing more.
    a->UpdateEmitters();
    b->UpdateEmitters();
    const int32_t left = team == kTeamEnemy ? 0 : 100;
    EXPECT_EQ(a->Health, left);
    EXPECT_EQ(b->Health, left);
  }
}

TEST_F(Collisions, RocketsSpareTheirOwnTeamFor34Steps) {
  const int32_t friendSlot = ListShip(kTeamPlayer, {0, 0, 0});
  const int32_t slot = List(FlyingRocket(kTeamPlayer, 3, {0, 0, 20}, 0, 0));
  Body& rocket = *World.At(slot);
  int32_t firstHarmfulAge = 0;
  for (int32_t age = 1; age <= 40 && firstHarmfulAge == 0; ++age) {
    // Only UpdateEmitters is called, so the rocket neither moves nor ages by itself. It stays 20
    // units from its friend, and the age set here is the one thing that varies.
    rocket.Age = age;
    rocket.UpdateEmitters();
    if (World.At(friendSlot)->Health < 100) firstHarmfulAge = age;
  }
  EXPECT_EQ(firstHarmfulAge, kRocketSafeSteps);
  EXPECT_EQ(World.At(friendSlot)->Health, 0);
  EXPECT_EQ(rocket.Age, rocket.LifeSpan + 1) << "the rocket is finished by its hit";
}

TEST_F(Collisions, OnlyLaunchedShipsAndRocketsWithAnEngineCollide) {
  ListShip(kTeamEnemy);
  // Both bodies lie 10 units from the enemy, close enough to strike it, so only the missing launch
  // and the missing engine hold them back. The enemy itself is not updated, because its own
  // collision test could do the damage instead.
  auto hanging = FlyingRocket(kTeamPlayer, 3, {0, 0, 10});
  hanging->Launched = false;
  List(std::move(hanging));
  auto noEngine = MakeShip(kTeamPlayer, {0, 0, 10});
  noEngine->ReleaseEmitters();
  List(std::move(noEngine));
  World.At(2)->UpdateEmitters();
  World.At(3)->UpdateEmitters();
  EXPECT_EQ(World.At(1)->Health, 100);
}

class EmitterStage : public Rockets {};

TEST_F(EmitterStage, TheGunFiresWhenThePilotAimsOrThePlayerHoldsTheKey) {
  struct Case {
    bool trigger;
    bool aimOk;
    bool keyHeld;
    bool playersSlot;
    bool emitting;
  };
  // The pilot fires only with Trigger and AimOk both set. The held key needs neither, but it works
  // only for the ship in slot 1.
  const Case cases[] = {
      {true, true, false, false, true},   {true, false, false, false, false},
      {false, true, false, false, false}, {false, false, true, true, true},
      {false, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.trigger << c.aimOk << c.keyHeld << c.playersSlot);
    World.Done();
    World.Init();
    // A ship listed first takes slot 1, which pushes the tested ship to slot 2 where the fire key
    // must have no effect. It is 9000 units away so that the two do not collide.
    if (!c.playersSlot) ListShip(kTeamEnemy, {0, 0, -9000});
    Body& ship = *World.At(ListShip(kTeamPlayer, {10, 20, 30}));
    ship.Trigger = c.trigger;
    ship.AimOk = c.aimOk;
    Weapons.FireKeyHeld = c.keyHeld;
    ship.UpdateEmitters();
    const Smoke& gun = *ship.Gun;
    EXPECT_EQ(gun.Emitting, c.emitting);
    EXPECT_EQ(gun.ActiveCount > 0, c.emitting);
    EXPECT_EQ(gun.Owner, ship.Index);
    EXPECT_EQ(gun.Team, kTeamPlayer);
    EXPECT_EQ(gun.Direction, ship.Forward);
    // Muzzles 100 x 0.3 to either side along Left (-x).
    testing::ExpectVecNear(gun.Origin, {-20, 20, 30});
    testing::ExpectVecNear(gun.Origin2, {40, 20, 30});
    EXPECT_EQ(Particles.EffectScale, ship.Scale);
  }
}

TEST_F(EmitterStage, PlumesStreamBackwardsAndSmokeDriftsAtRandom) {
  Body& ship = *World.At(ListShip(kTeamEnemy, {0, 0, 1000}));
  // One speed lies below the minimum drift of 20 and one above it: at speed 5 the plume still
  // drifts back at 20, at 100 it drifts at 100. The offset does not depend on speed, and the
  // origin is position plus offset, 1000 - 96 = 904.
  for (const double speed : {5.0, 100.0}) {
    ship.SetSpeed(speed);
    ship.UpdateEmitters();
    testing::ExpectVecNear(ship.ExhaustOffset, {0, 0, -96}, 1e-4);
    testing::ExpectVecNear(ship.Exhaust->Origin, {0, 0, 904}, 1e-3);
    EXPECT_EQ(ship.Exhaust->Direction, (Vec3{0, 0, -1}));
    EXPECT_EQ(ship.Exhaust->Drift, (Vec3{0, 0, -static_cast<float>(std::max(speed, 20.0))}));
  }

  auto rocket = FlyingRocket(kTeamPlayer, 3, {0, 0, -1000});
  // A rocket still on its mount keeps its engine off; setting Launched is enough for the next
  // update to light it.
  rocket->Launched = false;
  Body& hanging = *World.At(List(std::move(rocket)));
  hanging.UpdateEmitters();
  EXPECT_FALSE(hanging.Exhaust->Emitting);
  hanging.Launched = true;
  hanging.UpdateEmitters();
  EXPECT_TRUE(hanging.Exhaust->Emitting);
  testing::ExpectVecNear(hanging.ExhaustOffset, {0, 0, static_cast<float>(-720 * hanging.Scale)},
                         1e-3);
  EXPECT_EQ(hanging.Exhaust->Drift, (Vec3{0, 0, -1920}));

  SpawnWrecks(1, 1, 1.0);
  // The ship and the rocket hold slots 1 and 2, so the single piece lands in slot 3.
  Body& piece = *World.At(3);
  piece.Position = {5, 6, 7};
  piece.UpdateEmitters();
  EXPECT_EQ(piece.Exhaust->Origin, (Vec3{5, 6, 7}));
  EXPECT_EQ(piece.ExhaustOffset, Vec3());
  for (const float c :
       {piece.Exhaust->Direction.x, piece.Exhaust->Direction.y, piece.Exhaust->Direction.z}) {
    EXPECT_LE(std::fabs(c), 1);
  }
  // Pieces use a fixed effect scale of 0.1, where a ship passes on its own Scale. The value is
  // global, so it holds whatever the body updated last has set.
  EXPECT_EQ(Particles.EffectScale, 0.1);
}

}  // namespace
}  // namespace vnr5
