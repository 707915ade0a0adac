/*
 * Checks the wreckage and the fire that a destroyed ship leaves behind. SpawnWrecks lists new
 * pieces at a body's position, BecomeFire converts the ship itself in its slot, and SpawnFire
 * lists a separate fire. The last group follows the flame picture: StepFire turns the fire to the
 * camera and queues the frame for its countdown, and the frame is painted into the texture when
 * the fire is next drawn. Several tests watch the random seed, because the order and number of
 * draws are part of the expected behaviour.
 */
#include "world/wrecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "support/combat_fixture.h"
#include "support/vec_near.h"

namespace vnr5 {
namespace {

using testing::CombatTest;
using testing::HeardSounds;

class Wrecks : public CombatTest {};

TEST_F(Wrecks, PiecesFlyOutOfTheBodyNamedAfreshForEveryCall) {
  const int32_t slot = ListShip(kTeamEnemy, {100, 200, 300});
  SpawnWrecks(slot, 3, 1.0);
  SpawnWrecks(slot, 2, 1.0);
  std::vector<std::string> names;
  // Numbering restarts with each call, so a name does not identify a piece once a second call has
  // been made.
  for (const Body* piece : Named("wreck")) {
    names.push_back(piece->Name);
    EXPECT_EQ(piece->Kind, kKindPlain);
    EXPECT_EQ(piece->Position, (Vec3{100, 200, 300}));
    EXPECT_EQ(piece->LifeSpan, kWreckLifeSpan);
    EXPECT_EQ(piece->Radius, 1.0);
    EXPECT_EQ(piece->MaxSpeed, 300);
    EXPECT_EQ(piece->Colour, 0x404040u);
    EXPECT_EQ(piece->Scale, 0.1);
    EXPECT_FALSE(piece->Flyer);
    ASSERT_NE(piece->Exhaust, nullptr);
    EXPECT_EQ(piece->Exhaust->Kind, kSmokeWreck);
    EXPECT_EQ(piece->Gun, nullptr);
    for (const float c : {piece->Velocity.x, piece->Velocity.y, piece->Velocity.z}) {
      // JitterPoint spreads a coordinate over the whole width it is given: 550 means up to 275
      // either way, and a tumble width below 5 means at most 2.5.
      EXPECT_LE(std::fabs(c), 275);
    }
    for (const float c : {piece->Spin.x, piece->Spin.y, piece->Spin.z})
      EXPECT_LE(std::fabs(c), 2.5);
    EXPECT_NE(piece->Spin, Vec3());
    ASSERT_EQ(piece->ElementCount(), 1);
    EXPECT_EQ(piece->Elements[0].VertexCount(), 8);
    EXPECT_EQ(piece->Elements[0].VertexDataSize(), 8 * kDeviceVertexBytes);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"wreck 1", "wreck 2", "wreck 3", "wreck 1", "wreck 2"}));
}

TEST_F(Wrecks, EachPieceDrawsItsSizeShapeThrowAndTumbleInOrder) {
  const int32_t slot = ListShip(kTeamEnemy);
  // The seed is set directly before the call so that nothing else draws in between; below it is
  // set back and the same draws are repeated by hand.
  Random.Seed = 77;
  SpawnWrecks(slot, 1, 2.3);
  const Body& piece = *Named("wreck")[0];

  Random.Seed = 77;
  ShapeElement expected;
  CopyElement(ModelTemplates.WreckTemplate, expected);
  // For size 2.3 the factor starts at about 1.533 and gains less than 0.767, so it stays below
  // 2.3.
  const double factor = 2.3 * 2 / 3 + RandomReal(2.3 / 3);
  ScaleElement(expected, factor);
  RoughenElement(expected, 0.1);
  const Vec3 velocity = JitterPoint(Vec3(), 550);
  // The tumble width is drawn before the three coordinates that use it. As the last step it also
  // shows whether any earlier draw was added, dropped or moved.
  const Vec3 spin = JitterPoint(Vec3(), 2 + RandomReal(3));
  EXPECT_EQ(piece.Elements[0].ModelPos.At(5), expected.ModelPos.At(5));
  EXPECT_EQ(piece.Velocity, velocity);
  EXPECT_EQ(piece.Spin, spin);
  EXPECT_GE(factor, 2.3 * 2 / 3);
  EXPECT_LT(factor, 2.3);
}

TEST_F(Wrecks, NothingComesOutOfAnEmptySlotAndAFullWorldSwallowsThePieces) {
  Random.Seed = 3;
  SpawnWrecks(9, 4, 1.0);
  SpawnWrecks(0, 4, 1.0);
  EXPECT_EQ(Occupied(), 0);
  // The unchanged seed shows that a missing body ends the call before anything is drawn, so such a
  // call cannot disturb later random results.
  EXPECT_EQ(Random.Seed, 3u);

  ListShip(kTeamEnemy);
  FillWorld();
  // The ship in slot 1 is there this time, so pieces are made, but none of them finds a free slot.
  SpawnWrecks(1, 4, 1.0);
  EXPECT_EQ(Occupied(), kSlotCount);
  EXPECT_TRUE(Named("wreck").empty());
}

class Fires : public CombatTest {};

TEST_F(Fires, ADestroyedShipBecomesFireInItsOwnSlot) {
  // The player's ship takes the first slot, so the one that burns is not the player's and the game
  // result must stay open.
  ListShip(kTeamPlayer, {0, 0, 5000});
  const int32_t slot = ListShip(kTeamEnemy, {10, 20, 30});
  Body* ship = World.At(slot);
  ship->AttachRocket();
  ship->AttachRocket();
  ship->SetSpeed(80);
  ship->Health = 0;
  ship->Piloted = true;
  ship->RocketCooldown = 7;
  ship->Target = 1;
  SoundEvents.ListenerPos = {1, 1, 1};

  ship->BecomeFire();
  // The body is converted in place: pointers to it stay valid and the slot still finds it,
  // although its own Index turns to -1.
  ASSERT_EQ(World.At(slot), ship);
  EXPECT_EQ(ship->Kind, kKindFire);
  EXPECT_EQ(ship->Name, "f");
  EXPECT_EQ(ship->Index, -1);
  // Dead marks the loss from here on, since Health goes from 0 back to 100.
  EXPECT_EQ(ship->Dead, 1);
  EXPECT_EQ(ship->Age, 0);
  EXPECT_EQ(ship->LifeSpan, kWreckLifeSpan);
  EXPECT_EQ(ship->FlameCountdown, 40);
  EXPECT_TRUE(ship->Flame.has_value());
  EXPECT_EQ(ship->Health, 100);
  EXPECT_EQ(ship->Team, kTeamEnemy);
  EXPECT_EQ(ship->Gun, nullptr);
  EXPECT_EQ(ship->Exhaust, nullptr);
  EXPECT_EQ(ship->AttachedCount, 0);
  // The vanished rockets were never launched: nothing resets their ship.
  EXPECT_EQ(ship->RocketCooldown, 7);
  EXPECT_EQ(ship->Target, 1);
  EXPECT_EQ(ship->Position, (Vec3{10, 20, 30}));
  EXPECT_EQ(ship->Velocity, Vec3());
  EXPECT_EQ(ship->MaxSpeed, 5.0);
  EXPECT_FALSE(ship->Flyer);
  EXPECT_EQ(ship->Colour, 0x404040u);
  EXPECT_EQ(ship->Orientation, MatIdentity());
  EXPECT_EQ(ship->Forward, (Vec3{0, 0, -1}));
  EXPECT_EQ(ship->Left, (Vec3{1, 0, 0}));
  EXPECT_EQ(ship->Up, (Vec3{0, 1, 0}));
  // The 100 x 100 x 1 template tripled: the radius is its box's diagonal.
  EXPECT_NEAR(ship->Radius, std::sqrt(600.0 * 600 * 2 + 6 * 6), 1e-3);
  EXPECT_EQ(ship->Elements[0].ModelPos.At(7), (Vec3{300, 300, 3}));
  EXPECT_EQ(ship->Elements[0].VertexDataSize(), 8 * kDeviceVertexBytes);
  ASSERT_EQ(HeardSounds().size(), 1u);
  EXPECT_EQ(HeardSounds()[0].Event, kSoundExplosion);
  EXPECT_EQ(HeardSounds()[0].Source, (Vec3{10, 20, 30}));
  EXPECT_EQ(Game.GameResult, kResultOpen);
}

TEST_F(Fires, ThePlayersShipTurningIntoFireLosesEvenAfterAWin) {
  ListShip(kTeamPlayer);
  Game.GameResult = kResultWon;
  Game.EndCountdown = 12;
  World.At(PlayerIndex)->BecomeFire();
  EXPECT_EQ(Game.GameResult, kResultLost);
  // The countdown starts afresh at 50 instead of running on from the 12 left by the win.
  EXPECT_EQ(Game.EndCountdown, 50);
}

TEST_F(Fires, SpawnFireActsOnlyOn102) {
  Random.Seed = 8;
  // Any other number must return before it lists a body, makes a sound or draws from the
  // generator.
  SpawnFire(101);
  EXPECT_EQ(Occupied(), 0);
  EXPECT_TRUE(HeardSounds().empty());
  EXPECT_EQ(Random.Seed, 8u);

  SpawnFire(kSpawnFireNumber);
  ASSERT_EQ(Occupied(), 1);
  const Body& atOrigin = *World.At(1);
  EXPECT_EQ(atOrigin.Name, "fire 102");
  EXPECT_EQ(atOrigin.Kind, kKindFire);
  // 102 serves both as the number that triggers the fire and as the slot whose position it takes;
  // with that slot empty the fire stands at the origin.
  EXPECT_EQ(atOrigin.Position, Vec3());
  EXPECT_EQ(atOrigin.ForwardBase, (Vec3{0, 0, 1}));
  // A ship that becomes fire triples this template; a fire spawned this way keeps its size.
  EXPECT_EQ(atOrigin.Elements[0].ModelPos.At(7), (Vec3{100, 100, 1})) << "not scaled";
  // Set up at the default angles, then turned flat and half round.
  const Mat3 turned = MatMul(RotationFromAngles({0, 1.5707964f, 1.5707964f}),
                             RotationFromAngles({-1.5707964f, 0, 3.1415927f}));
  EXPECT_EQ(atOrigin.Orientation, turned);
  ASSERT_EQ(HeardSounds().size(), 1u);
  EXPECT_EQ(HeardSounds()[0].Event, kSoundExplosion);
  EXPECT_EQ(HeardSounds()[0].Source, Vec3());

  // With slot 102 taken, the fire stands at that body.
  FillWorld();
  // Slots up to 102 stay taken, which makes 103 the lowest empty one and so the place of the new
  // fire.
  for (int32_t s = 103; s <= kSlotCount; ++s) World.Remove(s);
  World.At(102)->Position = {4, 5, 6};
  SpawnFire(kSpawnFireNumber);
  ASSERT_NE(World.At(103), nullptr);
  EXPECT_EQ(World.At(103)->Position, (Vec3{4, 5, 6}));
}

class FireFrames : public CombatTest {
 protected:
  FireFrames() {
    BuildFlameFrames(32, 32, 40);
    LoadTexture("FIRE.BMP");
    // Loading may already have called the device; clearing the record lets the tests count their
    // own calls alone.
    device_.Calls.clear();
  }

  // A pixel of texture 1's surface or of a frame, without the fourth byte.
  static int32_t Rgb(const Bitmap& picture, int32_t x, int32_t y) {
    return picture.GetPixel(x, y) & 0xFFFFFF;
  }
  static const Bitmap& Surface() { return TextureAt(1)->Surface; }
};

TEST_F(FireFrames, AFireFacesTheCameraAndShowsTheFrameOfItsCountdown) {
  // This has to come before BecomeFire, which builds the fire's element from the template.
  ModelTemplates.FireTemplate.TexSlots[0].TextureIndex = 1;
  Body& fire = *World.At(ListShip(kTeamEnemy, {0, 0, 100}));
  fire.BecomeFire();
  Camera camera(CameraRole::Main);
  camera.View = LookAtLH({300, 200, -1000}, {0, 0, 100}, {0, 1, 0});
  // The frame number is 41 minus the countdown, so 38 shows frame 3.
  fire.FlameCountdown = 38;

  fire.StepFire(camera);
  EXPECT_EQ(fire.Orientation,
            MatMul(MatFromTransform(camera.View), RotationFromAngles(fire.FlameAngles)));
  EXPECT_TRUE(device_.Calls.empty()) << "painted when drawn, not when stepped";

  // The first draw paints the frame into the texture before drawing with it; a second draw of the
  // same step paints nothing.
  fire.Draw();
  const std::vector<std::string> fills = device_.CallsStartingWith("FillTexture");
  EXPECT_EQ(fills, (std::vector<std::string>{"FillTexture #1 352x352"}));
  const auto fill = std::find(device_.Calls.begin(), device_.Calls.end(), fills.front());
  const auto draw = std::find_if(device_.Calls.begin(), device_.Calls.end(), [](const auto& call) {
    return call.rfind("DrawIndexedTriangles", 0) == 0;
  });
  EXPECT_LT(fill, draw);
  // Frame 3 of 40, stretched from 32 to 352 pixels: each frame pixel covers 11 x 11.
  const Bitmap frame = FlameFramePicture(3);
  // Adding 5 hits the middle of an 11 pixel block; the last sample, 11 x 31 + 5 = 346, is still
  // inside the 352.
  for (const int32_t k : {0, 5, 16, 31}) {
    EXPECT_EQ(Rgb(Surface(), 11 * k + 5, 11 * k + 5), Rgb(frame, k, k)) << k;
  }
  EXPECT_EQ(Rgb(Surface(), 400, 400), kMissingTextureColor) << "beyond the frame";
  device_.Calls.clear();
  fire.Draw();
  EXPECT_TRUE(device_.CallsStartingWith("FillTexture").empty());

  // A countdown of 0 would be frame 41 of 40, so nothing is queued and the texture keeps its
  // picture.
  fire.FlameCountdown = 0;
  fire.StepFire(camera);
  fire.Draw();
  EXPECT_TRUE(device_.CallsStartingWith("FillTexture").empty()) << "the last frame stays";
}

TEST_F(FireFrames, AFireWithoutATextureSlotShowsNoFlame) {
  // The slots are cleared before the ship burns, so its fire has no texture to name and the step
  // queues nothing.
  ModelTemplates.FireTemplate.TexSlots.clear();
  Body& fire = *World.At(ListShip(kTeamEnemy));
  fire.BecomeFire();
  Camera camera(CameraRole::Main);
  fire.StepFire(camera);
  EXPECT_TRUE(device_.Calls.empty());
}

TEST_F(FireFrames, OnlyFramesAndTexturesThatExistArePainted) {
  const FlameSize flame{32, 32};
  struct Case {
    const char* what;
    int32_t texture;
    int32_t countdown;
    bool copied;
  };
  // Frame 1 belongs to countdown 40 and frame 40 to countdown 1; 41 and 0 fall just outside at
  // either end. Texture 1 is the one the fixture loaded.
  const Case cases[] = {
      {"frame 1", 1, 40, true},
      {"frame 40", 1, 1, true},
      {"no texture", 0, 40, false},
      {"a texture not loaded", 2, 40, false},
      {"before the first frame", 1, 41, false},
      {"after the last frame", 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    device_.Calls.clear();
    QueueFlameFrame(c.texture, flame, c.countdown);
    // Texture 1 is asked for in every case, so a refused request must neither end up on it nor
    // leave an earlier frame due.
    PaintDueFlameFrame(TextureAt(1)->Texture.get());
    EXPECT_EQ(device_.Calls.size(), c.copied ? 1u : 0u);
    if (!c.copied) continue;
    EXPECT_EQ(device_.Calls[0], "FillTexture #1 32x32");
    const Bitmap frame = FlameFramePicture(41 - c.countdown);
    for (const int32_t k : {0, 13, 31}) {
      EXPECT_EQ(Rgb(Surface(), k, 31 - k), Rgb(frame, k, 31 - k));
    }
  }

  device_.FailOperation = "FillTexture";
  QueueFlameFrame(1, flame, 20);
  // The device's error code comes back to the caller unchanged.
  EXPECT_EQ(PaintDueFlameFrame(TextureAt(1)->Texture.get()), device_.FailResult);
}

}  // namespace
}  // namespace vnr5
