/*
 * Exercises a body on its own, without the world list: set-up, team colours, rocket mounts,
 * speeds, geometry, staging memory, emitters and release. The order of calls matters throughout.
 * Setup comes first because it empties the elements and resets the orientation, UpdateAxes must
 * run before speeds can follow the nose, and TransformVertices must run before face normals are
 * computed. Team and level have to be set before CreateEmitters, which reads them.
 */
#include "world/body.h"

#include <gtest/gtest.h>

#include <numbers>

#include "effects/smoke.h"
#include "engine/random.h"
#include "support/vec_near.h"
#include "world/particle_counts.h"

namespace vnr5 {
namespace {

using testing::ExpectVecNear;

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

class BodyTest : public ::testing::Test {
 protected:
  BodyTest() {
    // The random seed and the particle counts are globals that some tests change, so each test
    // starts from a reset.
    ResetRandom();
    ResetEmitterParticles();
  }

  // A body holding one triangle element.
  static Body WithTriangle(int32_t kind) {
    Body body;
    body.Setup(kind, "body");
    body.Elements.resize(1);
    ShapeElement& element = body.Elements[0];
    ResizeVertices(element, 3);
    // Model positions count vertices from 0 while face indices count from 1. Only model positions
    // are given; world positions come from TransformVertices.
    element.ModelPos.Set(1, {1, 0, 0});
    element.ModelPos.Set(2, {0, 1, 0});
    element.Faces.resize(1);
    element.Faces[0].Index = {1, 2, 3};
    return body;
  }
};

TEST_F(BodyTest, SetUpGivesEachKindItsDefaultsAndKeepsTheRest) {
  struct Case {
    int32_t kind;
    double scale;
    bool flyer, launched;
    int32_t lifeSpan;
  };
  const Case cases[] = {
      {kKindShip, 0.3, true, true, 0},
      {kKindRocket, 1.0, true, false, 0},
      {kKindFire, 1.0, false, true, 40},
      {kKindPlain, 0.1, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Body body;
    // The values set up to the Setup call differ from its defaults, so the checks below can tell a
    // field that Setup writes from one it leaves alone.
    body.Team = kTeamEnemy;
    body.Age = 17;
    body.Position = {1, 2, 3};
    body.Elements.resize(2);
    body.FillMode = GfxFillMode::Wireframe;
    body.ShadeMode = GfxShadeMode::Flat;
    body.CullMode = GfxCullMode::None;
    // Sixty letters go in and fifty come out: Setup cuts longer names.
    body.Setup(c.kind, std::string(60, 'N'));
    EXPECT_EQ(body.Kind, c.kind);
    EXPECT_EQ(body.Name, std::string(50, 'N'));
    EXPECT_EQ(body.Index, -1);
    EXPECT_EQ(body.InitialAngles, (Vec3{0, kHalfPi, kHalfPi}));
    EXPECT_EQ(body.Orientation, RotationFromAngles({0, kHalfPi, kHalfPi}));
    EXPECT_EQ(body.MaxSpeed, 100);
    EXPECT_EQ(body.Colour, 0xFFFFFFu);
    EXPECT_EQ(body.Radius, 10);
    EXPECT_TRUE(body.Elements.empty());
    EXPECT_EQ(body.Flyer, c.flyer);
    EXPECT_EQ(body.Launched, c.launched);
    EXPECT_EQ(body.FillMode, GfxFillMode::Solid);
    EXPECT_EQ(body.ShadeMode, GfxShadeMode::Smooth);
    EXPECT_EQ(body.CullMode, GfxCullMode::Clockwise);
    EXPECT_EQ(body.Scale, c.scale);
    EXPECT_EQ(body.Health, 100);
    EXPECT_EQ(body.LifeSpan, c.lifeSpan);
    EXPECT_EQ(body.Flame.has_value(), c.kind == kKindFire);
    // Set-up is not a reset: what it does not name stays.
    EXPECT_EQ(body.Team, kTeamEnemy);
    EXPECT_EQ(body.Age, 17);
    EXPECT_EQ(body.Position, (Vec3{1, 2, 3}));
  }
}

TEST_F(BodyTest, AFireBodyGetsARandomRollAndFortyFlameFrames) {
  Random.Seed = 99;
  Body body;
  body.Setup(kKindFire, "f");
  EXPECT_EQ(body.FlameCountdown, 40);
  EXPECT_EQ(body.FlameAngles.x, 0);
  EXPECT_EQ(body.FlameAngles.y, 0);
  EXPECT_GE(body.FlameAngles.z, -kHalfPi);
  EXPECT_LT(body.FlameAngles.z, kHalfPi);
  // A changed seed shows that the roll was drawn from the shared random generator.
  EXPECT_NE(Random.Seed, 99u);
}

TEST_F(BodyTest, TeamsColourTheBody) {
  const std::pair<int32_t, uint32_t> cases[] = {
      {kTeamPlayer, 0x00FFFF}, {kTeamEnemy, 0x806080}, {kTeamNone, 0xFFFFFF}, {7, 0xFFFFFF}};
  for (const auto& [team, colour] : cases) {
    Body body;
    body.SetTeam(team);
    EXPECT_EQ(body.Team, team);
    EXPECT_EQ(body.Colour, colour) << team;
  }
}

TEST_F(BodyTest, MountsFollowTheLayoutCodeOfShipsOnly) {
  struct Case {
    int32_t kind, code;
    Vec3 mount1;
  };
  const Case cases[] = {
      {kKindShip, kMountsDefault, {35, 0, 0}}, {kKindShip, kMountsCross, {40, 0, -20}},
      {kKindShip, kMounts2109, {40, 0, -20}},  {kKindShip, 5, {35, 0, 0}},
      {kKindRocket, kMounts2109, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    Body body;
    body.Kind = c.kind;
    body.UpdateMounts(c.code);
    EXPECT_EQ(body.ModelCode, c.code);
    EXPECT_EQ(body.Mounts[0], c.mount1);
    // The second mount mirrors the first in x. For the rocket this gives -0, which compares equal
    // to 0.
    EXPECT_EQ(body.Mounts[1], (Vec3{-c.mount1.x, 0, c.mount1.z}));
    for (int i = 2; i < kMountCount; ++i) EXPECT_EQ(body.Mounts[i], c.mount1);
  }
}

TEST_F(BodyTest, SpeedsFollowTheNoseAndStayWithinTheirLimits) {
  Body body = WithTriangle(kKindShip);
  body.Orientation = MatIdentity();
  body.ForwardBase = {0, 0, 1};
  // SetSpeed lays the velocity along Forward, so the axes must match the new orientation first.
  body.UpdateAxes();

  body.SetSpeed(-5);
  EXPECT_EQ(body.Speed, 0);
  body.SetSpeed(250);
  EXPECT_EQ(body.Speed, 100);
  EXPECT_EQ(body.Velocity, (Vec3{0, 0, 100}));
  body.ChangeSpeed(20);
  EXPECT_EQ(body.Speed, 100);
  body.SetSpeed(15);
  body.ChangeSpeed(-20);
  // 15 - 20 would be -5, so the speed stops at 0 and the velocity with it. The next change gets
  // its direction from the nose, since a zero velocity has none.
  EXPECT_EQ(body.Speed, 0);
  EXPECT_EQ(body.Velocity, Vec3());
  body.ChangeSpeed(20);
  EXPECT_EQ(body.Speed, 20);

  // A turn changes the nose; the velocity follows once it is re-aligned.
  body.RotateBy({0, kHalfPi, 0});
  ExpectVecNear(body.Forward, {-1, 0, 0});
  EXPECT_EQ(body.Velocity, (Vec3{0, 0, 20}));
  // Lowering the limit does nothing by itself. AlignVelocity takes the length of the velocity, 20,
  // caps it at 10 and lays it along the new nose.
  body.MaxSpeed = 10;
  body.AlignVelocity();
  EXPECT_EQ(body.Speed, 10);
  ExpectVecNear(body.Velocity, {-10, 0, 0});
}

TEST_F(BodyTest, VerticesAndMuzzlesFollowTheBody) {
  Body body = WithTriangle(kKindShip);
  body.Orientation = RotationFromAngles({0, kHalfPi, 0});
  body.LeftBase = {-1, 0, 0};
  body.UpdateAxes();
  body.Position = {10, 20, 30};
  body.TransformVertices();
  // The quarter turn takes the model point (1, 0, 0) to (0, 0, 1), and adding the position gives
  // (10, 20, 31).
  ExpectVecNear(body.Elements[0].Vertices[1].WorldPos, {10, 20, 31});
  // Without a gun the muzzles are not computed; CreateEmitters below gives the ship one.
  EXPECT_EQ(body.Muzzle1, Vec3());

  body.CreateEmitters();
  body.TransformVertices();
  // 30 is 100 x the ship's scale of 0.3. The body's position is not added: muzzles are offsets
  // from the body, not points in the world.
  ExpectVecNear(body.Muzzle1, VecScale(body.Left, 30));
  ExpectVecNear(body.Muzzle2, VecScale(body.Left, -30));
}

TEST_F(BodyTest, FaceNormalsComeFromWorldPositions) {
  Body body = WithTriangle(kKindPlain);
  body.Orientation = MatIdentity();
  body.TransformVertices();
  body.ComputeFaceNormals();
  // The triangle lies in the plane z = 0. Its normal is the third corner's edge crossed with the
  // second's, (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  ExpectVecNear(body.Elements[0].Faces[0].Normal, {0, 0, -1});
}

TEST_F(BodyTest, StagingMemoryIsAllocatedOnceAndFreed) {
  Body body = WithTriangle(kKindPlain);
  body.AllocateBuffers();
  // Three vertices of 32 bytes, and below three indices of 2 bytes.
  EXPECT_EQ(body.Elements[0].VertexDataSize(), 96);
  EXPECT_EQ(body.Elements[0].IndexDataSize(), 6);
  // A mark in the staging memory: a second AllocateBuffers that allocated anew or cleared the
  // memory would lose it.
  body.Elements[0].VertexData[0] = 7;
  body.AllocateBuffers();
  EXPECT_EQ(body.Elements[0].VertexData[0], 7);
  body.FreeBuffers();
  EXPECT_EQ(body.Elements[0].VertexDataSize(), 0);
  EXPECT_EQ(body.Elements[0].IndexDataSize(), 0);
}

TEST_F(BodyTest, EmittersByKindLevelAndTeam) {
  // The counts all differ, so a capacity tells which setting it was taken from. Level 3 ships use
  // GunEx and level 1 ships use Gun.
  EmitterParticles.Gun = 5;
  EmitterParticles.GunEx = 9;
  EmitterParticles.ShipEngine = 11;
  EmitterParticles.RocketEngine = 13;
  EmitterParticles.WreckSmoke = 7;
  struct Case {
    int32_t kind, level;
    int32_t gunCapacity;                   // 0: no gun
    int32_t exhaustKind, exhaustCapacity;  // 0: no exhaust
  };
  const Case cases[] = {
      {kKindShip, 3, 9, kSmokeShipEngine, 11},
      {kKindShip, 1, 5, kSmokeShipEngine, 11},
      {kKindRocket, 3, 0, kSmokeRocketEngine, 13},
      {kKindPlain, 0, 0, kSmokeWreck, 7},
      {kKindFire, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Body body;
    body.Setup(c.kind, "body");
    body.Level = c.level;
    body.Team = kTeamPlayer;
    body.CreateEmitters();
    ASSERT_EQ(body.Gun != nullptr, c.gunCapacity > 0);
    if (body.Gun) {
      EXPECT_EQ(body.Gun->Kind, kSmokeGun);
      EXPECT_EQ(body.Gun->Capacity, c.gunCapacity);
      // Spreads grow with the body's scale: for a ship at 0.3, about 3 for the gun and 13.5 for
      // the exhaust.
      EXPECT_DOUBLE_EQ(body.Gun->Spread, 10 * body.Scale);
      EXPECT_EQ(body.Gun->Team, kTeamPlayer);
    }
    ASSERT_EQ(body.Exhaust != nullptr, c.exhaustKind > 0);
    if (body.Exhaust) {
      EXPECT_EQ(body.Exhaust->Kind, c.exhaustKind);
      EXPECT_EQ(body.Exhaust->Capacity, c.exhaustCapacity);
      EXPECT_DOUBLE_EQ(body.Exhaust->Spread, 45 * body.Scale);
      EXPECT_EQ(body.Exhaust->Team, kTeamPlayer);
    }
  }
}

TEST_F(BodyTest, ReleaseFreesWhatTheBodyOwnsWithItsRockets) {
  Body ship = WithTriangle(kKindShip);
  ship.AllocateBuffers();
  ship.CreateEmitters();
  for (auto& rocket : ship.Attached) {
    // The rockets carry a triangle as well, because releasing a body without elements ends the
    // program.
    rocket = std::make_unique<Body>(WithTriangle(kKindRocket));
    rocket->CreateEmitters();
  }
  ship.AttachedCount = kMaxAttached;
  ship.Release();
  EXPECT_TRUE(ship.Elements.empty());
  EXPECT_EQ(ship.Gun, nullptr);
  EXPECT_EQ(ship.Exhaust, nullptr);
  EXPECT_EQ(ship.AttachedCount, 0);
  for (const auto& rocket : ship.Attached) EXPECT_EQ(rocket, nullptr);

  Body fire;
  fire.Setup(kKindFire, "f");
  // Setup leaves the fire without elements, so only its emitters are released here.
  fire.ReleaseEmitters();
  EXPECT_FALSE(fire.Flame.has_value());
}

TEST_F(BodyTest, ReleasingABodyWithoutElementsStopsTheProgram) {
  Body body;
  body.Setup(kKindPlain, "body");
  // The statement runs in a child process, so the exit does not end the test program. The text is
  // matched as a pattern against the child's error output.
  EXPECT_EXIT(body.Release(), ::testing::ExitedWithCode(1), "pstr is nil done vibuffers");
}

}  // namespace
}  // namespace vnr5
