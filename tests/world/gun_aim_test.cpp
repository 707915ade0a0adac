#include "world/gun_aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "support/combat_fixture.h"
#include "support/vec_near.h"

namespace vnr5 {
namespace {

using testing::CombatTest;
using testing::ExpectVecNear;

TEST(InterceptTime, TracersMeetTheTargetAtTheFirstTimeTheyCan) {
  struct Case {
    const char* what;
    Vec3 p;  // target from the muzzle
    Vec3 v;  // target's move a step
    double launch;
    double speed;
    std::optional<double> t;
  };
  const Case cases[] = {
      {"still, ahead", {0, 0, 1000}, {}, 0, 100, 10.0},
      {"still, ahead, tracers start 200 out", {0, 0, 1000}, {}, 200, 100, 8.0},
      {"crossing", {0, 0, 800}, {60, 0, 0}, 0, 100, 10.0},
      {"closing as fast as the tracers", {0, 0, 1000}, {0, 0, -100}, 0, 100, 5.0},
      {"closing, tracers start ahead", {0, 0, 1005}, {0, 0, -150}, 255, 150, 2.5},
      {"running away faster than the tracers", {0, 0, 1000}, {0, 0, 150}, 0, 100, std::nullopt},
      {"inside the launch distance, still", {0, 0, 100}, {}, 255, 150, std::nullopt},
      {"behind", {0, 0, -1000}, {}, 0, 100, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> t = InterceptTime(c.p, c.v, c.launch, c.speed);
    ASSERT_EQ(t.has_value(), c.t.has_value());
    if (!t) continue;
    EXPECT_NEAR(*t, *c.t, 1e-6);
    // Where the target is then, a tracer is too.
    EXPECT_NEAR(VecLength(VecAdd(c.p, VecScale(c.v, *t))), c.launch + c.speed * *t, 1e-3);
  }
}

class GunAim : public CombatTest {};

// A ship's tracers start 850 x 0.3 ahead and fly 500 x 0.3 a step.
TEST_F(GunAim, TheLeadPointIsWhereTheTargetMeetsTheTracers) {
  struct Case {
    const char* what;
    Vec3 ahead;                // target from the gun
    Vec3 velocity;             // world units per second, 10 steps
    std::optional<Vec3> lead;  // from the gun
  };
  const Case cases[] = {
      {"still", {0, 0, 1000}, {}, Vec3{0, 0, 1000}},
      {"closing", {0, 0, 1005}, {0, 0, -1500}, Vec3{0, 0, 630}},
      {"crossing", {-360, 0, 1155}, {600, 0, 0}, Vec3{0, 0, 1155}},
      {"fleeing faster", {0, 0, 1000}, {0, 0, 2000}, std::nullopt},
  };
  const auto shooter = MakeShip(kTeamPlayer);
  const Vec3 gun = GunOrigin(*shooter);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = MakeShip(kTeamEnemy, VecAdd(gun, c.ahead));
    target->Velocity = c.velocity;
    const std::optional<Vec3> lead = LeadPoint(*shooter, *target);
    ASSERT_EQ(lead.has_value(), c.lead.has_value());
    if (lead) ExpectVecNear(*lead, VecAdd(gun, *c.lead), 0.05);
  }
}

TEST_F(GunAim, TheAimPointIsWhereTracersAreAfterSixStepsSeenFromTheMovingShip) {
  struct Case {
    Vec3 velocity;
    double ahead;  // from the gun along the nose
  };
  // (850 + 6 x 500) x 0.3 = 1155, less six steps of the ship's own move.
  for (const Case c : {Case{{}, 1155}, Case{{0, 0, 500}, 855}}) {
    auto ship = MakeShip(kTeamPlayer, {100, 200, 300});
    ship->Velocity = c.velocity;
    ExpectVecNear(GunAimPoint(*ship), VecAdd(GunOrigin(*ship), VecScale(ship->Forward, c.ahead)),
                  1e-3);
  }
}

// Twelve steps of a tracer's flight beyond its start, in world units of the ship's size.
TEST_F(GunAim, TheReachIsWhereTracersAreOnAverageWhenTheyGoOut) {
  struct Case {
    double scale;
    double reach;
  };
  for (const Case c : {Case{0.3, 2055}, Case{1, 6850}, Case{0.5, 3425}, Case{0, 0}}) {
    auto ship = MakeShip(kTeamPlayer);
    ship->Scale = c.scale;
    EXPECT_NEAR(GunReach(*ship), c.reach, 1e-9) << c.scale;
  }
}

}  // namespace
}  // namespace vnr5
