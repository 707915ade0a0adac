/*
 * Runs steps on ships and wreck pieces listed in the world and checks what changed: age,
 * countdowns, orientation, speed and hanging rockets. Some tests step the whole world, others call
 * a single body's Step to leave the rest out. The held turn keys are shared state, so the fixture
 * clears them after each test.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "support/combat_fixture.h"
#include "support/vec_near.h"
#include "world/flight.h"

namespace vnr5 {
namespace {

using testing::ExpectVecNear;

class BodyStep : public testing::CombatTest {
 protected:
  ~BodyStep() override { ResetTurnKeys(); }
  Camera camera{CameraRole::Main};
};

TEST_F(BodyStep, HangingRocketsFollowTheirMountsWithAQuarterRoll) {
  const int32_t slot = ListShip(kTeamEnemy, {100, 200, 300});
  Body& ship = *World.At(slot);
  ship.UpdateMounts(kMounts2109);
  ship.AttachRocket();
  ship.AttachRocket();
  ship.RotateBy({0.3f, -0.7f, 0.2f});
  ship.SetSpeed(100);
  World.Step(camera);
  // 0.7853982 is pi / 4, or 45 degrees. Multiplying on the right makes it a roll in the ship's own
  // frame.
  const Mat3 rolled = MatMul(ship.Orientation, RotationFromAngles({0, 0, 0.7853982f}));
  for (int32_t i = 0; i < kMaxAttached; ++i) {
    SCOPED_TRACE(i);
    const Body& rocket = *ship.Attached[i];
    // The expected place uses the ship's state after the step, so a rocket placed before its ship
    // moved would lag behind.
    ExpectVecNear(rocket.Position,
                  VecAdd(ship.Position, MatMulVec(ship.Orientation, ship.Mounts[i])), 1e-3);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(rocket.Orientation.m[k], rolled.m[k], 1e-6);
    EXPECT_EQ(rocket.Age, 1);
    EXPECT_FALSE(rocket.Exhaust->Emitting);
    EXPECT_EQ(rocket.Velocity, Vec3());
  }
}

TEST_F(BodyStep, AgesAndCountsDownWithoutGoingBelowZero) {
  const int32_t slot = ListShip(kTeamEnemy);
  Body& ship = *World.At(slot);
  // The cooldown runs 1, 0, 0 and shows the floor; the flame count runs 2, 1, 0.
  ship.RocketCooldown = 1;
  ship.FlameCountdown = 2;
  ship.Step(camera);
  ship.Step(camera);
  EXPECT_EQ(ship.Age, 2);
  EXPECT_EQ(ship.RocketCooldown, 0);
  EXPECT_EQ(ship.FlameCountdown, 0);
}

TEST_F(BodyStep, ASpinTurnsTheBodyAfterItsAxesWerePlaced) {
  auto piece = std::make_unique<Body>();
  piece->Setup(kKindPlain, "wreck 1");
  // Setup empties Elements, so this must follow it. Release ends the program for a body without
  // elements.
  piece->Elements.resize(1);
  piece->Orientation = MatIdentity();
  piece->Spin = {0, 0.5f, 0};
  piece->ForwardBase = {0, 0, 1};
  // Moving the unique_ptr does not move the body it points to, so the reference stays good while
  // the body is listed.
  Body& body = *piece;
  List(std::move(piece));
  body.Step(camera);
  // Forward still shows the orientation before the spin; it catches up at the next placement.
  ExpectVecNear(body.Forward, {0, 0, 1});
  EXPECT_EQ(body.Orientation, RotationFromAngles({0, 0.5f, 0}));
}

TEST_F(BodyStep, ThePilotFliesPilotedBodiesAndInAShowGameEveryLaunchedShip) {
  struct Case {
    bool show, piloted;
    double speed;  // the pilot sets a ship that never had a target to its cruise speed
  };
  const Case cases[] = {{false, false, 50}, {false, true, 120}, {true, false, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show * 2 + c.piloted);
    Game.ShowMode = c.show;
    const int32_t slot = ListShip(kTeamEnemy);
    Body& ship = *World.At(slot);
    ship.Piloted = c.piloted;
    // Leaves room for 120, as speeds are capped at MaxSpeed.
    ship.MaxSpeed = 200;
    ship.SetSpeed(50);
    ship.Step(camera);
    EXPECT_NEAR(ship.Speed, c.speed, 1e-3);
    World.Remove(slot);
  }
}

TEST_F(BodyStep, HeldTurnKeysTurnOnlyTheShipInThePlayersSlot) {
  ListShip(kTeamPlayer);
  ListShip(kTeamEnemy);
  SetTurnKey(kTurnLeft, true);
  World.Step(camera);
  EXPECT_EQ(World.At(1)->Orientation, RotationFromAngles({0, static_cast<float>(TurnStep), 0}));
  EXPECT_EQ(World.At(2)->Orientation, MatIdentity());
}

}  // namespace
}  // namespace vnr5
