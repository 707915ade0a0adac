/*
 * Checks how bodies turn, change speed, point at a target, stay inside the world box and get
 * placed. A turn multiplies the orientation on the right, which keeps it in the ship's own frame.
 * Move advances the position and then applies the box rule, which may change the orientation;
 * Place then refreshes axes, vertices and muzzles and, for flyers, lays the velocity along the
 * nose. Turn keys and the world box are shared state that the fixture prepares for each test.
 */
#include "world/flight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/smoke.h"
#include "engine/camera.h"
#include "engine/world_box.h"
#include "support/vec_near.h"
#include "world/body.h"

namespace vnr5 {
namespace {

using testing::ExpectVecNear;

// A ship flying along world +z at `speed`, with a top speed of 200.
Body MakeShip(double speed = 0) {
  Body ship;
  ship.Setup(kKindShip, "SHIP");
  const BodyAxes axes = DefaultAxes();
  ship.ForwardBase = axes.Forward;
  ship.UpBase = axes.Up;
  ship.LeftBase = axes.Left;
  // Setup leaves the body turned by two quarter turns; the identity makes the nose point along the
  // base axis.
  ship.Orientation = MatIdentity();
  ship.UpdateAxes();
  // Must come before SetSpeed, which would otherwise cap the speed at the 100 that Setup gives.
  // The axes come earlier still, because the velocity is laid along Forward.
  ship.MaxSpeed = 200;
  ship.SetSpeed(speed);
  return ship;
}

void ExpectMatNear(const Mat3& actual, const Mat3& expected, double tolerance = 1e-5) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

// Orthonormal with determinant +1: a proper rotation.
void ExpectRotation(const Mat3& r) {
  const Vec3 x{r.m[0], r.m[3], r.m[6]}, y{r.m[1], r.m[4], r.m[7]}, z{r.m[2], r.m[5], r.m[8]};
  EXPECT_NEAR(VecLength(x), 1, 1e-5);
  EXPECT_NEAR(VecLength(y), 1, 1e-5);
  EXPECT_NEAR(VecLength(z), 1, 1e-5);
  EXPECT_NEAR(VecDot(x, y), 0, 1e-5);
  EXPECT_NEAR(VecDot(y, z), 0, 1e-5);
  EXPECT_NEAR(VecDot(x, z), 0, 1e-5);
  // Unit lengths and right angles also hold for a mirrored frame. There the cross product would be
  // -z, so this check is what rules out a reflection.
  ExpectVecNear(VecCross(x, y), z);
}

class Flight : public ::testing::Test {
 protected:
  Flight() {
    ResetTurnKeys();
    // KeepInWorld and Move compare positions with this box, so it has to exist before they run.
    SetupWorldBox();
  }
  ~Flight() override { ResetTurnKeys(); }
};

TEST_F(Flight, EachTurnKeyTurnsTheShipInItsOwnFrame) {
  const float t = 0.03f;
  const struct {
    int32_t key;
    Vec3 angles;
  } cases[] = {
      {kTurnLeft, {0, t, 0}}, {kTurnRight, {0, -t, 0}}, {kNoseDown, {-t, 0, 0}},
      {kNoseUp, {t, 0, 0}},   {kRollLeft, {0, 0, -t}},  {kRollRight, {0, 0, t}},
  };
  // Start from a tilted ship so that a turn about world axes would differ from one about the
  // ship's own.
  const Mat3 start = RotationFromAngles({0.4f, 1.1f, -0.3f});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Body ship = MakeShip();
    ship.Orientation = start;
    ship.ApplyTurnKey(c.key);
    // Exact equality works because both sides do the same float operations. With the turn on the
    // left, the ship would turn about the world's axes instead.
    EXPECT_EQ(ship.Orientation, MatMul(start, RotationFromAngles(c.angles)));
    // The axes must already match the new orientation when ApplyTurnKey returns.
    EXPECT_EQ(ship.Forward, MatMulVec(ship.Orientation, ship.ForwardBase));
    EXPECT_EQ(ship.Up, MatMulVec(ship.Orientation, ship.UpBase));
    EXPECT_EQ(ship.Left, MatMulVec(ship.Orientation, ship.LeftBase));
  }
}

TEST_F(Flight, TurnKeyNumbersOutsideTheTableDoNothing) {
  // Keys are numbered 1 to 6, so 0 and 7 lie just outside. SetTurnKey has to ignore such numbers
  // as well, since the held state is indexed by key - 1.
  for (const int32_t key : {0, 7, -1}) {
    Body ship = MakeShip();
    ship.Orientation = RotationFromAngles({0.4f, 1.1f, -0.3f});
    const Mat3 before = ship.Orientation;
    ship.ApplyTurnKey(key);
    SetTurnKey(key, true);
    ship.ApplyHeldTurnKeys();
    EXPECT_EQ(ship.Orientation, before);
  }
}

TEST_F(Flight, AHeldShareTurnsByThatPartOfAStepAndAKeyAlwaysByAWholeOne) {
  const Mat3 start = RotationFromAngles({0.4f, 1.1f, -0.3f});
  const auto step = static_cast<float>(TurnStep);
  struct Case {
    float share;
    bool key;  // pressed after the share was set
    float turned;
  };
  const Case cases[] = {
      {0.5f, false, 0.5f}, {1.0f, false, 1.0f}, {3.0f, false, 1.0f}, {0.5f, true, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    ResetTurnKeys();
    SetTurnShare(kTurnLeft, c.share);
    if (c.key) SetTurnKey(kTurnLeft, true);
    Body ship = MakeShip();
    ship.Orientation = start;
    ship.ApplyHeldTurnKeys();
    EXPECT_EQ(ship.Orientation, MatMul(start, RotationFromAngles({0, step * c.turned, 0})));
  }
  SetTurnShare(kTurnLeft, 0);
  // The last case left the key held, so a share of 0 acts as a release. Keys count from 1 and Held
  // from 0.
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
}

TEST_F(Flight, HeldKeysApplyInKeyOrder) {
  // Left and right together cancel up to rounding.
  Body ship = MakeShip();
  SetTurnKey(kTurnLeft, true);
  SetTurnKey(kTurnRight, true);
  ship.ApplyHeldTurnKeys();
  ExpectMatNear(ship.Orientation, MatIdentity());

  // Left and nose up: the yaw first, then the pitch, both in the ship's frame.
  ResetTurnKeys();
  // Nose up is pressed first on purpose. The yaw is still expected first, so the order comes from
  // the key numbers and not from the order of pressing.
  SetTurnKey(kNoseUp, true);
  SetTurnKey(kTurnLeft, true);
  Body turned = MakeShip();
  turned.ApplyHeldTurnKeys();
  const Mat3 yaw = RotationFromAngles({0, 0.03f, 0});
  const Mat3 pitch = RotationFromAngles({0.03f, 0, 0});
  EXPECT_EQ(turned.Orientation, MatMul(MatMul(MatIdentity(), yaw), pitch));
  // The two orders give different orientations, so the check above does pin the order down.
  EXPECT_NE(turned.Orientation, MatMul(MatMul(MatIdentity(), pitch), yaw));

  // A released key no longer turns.
  SetTurnKey(kNoseUp, false);
  SetTurnKey(kTurnLeft, false);
  const Mat3 before = turned.Orientation;
  turned.ApplyHeldTurnKeys();
  EXPECT_EQ(turned.Orientation, before);
}

TEST_F(Flight, SpeedsStayBetweenZeroAndTopSpeedAlongTheNose) {
  enum class Op { Set, Change, Align };
  const struct {
    const char* name;
    double start;  // speed set before the operation
    Op op;
    double argument;
    double expected;
  } cases[] = {
      {"speed key at top speed", 200, Op::Change, 20, 200},
      {"speed key below top speed", 150, Op::Change, 20, 170},
      {"slowing below 20 stops", 15, Op::Change, -20, 0},
      {"negative speed stops", 100, Op::Set, -5, 0},
      {"above top speed is capped", 0, Op::Set, 999, 200},
      {"set within range", 0, Op::Set, 120, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Body ship = MakeShip(c.start);
    // The ship turns after its starting speed was set, so its velocity still points along the old
    // nose. Each operation must lay it along the new one to pass, even where the speed itself
    // stays the same.
    ship.Orientation = RotationFromAngles({0, 0.5f, 0});
    ship.UpdateAxes();
    if (c.op == Op::Set) ship.SetSpeed(c.argument);
    if (c.op == Op::Change) ship.ChangeSpeed(c.argument);
    EXPECT_NEAR(ship.Speed, c.expected, 1e-9);
    ExpectVecNear(ship.Velocity, VecScale(ship.Forward, c.expected), 1e-4);
  }

  // Re-aligning keeps the length of the velocity up to top speed.
  Body fast = MakeShip();
  // The length is 500, so top speed caps it at 200. The slow ship's velocity has length 50 and
  // keeps it. Both ships were made with speed 0, so AlignVelocity works from the velocity and not
  // from the Speed field.
  fast.Velocity = {300, 0, 400};
  fast.AlignVelocity();
  EXPECT_EQ(fast.Speed, 200);
  ExpectVecNear(fast.Velocity, {0, 0, 200});
  Body slow = MakeShip();
  slow.Velocity = {30, 0, 40};
  slow.AlignVelocity();
  EXPECT_NEAR(slow.Speed, 50, 1e-9);
  ExpectVecNear(slow.Velocity, {0, 0, 50});
}

TEST_F(Flight, TenSpeedKeyPressesFromRestStopAtTopSpeed) {
  Body ship = MakeShip();
  ship.MaxSpeed = 150;
  // Each press is capped by itself, so presses beyond the limit add nothing that slowing down
  // would first have to use up.
  for (int i = 0; i < 10; ++i) ship.ChangeSpeed(kSpeedKeyStep);
  EXPECT_EQ(ship.Speed, 150);
}

TEST_F(Flight, AStoppedShipStaysStoppedThroughTurns) {
  Body ship = MakeShip(10);
  ship.ChangeSpeed(-kSpeedKeyStep);
  SetTurnKey(kTurnLeft, true);
  SetTurnKey(kNoseUp, true);
  for (int i = 0; i < 5; ++i) {
    // Place lays the velocity along the nose each time round. A zero velocity has no direction to
    // normalise, so this also checks that no NaN creeps in and that the position stays put.
    ship.ApplyHeldTurnKeys();
    ship.Move();
    ship.Place();
  }
  EXPECT_EQ(ship.Speed, 0);
  EXPECT_EQ(ship.Velocity, Vec3());
  EXPECT_EQ(ship.Position, Vec3());
}

TEST_F(Flight, LookAtPointsTheNoseAtTheTarget) {
  const Vec3 eye{100, -50, 20};
  const Vec3 target{-300, 400, 900};
  const Vec3 up{0.1f, 1, 0};
  const Mat3 r = LookAtOrientation(eye, target, up);
  ExpectRotation(r);
  const Vec3 f = VecNormalize(VecFromTo(eye, target));
  ExpectVecNear(MatMulVec(r, {0, 0, 1}), f);
  // The frame is left-handed: right is up x forward, and the true up is forward x right. The given
  // up need not be of unit length or at right angles to the look.
  const Vec3 right = VecNormalize(VecCross(up, f));
  ExpectVecNear(MatMulVec(r, {1, 0, 0}), right);
  ExpectVecNear(MatMulVec(r, {0, 1, 0}), VecCross(f, right));
  // The rotation part of the camera's look-at matrix.
  EXPECT_EQ(r, MatFromTransform(LookAtLH(eye, target, up)));

  // A body with it has Forward = f, and Left = -right with the usual left axis.
  Body ship = MakeShip();
  ship.Orientation = r;
  ship.UpdateAxes();
  ExpectVecNear(ship.Forward, f);
  ExpectVecNear(ship.Left, VecScale(right, -1));
}

TEST_F(Flight, LookAtStaysARotationWhenTheDirectionIsUndefined) {
  const struct {
    const char* name;
    Vec3 eye, target, up;
    Vec3 forward;
  } cases[] = {
      {"target on the eye", {5, 6, 7}, {5, 6, 7}, {0, 1, 0}, {0, 0, 1}},
      {"up along the look", {0, 0, 0}, {0, 300, 0}, {0, 1, 0}, {0, 1, 0}},
      {"up against the look", {0, 0, 0}, {0, -300, 0}, {0, 1, 0}, {0, -1, 0}},
      {"no up", {0, 0, 0}, {30, 40, 0}, {0, 0, 0}, {0.6f, 0.8f, 0}},
      {"target on the eye, no up", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Mat3 r = LookAtOrientation(c.eye, c.target, c.up);
    ExpectRotation(r);
    ExpectVecNear(MatMulVec(r, {0, 0, 1}), c.forward);
  }
  const float nan = std::nanf("");
  // No direction is expected from NaN input, only a proper rotation. EXPECT_NEAR fails on NaN, so
  // a NaN anywhere in the matrix would show.
  const Mat3 r = LookAtOrientation({nan, 0, 0}, {1, 2, 3}, {nan, 1, 0});
  ExpectRotation(r);
}

TEST_F(Flight, AShipOutsideTheBoxTurnsTowardsTheTurnBackPoint) {
  Body ship = MakeShip();
  // 10 units beyond the face at x = 8250.
  ship.Position = {8260, 0, 0};
  ship.Velocity = {100, 10, 0};
  ship.KeepInWorld();
  EXPECT_EQ(ship.Health, 100);
  EXPECT_EQ(ship.Age, 0);
  // TurnBack with code +1 gives (-300, -10, 0), taken as a point in the world.
  const Vec3 towards = VecNormalize(VecFromTo(ship.Position, {-300, -10, 0}));
  ExpectVecNear(MatMulVec(ship.Orientation, ship.ForwardBase), towards);

  // The placement that follows in the same step turns the velocity onto the new nose.
  ship.Place();
  ExpectVecNear(ship.Forward, towards);
  // The speed is kept: the length of (100, 10, 0), about 100.5, is below the top speed of 200.
  ExpectVecNear(ship.Velocity, VecScale(towards, VecLength({100, 10, 0})), 1e-3);
}

TEST_F(Flight, TheBoxFacesCountAsInside) {
  // Two points on single faces and one corner that touches three. A position counts as outside
  // only once it is beyond the limit.
  for (const Vec3 p : {Vec3{8250, 0, 0}, Vec3{0, -6000, 0}, Vec3{-8250, 6000, 4950}}) {
    Body ship = MakeShip(100);
    ship.Position = p;
    const Mat3 before = ship.Orientation;
    ship.KeepInWorld();
    EXPECT_EQ(ship.Orientation, before);
  }
}

TEST_F(Flight, OtherBodiesLeavingTheBoxAreFinished) {
  for (const int32_t kind : {kKindRocket, kKindFire, kKindPlain}) {
    SCOPED_TRACE(kind);
    Body body;
    body.Setup(kind, "body");
    // Setup gives rockets and plain bodies a life span of 0, so they get one here. Leaving the box
    // then sets a fire's age to 41 and the others' to 251.
    body.LifeSpan = kind == kKindFire ? 40 : 250;
    body.Age = 3;
    body.Position = {0, 0, -4951};
    const Mat3 before = body.Orientation;
    body.KeepInWorld();
    EXPECT_EQ(body.Age, body.LifeSpan + 1);
    EXPECT_EQ(body.Health, 0);
    EXPECT_EQ(body.Orientation, before);

    // Inside, nothing happens.
    body.Position = {0, 0, -4950};
    body.Age = 3;
    body.Health = 100;
    body.KeepInWorld();
    EXPECT_EQ(body.Age, 3);
    EXPECT_EQ(body.Health, 100);
  }
}

TEST_F(Flight, MoveAdvancesATenthOfTheVelocityThenKeepsInTheBox) {
  Body ship = MakeShip(100);
  ship.Position = {8245, 0, 0};
  ship.Velocity = {100, 10, 0};
  ship.Move();
  // One move adds a tenth of (100, 10, 0), which takes x from 8245 past 8250. The ship is turned
  // back but its position is not pulled inside.
  ExpectVecNear(ship.Position, {8255, 1, 0});
  EXPECT_LT(MatMulVec(ship.Orientation, ship.ForwardBase).x, 0);

  Body wreck;
  wreck.Setup(kKindPlain, "wreck");
  wreck.Position = {0, 5995, 0};
  wreck.Velocity = {0, 40, 0};
  wreck.Move();
  ExpectVecNear(wreck.Position, {0, 5999, 0});
  EXPECT_EQ(wreck.Health, 100);
  // The first move ends at 5995 + 4 = 5999, still inside. This one reaches 6003, beyond 6000, and
  // finishes the wreck.
  wreck.Move();
  EXPECT_EQ(wreck.Health, 0);
}

TEST_F(Flight, PlaceUpdatesAxesVerticesMusclesAndAFlyersVelocity) {
  Body ship = MakeShip(100);
  // The muzzles are computed only for a body with a gun; an empty emitter is enough.
  ship.Gun = std::make_unique<Smoke>();
  ship.Elements.resize(1);
  ResizeVertices(ship.Elements[0], 2);
  ship.Elements[0].ModelPos.Set(1, {0, 0, 10});
  ship.Position = {1, 2, 3};
  ship.Orientation = RotationFromAngles({0, 1.5707964f, 0});  // nose along world -x
  ship.Place();
  ExpectVecNear(ship.Forward, {-1, 0, 0});
  ExpectVecNear(ship.Left, {0, 0, -1});
  ExpectVecNear(ship.Elements[0].Vertices[0].WorldPos, {1, 2, 3});
  // The turn takes the model point (0, 0, 10) to (-10, 0, 0), and the position (1, 2, 3) is added.
  ExpectVecNear(ship.Elements[0].Vertices[1].WorldPos, {-9, 2, 3});
  ExpectVecNear(ship.Muzzle1, {0, 0, -30});  // 100 x Scale 0.3 along Left
  ExpectVecNear(ship.Muzzle2, {0, 0, 30});
  ExpectVecNear(ship.Velocity, {-100, 0, 0}, 1e-4);

  // A wreck piece drifts on, whatever its orientation.
  Body wreck;
  wreck.Setup(kKindPlain, "wreck");
  wreck.ForwardBase = {0, 0, 1};
  wreck.Velocity = {3, 4, 0};
  // Setup makes a plain body no flyer, so Place refreshes its axes but leaves the velocity alone.
  wreck.Place();
  EXPECT_EQ(wreck.Velocity, (Vec3{3, 4, 0}));
}

}  // namespace
}  // namespace vnr5
