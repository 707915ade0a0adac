/*
 * Builds small model files in memory, stores them in a temporary folder and checks what
 * Body::LoadFromFile and LoadShapeTemplate make of them. Most tests change a TestModel, have
 * ModelFileBytes turn it into bytes, write these under a relative name and load them back, so the
 * fixture has to make its folder current first. The name, the labels, the first texture and the
 * stored placement of a model decide the kind, scale, mounts and radius that are compared. Damaged
 * files have to be refused with an error that starts with the file name, without touching the
 * body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "effects/smoke.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/textures.h"
#include "shell/program_state.h"
#include "support/current_folder.h"
#include "support/model_writer.h"
#include "support/temp_folder.h"
#include "support/vec_near.h"
#include "world/body.h"
#include "world/model_templates.h"
#include "world/particle_counts.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::ElementOver;
using testing::ExpectVecNear;
using testing::ModelFileBytes;
using testing::TempFolder;
using testing::TestElement;
using testing::TestModel;
using testing::UnitTriangle;

// Runs inside a data folder of its own, with a device that accepts every texture.
class ModelFile : public ::testing::Test {
 protected:
  // The folder is current before the body runs, because members are built first. The device is set
  // after the reset, so that the reset cannot undo it.
  ModelFile() : inside_(folder_.File("")) {
    ResetProgramState();
    Graphics.Device = &device_;
  }
  // Runs while device_ still exists: members are destroyed only after the destructor's body.
  ~ModelFile() override { ResetProgramState(); }

  // Returns the bare file name, which opens because the fixture's folder is the current one. Each
  // call with the default name replaces the model written before.
  std::string Write(const TestModel& model, const std::string& file = "MODEL.DES") {
    folder_.Write(file, ModelFileBytes(model));
    return file;
  }

  // Loads a model written from `model`; fails the test when it does not load.
  Body Load(const TestModel& model) {
    Body body;
    std::string error;
    // EXPECT_TRUE does not stop the test, so after a failed load the caller goes on with the body
    // as it is.
    EXPECT_TRUE(body.LoadFromFile(Write(model), &error)) << error;
    return body;
  }

  // The default is one triangle because a model without elements is refused.
  static TestModel Named(const std::string& name,
                         std::vector<TestElement> elements = {UnitTriangle()}) {
    TestModel model;
    model.Name = name;
    model.Elements = std::move(elements);
    return model;
  }

  // inside_ is built from folder_, so folder_ has to be declared first; destruction runs the other
  // way round.
  TempFolder folder_;
  CurrentFolder inside_;
  NullGfxDevice device_;
};

TEST_F(ModelFile, TheNameDecidesTheKindAndItsSetUp) {
  struct Case {
    const char* name;
    int32_t kind;
    double scale;
    int32_t lifeSpan;
    bool flyer, launched, gun, exhaust, flame;
  };
  // Names that fit several kinds show which wins: "SHIP R2" and "TEXAM ROCKET" are rockets, and
  // "SHIP TEXAM" is a fire, not a ship. Case matters, as "ship" gives a plain body.
  const Case cases[] = {
      {"SHIP2", kKindShip, 0.3, 0, true, true, true, true, false},
      {"SHIP R2", kKindRocket, 1.0, 0, true, false, false, true, false},
      {"TEXAM ROCKET", kKindRocket, 1.0, 0, true, false, false, true, false},
      {"SHIP TEXAM", kKindFire, 2.0, 40, false, true, false, false, true},
      {"ship", kKindPlain, 0.1, 0, false, true, false, true, false},
      {"CUBE128", kKindPlain, 0.1, 0, false, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Body body = Load(Named(c.name));
    EXPECT_EQ(body.Kind, c.kind);
    EXPECT_EQ(body.Name, c.name);
    EXPECT_EQ(body.Scale, c.scale);
    EXPECT_EQ(body.MaxSpeed, 100);
    EXPECT_EQ(body.LifeSpan, c.lifeSpan);
    EXPECT_EQ(body.Flyer, c.flyer);
    EXPECT_EQ(body.Launched, c.launched);
    EXPECT_EQ(body.Gun != nullptr, c.gun);
    EXPECT_EQ(body.Exhaust != nullptr, c.exhaust);
    EXPECT_EQ(body.Flame.has_value(), c.flame);
    EXPECT_EQ(body.Index, -1);
    EXPECT_EQ(body.Health, 100);
    EXPECT_EQ(body.Position, Vec3());
    EXPECT_EQ(body.Orientation, MatIdentity());
  }
}

// Only the label of the last element counts: with "ROCKET" on the first alone the scale stays 0.1.
// It is enough that the label contains the word, and the resulting 0.08 also replaces the 1.0 that
// a rocket's name gives.
TEST_F(ModelFile, TheLastLabelHoldingRocketShrinksTheModel) {
  TestElement first = UnitTriangle();
  TestElement last = UnitTriangle();
  first.Label2 = "ROCKET";
  EXPECT_EQ(Load(Named("CUBE", {first, last})).Scale, 0.1);
  last.Label2 = "ROCKET body";
  EXPECT_EQ(Load(Named("CUBE", {first, last})).Scale, 0.08);
  EXPECT_EQ(Load(Named("R2BODY", {last})).Scale, 0.08);
  // The fire scale wins over the label.
  EXPECT_EQ(Load(Named("TEXAM2", {last})).Scale, 2.0);
}

TEST_F(ModelFile, MountCodesComeFromTheFirstTextureAndTheName) {
  folder_.WriteText("cross.vpe", "drawing");
  struct Case {
    const char* name;
    const char* textures;
    int32_t code;
    Vec3 mount1;
  };
  // A rocket gets kMounts2109 even with the cross texture, yet its mounts stay at zero. SHIP2109_1
  // has a code of its own but shares its first mount with the cross.
  const Case cases[] = {
      {"SHIP2", "", kMountsDefault, {35, 0, 0}},
      {"SHIP2", "cross.vpe", kMountsCross, {40, 0, -20}},
      {"SHIP2", "crossed.vpe", kMountsDefault, {35, 0, 0}},  // missing: the name is blanked
      {"SHIP2109_1", "", kMounts2109, {40, 0, -20}},
      {"R2BODY", "cross.vpe", kMounts2109, {0, 0, 0}},  // a rocket: no mounts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.textures);
    TestElement element = UnitTriangle();
    element.TexSlots.resize(1);
    element.TextureNames = c.textures;
    const Body body = Load(Named(c.name, {element}));
    EXPECT_EQ(body.ModelCode, c.code);
    EXPECT_EQ(body.Mounts[0], c.mount1);
    // The second mount mirrors the first across x = 0, and the third repeats the first: {35, 0, 0}
    // gives {-35, 0, 0} and then {35, 0, 0}.
    EXPECT_EQ(body.Mounts[1], (Vec3{-c.mount1.x, c.mount1.y, c.mount1.z}));
    EXPECT_EQ(body.Mounts[2], c.mount1);
  }
}

TEST_F(ModelFile, TheRadiusIsTheLastStoredScaleOrTheBoxFromTheOrigin) {
  // Placed by s, then scaled by the plain body's 0.1.
  TestElement near = ElementOver({{0, 0, 0}, {10, 0, 0}, {0, 20, 0}});
  // Lies away from the origin, so a radius measured from the element's own middle would come out
  // far too small.
  TestElement far = ElementOver({{100, 100, 100}, {101, 100, 100}, {100, 102, 100}});
  struct Case {
    const char* what;
    std::vector<std::pair<TestElement, double>> elements;
    double radius;
  };
  // A last scale of 7 is itself the radius, while 4 and 1 fall back to the distance from the
  // origin to the far corner of the box. For near at 4 the corner is 10 x 4 x 0.1 = 4 by 20 x 4 x
  // 0.1 = 8, so the radius is about 8.94, more than the 8 of the farthest vertex. The box covers
  // all elements: far at 7 reaches 101 x 7 x 0.1 = 70.7 although near comes last.
  const Case cases[] = {
      {"stored 7", {{near, 7}}, 7},
      {"stored 7 after a small one", {{near, 1}, {far, 7}}, 7},
      {"stored 4: the box", {{near, 4}}, std::sqrt(4.0 * 4 + 8 * 8)},
      {"only the last counts",
       {{far, 7}, {near, 4}},
       std::sqrt(70.7 * 70.7 + 71.4 * 71.4 + 70 * 70)},
      {"far from the origin", {{far, 1}}, std::sqrt(10.1 * 10.1 + 10.2 * 10.2 + 10.0 * 10.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestModel model = Named("CUBE", {});
    // The binding is a copy, since the table is const and the scale is filled in here.
    for (auto [element, s] : c.elements) {
      element.UniformScale = s;
      model.Elements.push_back(element);
    }
    EXPECT_NEAR(Load(model).Radius, c.radius, 1e-3);
  }
}

TEST_F(ModelFile, RotationsAreStoredInRadians) {
  // Half a turn about y takes (1, 2, 3) to (-1, 2, -3), and the plain scale of 0.1 makes that
  // (-0.1, 0.2, -0.3). Read as degrees, 3.14 would hardly move the vertex.
  TestElement element = ElementOver({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
  element.Rotation = {0, 3.1415927f, 0};
  const Body body = Load(Named("CUBE", {element}));
  ExpectVecNear(body.Elements[0].ModelPos.At(0), {-0.1f, 0.2f, -0.3f});
  // World and model positions agree because a loaded body sits at the origin with the identity
  // orientation.
  EXPECT_EQ(body.Elements[0].Vertices[0].WorldPos, body.Elements[0].ModelPos.At(0));
}

TEST_F(ModelFile, ALoadedBodyIsReadyToFly) {
  const Body body = Load(Named("SHIP2", {UnitTriangle(), UnitTriangle()}));
  EXPECT_EQ(body.ForwardBase, (Vec3{0, 0, 1}));
  EXPECT_EQ(body.Forward, (Vec3{0, 0, 1}));
  EXPECT_EQ(body.Up, (Vec3{0, 1, 0}));
  EXPECT_EQ(body.Left, (Vec3{-1, 0, 0}));
  EXPECT_EQ(body.Velocity, Vec3());
  EXPECT_EQ(body.Speed, 0);
  for (const auto& element : body.Elements) {
    // Loading also fills the device data: three vertices and one face for each triangle.
    EXPECT_EQ(element.VertexDataSize(), 3 * kDeviceVertexBytes);
    EXPECT_EQ(element.IndexDataSize(), kDeviceFaceBytes);
  }
  ASSERT_NE(body.Gun, nullptr);
  EXPECT_EQ(body.Gun->Capacity, EmitterParticles.Gun);
  // The spread follows the ship's scale of 0.3, which makes it 13.5.
  EXPECT_DOUBLE_EQ(body.Exhaust->Spread, 45 * 0.3);
}

TEST_F(ModelFile, TheFireSquareIsBlendedAndMirrored) {
  TestElement square = UnitTriangle();
  square.Groups = {{0, 1, 0x00336699}};
  TestElement other = square;
  const Body body = Load(Named("TEXAM2", {square, other}));
  // Only the first group of the first element gets 1 in its top byte; the colour below it stays.
  // The identical second element shows that the others are left alone.
  EXPECT_EQ(body.Elements[0].Groups[0].Color, 0x01336699u);
  EXPECT_EQ(body.Elements[1].Groups[0].Color, 0x00336699u);
  // Forward and left are both reversed against a ship's axes while up stays, which amounts to half
  // a turn about y.
  EXPECT_EQ(body.ForwardBase, (Vec3{0, 0, -1}));
  EXPECT_EQ(body.Forward, (Vec3{0, 0, -1}));
  EXPECT_EQ(body.LeftBase, (Vec3{1, 0, 0}));
  EXPECT_EQ(body.Left, (Vec3{1, 0, 0}));
  EXPECT_EQ(body.Up, (Vec3{0, 1, 0}));
  EXPECT_EQ(body.FlameCountdown, 40);

  // Without a colour group nothing is marked and the model still loads.
  EXPECT_EQ(Load(Named("TEXAM2")).Elements[0].GroupCount(), 0);
}

TEST_F(ModelFile, UnusableFilesAreRefusedAndLeaveTheBodyAsItWas) {
  folder_.WriteText("deck.vpe", "drawing");
  // Both elements name a texture that exists, so a loader that created textures before it had
  // checked the whole file would show up in TextureCount.
  TestElement textured = UnitTriangle();
  textured.TexSlots.resize(1);
  textured.TextureNames = "deck.vpe";
  const TestModel good = Named("SHIP2", {textured, textured});
  const std::size_t goodSize = ModelFileBytes(good).size();

  struct Case {
    const char* what;
    std::function<std::vector<uint8_t>()> bytes;
  };
  // Each call of the returned function changes a fresh copy of the good model. The inner lambda
  // has to copy `change`, a parameter that is gone once `changed` returns.
  const auto changed = [&](std::function<void(TestModel&)> change) {
    return [=] {
      TestModel model = good;
      change(model);
      return ModelFileBytes(model);
    };
  };
  // Keeps the first `keep` bytes; the length field still states the full size, so the file ends
  // too early.
  const auto cut = [&](std::size_t keep) {
    return [=] {
      std::vector<uint8_t> bytes = ModelFileBytes(good);
      bytes.resize(keep);
      return bytes;
    };
  };
  const Case cases[] = {
      {"an empty file", cut(0)},
      {"only part of the length field", cut(3)},
      {"nothing after the length field", cut(4)},
      {"cut inside the name", cut(7)},
      {"cut inside the first element", cut(60)},
      {"cut inside the last placement", cut(goodSize - 20)},
      {"cut inside the last label", cut(goodSize - 3)},
      {"a payload shorter than the model",
       [&] {
         std::vector<uint8_t> bytes = ModelFileBytes(good);
         // The field itself takes 4 bytes, so size - 4 bytes follow it; size - 10 claims 6 fewer
         // than that.
         StoreInt32LE(bytes.data(), static_cast<int32_t>(bytes.size()) - 10);
         return bytes;
       }},
      {"an empty payload", [] { return testing::Envelope({}); }},
      {"a length field beyond any model",
       [] {
         return std::vector<uint8_t>{0x41, 0x54, 0x89, 0};
       }},
      {"no elements", changed([](TestModel& m) { m.Elements.clear(); })},
      {"a negative element count", changed([](TestModel& m) { m.ElementCount = -2; })},
      {"a huge element count", changed([](TestModel& m) { m.ElementCount = 2000000000; })},
      {"one element more than stored", changed([](TestModel& m) { m.ElementCount = 3; })},
      {"a negative vertex count", changed([](TestModel& m) { m.Elements[1].VertexCount = -1; })},
      {"65536 vertices", changed([](TestModel& m) { m.Elements[1].VertexCount = 65536; })},
      {"65536 faces, every one stored", changed([](TestModel& m) {
         // All the faces are really stored and valid, so the refusal has to come from the count,
         // one more than 16 bits can hold, and not from the file running out.
         m.Elements[1].Faces.assign(65536, {1, 2, 3});
       })},
      {"65536 colour groups, every one stored", changed([](TestModel& m) {
         m.Elements[1].Groups.assign(65536, {0, 1, 0});
       })},
      {"1025 elements, every one stored",
       changed([](TestModel& m) { m.Elements.resize(1025, UnitTriangle()); })},
      {"a face outside the vertices", changed([](TestModel& m) {
         // The triangle has three vertices, so 9 points past them.
         m.Elements[1].Faces[0] = {1, 2, 9};
       })},
      {"a group outside the faces", changed([](TestModel& m) {
         // Asks for two faces from the first on, but the triangle has only one.
         m.Elements[0].Groups = {{0, 2, 0}};
       })},
      {"a scale that is not a number",
       changed([](TestModel& m) { m.Elements[1].UniformScale = std::nan(""); })},
      {"a rotation that is infinite", changed([](TestModel& m) {
         m.Elements[0].Rotation.x = std::numeric_limits<float>::infinity();
       })},
      {"a scale that throws the vertices out of reach",
       changed([](TestModel& m) { m.Elements[0].UniformScale = 1e300; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = "BAD.DES";
    folder_.Write(file, c.bytes());
    Body body;
    // A value set beforehand shows that a refused load does not reset the body either.
    body.Team = kTeamEnemy;
    std::string error;
    EXPECT_FALSE(body.LoadFromFile(file, &error));
    // rfind with position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("BAD.DES: ", 0), 0u) << error;
    EXPECT_EQ(body.Kind, 0);
    EXPECT_EQ(body.Team, kTeamEnemy);
    EXPECT_TRUE(body.Elements.empty());
    EXPECT_EQ(body.Exhaust, nullptr);
    EXPECT_EQ(Textures.TextureCount, 0);
  }

  Body body;
  std::string error;
  EXPECT_FALSE(body.LoadFromFile("R2BODY.DES", &error));
  EXPECT_EQ(error, "R2BODY.DES: no such file");
}

TEST_F(ModelFile, TemplatesAreTheFirstElementsOfTheirModels) {
  TestElement cube = ElementOver({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  Write(Named("CUBE128", {cube, UnitTriangle()}), kWreckModelFile);
  Write(Named("TEXAM2", {UnitTriangle()}), kFireModelFile);
  Write(Named("SHIP2", {UnitTriangle()}), "SHIP2.DES");
  // Two bytes do not even fill the length field.
  folder_.Write("BROKEN.DES", {1, 2});

  EXPECT_TRUE(LoadShapeTemplate(kWreckModelFile));
  EXPECT_TRUE(LoadShapeTemplate(kFireModelFile));
  // A model that is neither template still loads without an error.
  EXPECT_TRUE(LoadShapeTemplate("SHIP2.DES"));
  // A missing file is no failure here, unlike in Body::LoadFromFile; only a damaged one is.
  EXPECT_TRUE(LoadShapeTemplate("ABSENT.DES"));
  std::string error;
  EXPECT_FALSE(LoadShapeTemplate("BROKEN.DES", &error));
  EXPECT_FALSE(error.empty());

  // The wreck model holds two triangles, so three vertices mean that only the first was taken.
  ASSERT_EQ(ModelTemplates.WreckTemplate.VertexCount(), 3);
  // Templates keep the scale of their model's kind: 0.1 for the plain cube, and 2 for the fire
  // below.
  ExpectVecNear(ModelTemplates.WreckTemplate.ModelPos.At(0), {0.1f, 0, 0});
  // Unlike the elements of a loaded body, a template carries no device vertices.
  EXPECT_TRUE(ModelTemplates.WreckTemplate.VertexData.empty());
  ASSERT_EQ(ModelTemplates.FireTemplate.VertexCount(), 3);
  ExpectVecNear(ModelTemplates.FireTemplate.ModelPos.At(1), {2, 0, 0});
}

}  // namespace
}  // namespace vnr5
