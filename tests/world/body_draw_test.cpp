// The device calls a body makes to draw itself, read from the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "effects/smoke.h"
#include "engine/camera.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/textures.h"
#include "world/body.h"
#include "world/world_list.h"

namespace vnr5 {
namespace {

// An element of `faces` triangles over three vertices.
ShapeElement Triangles(const std::string& name, int32_t faces) {
  ShapeElement element;
  element.Name = name;
  ResizeVertices(element, 3);
  element.Vertices[1].WorldPos = {1, 0, 0};
  element.Vertices[2].WorldPos = {0, 1, 0};
  element.Faces.resize(faces);
  for (auto& face : element.Faces) face.Index = {1, 2, 3};
  return element;
}

class BodyDrawing : public ::testing::Test {
 protected:
  BodyDrawing() {
    ResetGraphics();
    ResetTextures();
    Graphics.Device = &device_;
    Graphics.HardwareVertexProcessing = true;
    body_.Colour = 0x00FFFF;
    body_.FillMode = kFillSolid;
    body_.ShadeMode = kShadeGouraud;
    body_.CullMode = kCullClockwise;
  }
  ~BodyDrawing() override {
    ResetGraphics();
    ResetTextures();
  }

  // Two textures in the table, numbered 1 and 2.
  void LoadTwoTextures() {
    for (int32_t k = 0; k < 2; ++k) {
      TextureEntry& entry = Textures.TextureTable[k];
      entry.Name = "T" + std::to_string(k + 1);
      ASSERT_EQ(device_.CreateTexture(4, 4, entry.Texture), kGfxOk);
    }
    Textures.TextureCount = 2;
    device_.Calls.clear();
  }

  // The calls that choose what a draw looks like, and the draws.
  std::vector<std::string> DrawState() const {
    std::vector<std::string> found;
    for (const auto& call : device_.Calls) {
      for (const char* prefix : {"SetMaterial", "SetTexture", "SetRenderState", "Draw"}) {
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
      }
    }
    return found;
  }

  RecordingGfxDevice device_;
  Body body_;
};

TEST_F(BodyDrawing, APlainElementUploadsItsBuffersAndDrawsInTheBodyColour) {
  body_.Elements.push_back(Triangles("HULL", 2));
  body_.Draw();
  const std::vector<std::string> expected = {
      "CreateVertexBuffer 96 usage 8 pool 0 B1",
      "FillBuffer B1 96",
      "CreateIndexBuffer 12 usage 8 pool 0 B2",
      "FillBuffer B2 12",
      "SetIndices B2",
      "SetStreamSource B1 32",
  };
  ASSERT_GE(device_.Calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(device_.Calls.begin(), device_.Calls.begin() + 6), expected);
  EXPECT_EQ(DrawState(), (std::vector<std::string>{
                             "SetTexture none",
                             "SetRenderState FillMode 3",
                             "SetRenderState ShadeMode 2",
                             "SetRenderState CullMode 2",
                             // Red from bits 16..23: 0x00FFFF is green and blue in 3D.
                             "SetMaterial diffuse (0,1,1,0) ambient (0,1,1,0) emissive (0,0,0,0)",
                             "DrawIndexedTriangles 3 0 2",
                         }));
  EXPECT_EQ(Graphics.DxResult, kGfxOk);
}

TEST_F(BodyDrawing, SoftwareVertexProcessingTakesSystemMemoryBuffers) {
  Graphics.HardwareVertexProcessing = false;
  body_.Elements.push_back(Triangles("HULL", 1));
  body_.Draw();
  EXPECT_EQ(device_.CallsStartingWith("CreateVertexBuffer"),
            std::vector<std::string>{"CreateVertexBuffer 96 usage 16 pool 2 B1"});
}

TEST_F(BodyDrawing, ThreeSlotsAndTwoGroupsGiveADrawPerGroup) {
  LoadTwoTextures();
  ShapeElement element = Triangles("PANEL", 5);
  element.Groups = {{1, 2, 0x00FF00}, {3, 2, 0x0000FF}};
  element.TexSlots = {{0, kWrapU, 2}, {0, kWrapNone, 1}, {0, 0, 0}};
  body_.Elements.push_back(element);
  body_.Draw();
  const std::vector<std::string> expected = {
      "SetTexture none",
      "SetRenderState FillMode 3",
      "SetRenderState ShadeMode 2",
      "SetRenderState CullMode 2",
      "SetMaterial diffuse (0,1,0,0) ambient (0,1,0,0) emissive (0,0,0,0)",
      "SetRenderState Wrap0 1",
      "SetTexture #2",
      "DrawIndexedTriangles 3 3 2",
      "SetRenderState ZEnable 1",
      "SetRenderState AlphaBlendEnable 0",
      "SetMaterial diffuse (0,0,1,0) ambient (0,0,1,0) emissive (0,0,0,0)",
      "SetRenderState Wrap0 0",
      "SetTexture #1",
      "DrawIndexedTriangles 3 9 2",
      "SetRenderState ZEnable 1",
      "SetRenderState AlphaBlendEnable 0",
  };
  EXPECT_EQ(DrawState(), expected);
}

TEST_F(BodyDrawing, TranslucentGroupsBlendWithoutTheDepthTest) {
  struct Case {
    const char* name;
    uint32_t color;
    bool blended;
  };
  const Case cases[] = {
      {"TEXAM2", 0x00FFFFFF, true},   // the name alone makes it see-through
      {"CANOPY", 0x40FFFFFF, true},   // a blend byte in the group colour
      {"HULL", 0x00FFFFFF, false},    // neither
      {"texam2", 0x00FFFFFF, false},  // the name test minds case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device_.Calls.clear();
    Body body;
    ShapeElement element = Triangles(c.name, 1);
    element.Groups = {{0, 1, c.color}};
    element.TexSlots = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    body.Elements.push_back(element);
    body.Draw();
    const std::vector<std::string> blending = {
        "SetRenderState AlphaBlendEnable 1", "SetRenderState SrcBlend 5",
        "SetRenderState DestBlend 7", "SetRenderState ZEnable 0"};
    const auto states = device_.CallsStartingWith("SetRenderState");
    const auto draw =
        std::find(device_.Calls.begin(), device_.Calls.end(), "DrawIndexedTriangles 3 0 1");
    ASSERT_NE(draw, device_.Calls.end());
    // The four blend states come right before the draw, and the depth test returns after it.
    const std::vector<std::string> beforeDraw(draw - 4, draw);
    EXPECT_EQ(beforeDraw == blending, c.blended);
    EXPECT_EQ(*(draw + 1), "SetRenderState ZEnable 1");
    EXPECT_EQ(*(draw + 2), "SetRenderState AlphaBlendEnable 0");
  }
}

TEST_F(BodyDrawing, TexturedElementsKeepTheTextureAnEarlierDrawChose) {
  LoadTwoTextures();
  // Slot 1 names texture 2; the next element names none in range, so texture 2 stays chosen.
  ShapeElement first = Triangles("A", 1);
  first.Groups = {{0, 1, 0}};
  first.TexSlots = {{0, kWrapUWhenSingle, 2}};
  ShapeElement second = Triangles("B", 1);
  second.Groups = {{0, 1, 0}};
  second.TexSlots = {{0, 7, 9}, {0, 0, 0}};
  body_.Elements = {first, second};
  body_.Draw();
  EXPECT_EQ(device_.CallsStartingWith("SetTexture"),
            (std::vector<std::string>{"SetTexture none", "SetTexture #2", "SetTexture none",
                                      "SetTexture #2"}));
  EXPECT_EQ(device_.CallsStartingWith("SetRenderState Wrap0"),
            std::vector<std::string>{"SetRenderState Wrap0 1"});
  EXPECT_EQ(device_.CallsStartingWith("SetMaterial"),
            (std::vector<std::string>(2,
                                      "SetMaterial diffuse (0,0,0,0) ambient (0,0,0,0) "
                                      "emissive (0,0,0,0)")));
}

// An element the view cannot show uploads and draws nothing, yet chooses its texture and wrapping
// as its draw would have: the next element draws with them.
TEST_F(BodyDrawing, AnElementOutOfViewIsNotDrawnButStillChoosesItsTexture) {
  LoadTwoTextures();
  Graphics.CurrentVolume =
      ViewVolume(LookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}), PerspectiveFovLH(0.5, 1, 0.1, 1000));
  ShapeElement first = Triangles("A", 1);
  first.Groups = {{0, 1, 0}};
  first.TexSlots = {{0, kWrapUWhenSingle, 2}};
  for (auto& vertex : first.Vertices) vertex.WorldPos.x -= 1000;
  ShapeElement second = Triangles("B", 1);
  second.Groups = {{0, 1, 0}};
  second.TexSlots = {{0, 7, 9}, {0, 0, 0}};
  body_.Elements = {first, second};
  body_.Draw();
  EXPECT_EQ(device_.CallsStartingWith("CreateVertexBuffer").size(), 1u);
  EXPECT_EQ(device_.CallsStartingWith("DrawIndexedTriangles"),
            std::vector<std::string>{"DrawIndexedTriangles 3 0 1"});
  EXPECT_EQ(device_.CallsStartingWith("SetTexture"),
            (std::vector<std::string>{"SetTexture none", "SetTexture #2", "SetTexture none",
                                      "SetTexture #2"}));
  EXPECT_EQ(device_.CallsStartingWith("SetRenderState Wrap0"),
            std::vector<std::string>{"SetRenderState Wrap0 1"});
}

TEST_F(BodyDrawing, ParticlesDrawAsLinesOnlyOnceEmitted) {
  body_.Elements.push_back(Triangles("HULL", 1));
  body_.Exhaust = std::make_unique<Smoke>();
  body_.Exhaust->Init(4, kSmokeShipEngine, 1, 0);
  body_.Gun = std::make_unique<Smoke>();
  body_.Gun->Init(3, kSmokeGun, 1, 0);
  body_.Gun->ActiveCount = 3;
  body_.Gun->Slots[1] = Tparticle{};
  body_.Gun->Slots[1]->Prev = {1, 2, 3};
  body_.Gun->Slots[1]->Pos = {4, 5, 6};
  body_.Draw();
  // The engine has emitted nothing yet; the gun draws its three slots as lines.
  EXPECT_EQ(device_.CallsStartingWith("DrawLines"), std::vector<std::string>{"DrawLines 0 3"});
  EXPECT_EQ(device_.CallsStartingWith("CreateVertexBuffer").back(),
            "CreateVertexBuffer 192 usage 8 pool 0 B3");
  float staged[6];
  std::memcpy(staged, body_.Gun->VertexData.data() + 64, 3 * sizeof(float));
  std::memcpy(staged + 3, body_.Gun->VertexData.data() + 96, 3 * sizeof(float));
  EXPECT_EQ(std::vector<float>(staged, staged + 6), (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BodyDrawing, AFailingCallEndsTheBodyButNotTheWorld) {
  World.Init();
  for (int32_t k = 0; k < 2; ++k) {
    auto body = std::make_unique<Body>();
    body->Elements = {Triangles("A", 1), Triangles("B", 1)};
    World.Add(body);
  }
  device_.FailOperation = "SetIndices";
  World.Draw();
  // Each body stops at its first element's failing call; the second body still draws.
  EXPECT_EQ(device_.CallsStartingWith("SetIndices").size(), 2u);
  EXPECT_TRUE(device_.CallsStartingWith("DrawIndexedTriangles").empty());
  EXPECT_EQ(Graphics.DxResult, kGfxInvalidCall);
  World.Done();
}

TEST_F(BodyDrawing, AttachedRocketsDrawRightAfterTheirShip) {
  World.Init();
  auto ship = std::make_unique<Body>();
  ship->Elements = {Triangles("SHIP", 1)};
  ship->Attached[0] = std::make_unique<Body>();
  ship->Attached[0]->Elements = {Triangles("ROCKET", 2)};
  ship->AttachedCount = 1;
  World.Add(ship);
  auto other = std::make_unique<Body>();
  other->Elements = {Triangles("OTHER", 3)};
  World.Add(other);
  World.Draw();
  EXPECT_EQ(device_.CallsStartingWith("DrawIndexedTriangles"),
            (std::vector<std::string>{"DrawIndexedTriangles 3 0 1", "DrawIndexedTriangles 3 0 2",
                                      "DrawIndexedTriangles 3 0 3"}));
  World.Done();
}

}  // namespace
}  // namespace vnr5
