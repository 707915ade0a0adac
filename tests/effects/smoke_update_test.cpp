/*
 * Drives Smoke::Update through emission, movement, ageing, hit tests and removal for engines, guns
 * and wrecks. The emitters share the global Particles settings and the global random generator, so
 * the fixture resets both and seeds the generator before each test. Recording functions installed
 * as Particles hooks append their arguments to vectors at namespace scope, which the tests read
 * after an update. A particle emitted by an update is not moved until the next one, so fresh
 * particles still sit at their origin with age 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/smoke.h"
#include "engine/random.h"

namespace vnr5 {
namespace {

// The emitter is kept as an address, so a test can check that the hook received the very object
// being updated and not a copy.
struct HookCall {
  Vec3 A;
  Vec3 B;
  int32_t Value;
  const Smoke* Emitter;
};

struct SoundCall {
  int Event;
  Vec3 Listener;
  Vec3 Source;
};

std::vector<HookCall> hookCalls;
std::vector<SoundCall> soundCalls;
// Hook answers: every call whose index is listed reports a hit.
std::vector<bool> hookHits;

// The result arrives as 0 and becomes 1 for a hit. The answer is picked by the number of calls
// recorded so far, so clearing hookCalls also restarts the count into hookHits; calls past its end
// report a miss.
void RecordHit(Vec3 a, Vec3 b, int32_t& result, int32_t value, Smoke& emitter) {
  EXPECT_EQ(result, 0);
  const std::size_t index = hookCalls.size();
  hookCalls.push_back({a, b, value, &emitter});
  if (index < hookHits.size() && hookHits[index]) result = 1;
}

void RecordSound(int event, Vec3 listener, Vec3 source) {
  soundCalls.push_back({event, listener, source});
}

// Counts occupied slots, which is not the same as ActiveCount: an engine with 14 slots has an
// ActiveCount of 14 but 7 live particles after its first emission.
int32_t LiveParticles(const Smoke& smoke) {
  int32_t n = 0;
  for (const auto& slot : smoke.Slots) n += slot.has_value();
  return n;
}

class SmokeUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetParticles();
    ResetRandom();
    hookCalls.clear();
    soundCalls.clear();
    hookHits.clear();
    // A fixed seed makes life spans and ageing repeat from run to run.
    Random.Seed = 12345;
  }
  // Tests leave hooks and a changed scale in the global Particles; without the reset they would
  // reach whatever runs next.
  void TearDown() override { ResetParticles(); }

  // A gun of the given team with its muzzles at (±10, 0, 0), firing along +z.
  Smoke Gun(int32_t capacity, int32_t team) {
    Smoke gun;
    gun.Init(capacity, kSmokeGun, 1, 0);
    gun.Team = team;
    gun.Owner = 7;
    gun.Origin = {10, 0, 0};
    gun.Origin2 = {-10, 0, 0};
    gun.Direction = {0, 0, 1};
    // Init leaves a gun switched off, and Update emits nothing until this is set.
    gun.Emitting = true;
    return gun;
  }
};

TEST_F(SmokeUpdate, EnginesEmitHalfTheirSlotsOnEveryThirdUpdate) {
  for (const int32_t kind : {kSmokeShipEngine, kSmokeRocketEngine}) {
    SCOPED_TRACE(kind);
    Smoke engine;
    engine.Init(14, kind, 45, 0);
    // Init starts the ship engine emitting but not the rocket engine, so both are switched on
    // here.
    engine.Emitting = true;
    engine.Origin = {100, 200, 300};
    engine.Drift = {0, 0, -120};
    std::vector<int32_t> active;
    for (int update = 1; update <= 3; ++update) {
      engine.Update(true, {});
      active.push_back(engine.ActiveCount);
    }
    // Two updates pass without emission; the third raises ActiveCount to the full capacity
    // although just half the slots are filled.
    EXPECT_EQ(active, (std::vector<int32_t>{0, 0, 14}));
    EXPECT_EQ(LiveParticles(engine), 7);
    for (int32_t k = 0; k < 7; ++k) {
      ASSERT_TRUE(engine.Slots[k].has_value()) << k;
      const Tparticle& p = *engine.Slots[k];
      EXPECT_EQ(p.Velocity, engine.Drift);
      EXPECT_EQ(p.Pos, p.Origin);
      EXPECT_EQ(p.Prev, p.Origin);
      // The start is jittered within a cube of side 45, so each axis strays by at most 45 / 2 =
      // 22.5.
      EXPECT_LE(std::fabs(p.Origin.x - 100), 22.5);
      // The life is RandomInt(7) + 3, which gives 3 to 9.
      EXPECT_GE(p.LifeSpan, 3);
      EXPECT_LE(p.LifeSpan, 9);
      EXPECT_EQ(p.Age, 0);
      EXPECT_EQ(p.Kind, kind);
      EXPECT_EQ(p.Power, 0);
    }
    // Moving: 120 x 30 x 0.01 = 36 units against the drift, jittered by at most 36 / 16.
    engine.Update(true, {});
    const Tparticle& p = *engine.Slots[0];
    EXPECT_EQ(p.Prev, p.Origin);
    EXPECT_NEAR(p.Pos.z - p.Prev.z, -36, 36.0 / 16 + 1e-3);
    EXPECT_EQ(p.Age, 1);
    EXPECT_EQ(LiveParticles(engine), 7);
  }
}

TEST_F(SmokeUpdate, EmissionDrawsInOrder) {
  // The engine: per particle its start cube, then its life.
  Smoke engine;
  engine.Init(4, kSmokeShipEngine, 45, 0);
  engine.Origin = {1, 2, 3};
  // With the counter at 2 the next update is the third, so it emits at once.
  engine.FrameCounter = 2;
  Random.Seed = 99;
  engine.Update(true, {});
  // Replaying from the same seed yields the expected values only if Update makes the same draws in
  // the same order; one extra or swapped draw shifts everything after it.
  Random.Seed = 99;
  for (int32_t k = 0; k < 2; ++k) {
    const Vec3 start = JitterPoint(engine.Origin, 45);
    const int32_t life = RandomInt(7) + 3;
    EXPECT_EQ(engine.Slots[k]->Origin, start);
    EXPECT_EQ(engine.Slots[k]->LifeSpan, life);
  }
  EXPECT_FALSE(engine.Slots[2].has_value());

  // A team-1 gun outside a Show game draws its life twice and keeps the second.
  Smoke gun = Gun(3, 1);
  Random.Seed = 7;
  gun.Update(false, {});
  Random.Seed = 7;
  for (int32_t k = 0; k < 3; ++k) {
    // The first draw is thrown away but still advances the seed, so it must be repeated here.
    RandomInt(10);
    EXPECT_EQ(gun.Slots[k]->LifeSpan, RandomInt(10) + 60);
  }
}

TEST_F(SmokeUpdate, GunsAlternateMuzzlesSecondFirstAndRaiseShotSounds) {
  struct Case {
    int32_t team;
    bool show;
    int32_t power;
    int event;
    int32_t shortestLife;
  };
  const Case cases[] = {
      {1, false, 40, kSoundFriendlyShot, 60},
      {1, true, 40, kSoundFriendlyShot, 50},
      {2, false, 20, kSoundEnemyShot, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.team * 10 + c.show);
    soundCalls.clear();
    Particles.SoundEvent = RecordSound;
    // The scale must be set before the update: it turns the launch speed of 850 into a step of
    // 255.
    Particles.EffectScale = 0.3;
    Smoke gun = Gun(6, c.team);
    gun.Update(c.show, {5, 6, 7});
    EXPECT_EQ(gun.ActiveCount, 6);
    ASSERT_EQ(soundCalls.size(), 6u);
    for (int32_t k = 0; k < 6; ++k) {
      const Tparticle& p = *gun.Slots[k];
      // One launch step of 850 x 0.3 ahead of the muzzle.
      const float x = k % 2 == 0 ? -10 : 10;
      EXPECT_EQ(p.Origin, (Vec3{x, 0, 255}));
      EXPECT_EQ(p.Velocity, (Vec3{0, 0, 255}));
      EXPECT_EQ(p.Power, c.power);
      EXPECT_EQ(p.Owner, 7);
      // Life spans cover ten values from the shortest on. Team 1 outside a Show game starts at 60,
      // the other cases at 50.
      EXPECT_GE(p.LifeSpan, c.shortestLife);
      EXPECT_LT(p.LifeSpan, c.shortestLife + 10);
      EXPECT_EQ(soundCalls[k].Event, c.event);
      EXPECT_EQ(soundCalls[k].Listener, (Vec3{5, 6, 7}));
      // The sound comes from three times the tracer's start: x of 10 becomes 30 and z of 255
      // becomes 765.
      EXPECT_EQ(soundCalls[k].Source, (Vec3{3 * x, 0, 765}));
    }
  }
}

TEST_F(SmokeUpdate, AGunRefillsOnlyItsFreeSlotsAndTracersFlyAtTracerSpeed) {
  Smoke gun = Gun(4, 2);
  gun.Update(true, {});
  gun.Slots[1].reset();
  gun.Slots[3].reset();
  // Taken as a copy because the next update changes the slot in place.
  const Tparticle before = *gun.Slots[0];
  gun.Update(true, {});
  EXPECT_EQ(LiveParticles(gun), 4);
  const Tparticle& moved = *gun.Slots[0];
  EXPECT_EQ(moved.Prev, before.Pos);
  EXPECT_EQ(moved.Pos, VecAdd(before.Pos, {0, 0, 500}));
  // A gun's tracer ages by a random 0 to 9 per update, so it may move without getting older.
  EXPECT_GE(moved.Age, 0);
  EXPECT_LT(moved.Age, 10);
  // Refills restart the muzzle alternation: the first new tracer leaves the second muzzle.
  EXPECT_EQ(gun.Slots[1]->Origin.x, -10);
  EXPECT_EQ(gun.Slots[3]->Origin.x, 10);
  EXPECT_EQ(gun.Slots[1]->Age, 0);
}

TEST_F(SmokeUpdate, AGunThatStopsEmittingKeepsItsTracersFlying) {
  Smoke gun = Gun(2, 1);
  gun.Update(true, {});
  gun.Emitting = false;
  // Life spans here are at most 59, so the tracers normally end long before 200 updates; the limit
  // stops the loop if they never expire.
  for (int i = 0; i < 200 && LiveParticles(gun) > 0; ++i) gun.Update(true, {});
  EXPECT_EQ(LiveParticles(gun), 0);
  // ActiveCount does not fall as tracers expire.
  EXPECT_EQ(gun.ActiveCount, 2);
}

TEST_F(SmokeUpdate, TheHitHookSeesMovedTracersAndEndsTheOnesThatHit) {
  Particles.HitTestHook = RecordHit;
  Smoke gun = Gun(2, 1);
  gun.Update(true, {});
  // New tracers have age 0: nothing is tested in the update that emits them.
  EXPECT_TRUE(hookCalls.empty());
  gun.Emitting = false;
  // A long life keeps either tracer from expiring while the loop below waits for both to age.
  gun.Slots[0]->LifeSpan = gun.Slots[1]->LifeSpan = 1000;
  // Keep both tracers ageing so both are tested.
  while (gun.Slots[0]->Age == 0 || gun.Slots[1]->Age == 0) {
    hookCalls.clear();
    gun.Update(true, {});
  }
  hookCalls.clear();
  // Slot 0 is tested first and hits; slot 1 is second and misses.
  hookHits = {true, false};
  gun.Update(true, {});
  ASSERT_EQ(hookCalls.size(), 2u);
  EXPECT_EQ(hookCalls[0].Value, 401);
  EXPECT_EQ(hookCalls[0].Emitter, &gun);
  // The hook gets the stretch covered in this update, from the previous position to the new one.
  EXPECT_EQ(hookCalls[0].A, gun.Slots[0]->Prev);
  EXPECT_EQ(hookCalls[0].B, gun.Slots[0]->Pos);
  // A hit raises the age to 1000, the life span given above, which is what ends the tracer.
  EXPECT_EQ(gun.Slots[0]->Age, 1000);
  // The hit tracer is still there until the next update moves it once more and drops it.
  hookHits.clear();
  hookCalls.clear();
  gun.Update(true, {});
  EXPECT_FALSE(gun.Slots[0].has_value());
  EXPECT_TRUE(gun.Slots[1].has_value());
  // Just the surviving tracer is tested; the expired one no longer reaches the hook.
  EXPECT_EQ(hookCalls.size(), 1u);
}

TEST_F(SmokeUpdate, OnlyGunsCallTheHitHook) {
  Particles.HitTestHook = RecordHit;
  Smoke smoke;
  smoke.Init(8, kSmokeWreck, 4.5, 0);
  // Wreck smoke emits on the first update, so the later ones move live particles and would reveal
  // a call.
  for (int i = 0; i < 5; ++i) smoke.Update(true, {});
  EXPECT_TRUE(hookCalls.empty());
}

TEST_F(SmokeUpdate, WreckSmokeStaysNearItsOriginAndEmitsAQuarter) {
  Smoke smoke;
  smoke.Init(8, kSmokeWreck, 4.5, 0);
  smoke.Origin = {1000, 0, 0};
  smoke.Direction = {0, 1, 0};
  smoke.Update(true, {});
  EXPECT_EQ(LiveParticles(smoke), 2);
  for (int i = 0; i < 30; ++i) {
    smoke.Update(true, {});
    for (const auto& slot : smoke.Slots) {
      if (!slot) continue;
      // Each move starts within 47 of the particle's origin, rises 2 and jitters by 10 at most.
      const double d = VecLength(VecFromTo(slot->Origin, slot->Pos));
      // Jitter moves each axis by at most half its size, so the two together reach half the
      // diagonal of a cube of side 57, about 49.4; with the rise the limit is about 51.4.
      EXPECT_LT(d, (47.0 + 10) * std::sqrt(3.0) / 2 + 2 + 1e-3);
      EXPECT_EQ(slot->Velocity, (Vec3{0, 5, 0}));
    }
  }
}

TEST_F(SmokeUpdate, AParticleWithoutLifeGoesAfterOneMove) {
  Smoke smoke;
  smoke.Init(4, kSmokeWreck, 0, 0);
  smoke.Emitting = false;
  // Emission is off, so the count and the slot are filled by hand, with slot 2 inside the active
  // range.
  smoke.ActiveCount = 4;
  Tparticle lifeless;
  lifeless.Kind = kSmokeWreck;
  smoke.Slots[2] = lifeless;
  smoke.Update(true, {});
  EXPECT_FALSE(smoke.Slots[2].has_value());
}

TEST_F(SmokeUpdate, EachEmitterUsesTheScaleSetBeforeItsUpdate) {
  Smoke small = Gun(1, 2);
  Smoke large = Gun(1, 2);
  Particles.EffectScale = 0.1;
  small.Update(true, {});
  Particles.EffectScale = 2;
  large.Update(true, {});
  // Both guns read the same global scale, and each keeps the result of its own update: 850 x 0.1 =
  // 85 and 850 x 2 = 1700.
  EXPECT_EQ(small.Slots[0]->Origin.z, 85);
  EXPECT_EQ(large.Slots[0]->Origin.z, 1700);
  EXPECT_EQ(Particles.TracerSpeed, 1000);
}

TEST_F(SmokeUpdate, OddSlotCountsStayInBounds) {
  Smoke empty;
  empty.Init(0, kSmokeGun, 1, 0);
  empty.Emitting = true;
  empty.Update(true, {});
  EXPECT_EQ(empty.ActiveCount, 0);

  Smoke gun = Gun(2, 1);
  // The count claims more particles than there are slots, so Update must limit itself to the two
  // that exist.
  gun.ActiveCount = 50;
  gun.Update(true, {});
  EXPECT_EQ(LiveParticles(gun), 2);
}

}  // namespace
}  // namespace vnr5
