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
  // Face indices count from 1, so {1, 2, 3} names the three vertices made here. World positions
  // are filled in directly, so an element can be drawn without placing its body first. Vertex 0
  // keeps the position ResizeVertices gives it.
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
    // The tests fill in the body's draw state by hand because no Setup runs on it. Graphics and
    // Textures are globals shared by the whole test program, so both are reset before the
    // recording device is plugged in.
    ResetGraphics();
    ResetTextures();
    Graphics.Device = &device_;
    body_.Colour = 0x00FFFF;
    body_.FillMode = GfxFillMode::Solid;
    body_.ShadeMode = GfxShadeMode::Smooth;
    body_.CullMode = GfxCullMode::Clockwise;
  }
  ~BodyDrawing() override {
    // A destructor's body runs before the members are destroyed, so the global graphics state is
    // reset while device_ still exists.
    ResetGraphics();
    ResetTextures();
  }

  // Two textures in the table, numbered 1 and 2.
  void LoadTwoTextures() {
    for (int32_t k = 0; k < 2; ++k) {
      // Table entries count from 0 and texture numbers from 1: entry 0 is texture 1, which the
      // device reports as "#1".
      TextureEntry& entry = Textures.TextureTable[k];
      entry.Name = "T" + std::to_string(k + 1);
      // A failing ASSERT returns from this helper only; the calling test would carry on with the
      // textures loaded so far.
      ASSERT_EQ(device_.CreateTexture(4, 4, entry.Texture), kGfxOk);
    }
    Textures.TextureCount = 2;
    // Drops the CreateTexture calls, so a test's log starts with its own drawing.
    device_.Calls.clear();
  }

  // The calls that choose what a draw looks like, and the draws.
  std::vector<std::string> DrawState() const {
    std::vector<std::string> found;
    for (const auto& call : device_.Calls) {
      // The space after "SetTexture" matters. Without it "SetTextureWrap U" would match two
      // prefixes and, as the inner loop does not stop at a match, be listed twice. "Draw" has no
      // space because it stands for both DrawIndexedTriangles and DrawLines.
      for (const char* prefix : {"SetMaterial", "SetTexture ", "SetFillMode", "SetShadeMode",
                                 "SetCullMode", "SetTextureWrap", "SetBlending", "SetSourceBlend",
                                 "SetDestinationBlend", "SetDepthTest", "Draw"}) {
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
      }
    }
    return found;
  }

  RecordingGfxDevice device_;
  Body body_;
};

TEST_F(BodyDrawing, APlainElementUploadsItsBuffersAndDrawsInTheBodyColour) {
  // The sizes follow from the element: 3 vertices of 32 bytes make 96, and 2 faces of 3 two-byte
  // indices make 12. With no groups, a single draw covers both faces from index 0 and the body's
  // colour becomes the material.
  body_.Elements.push_back(Triangles("HULL", 2));
  EXPECT_EQ(body_.Draw(), kGfxOk);
  const std::vector<std::string> expected = {
      "CreateVertexBuffer 96 B1", "FillBuffer B1 96",  "CreateIndexBuffer 12 B2",
      "FillBuffer B2 12",         "SetIndexBuffer B2", "SetVertexBuffer B1",
  };
  // Must stop the test if the log is short, since begin() + 6 below would otherwise run past its
  // end.
  ASSERT_GE(device_.Calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(device_.Calls.begin(), device_.Calls.begin() + 6), expected);
  EXPECT_EQ(DrawState(), (std::vector<std::string>{
                             "SetTexture none",
                             "SetFillMode Solid",
                             "SetShadeMode Smooth",
                             "SetCullMode Clockwise",
                             // Red from bits 16..23: 0x00FFFF is green and blue in 3D.
                             "SetMaterial diffuse (0,1,1,0) ambient (0,1,1,0) emissive (0,0,0,0)",
                             "DrawIndexedTriangles 3 0 2",
                         }));
}

TEST_F(BodyDrawing, ThreeSlotsAndTwoGroupsGiveADrawPerGroup) {
  LoadTwoTextures();
  ShapeElement element = Triangles("PANEL", 5);
  // A group holds its first face, its face count and its colour. The first draw therefore starts
  // at index 1 x 3 = 3 and the second at 3 x 3 = 9, each with two triangles. Face 0 belongs to no
  // group and is not drawn. The group colours replace the body's colour here.
  element.Groups = {{1, 2, 0x00FF00}, {3, 2, 0x0000FF}};
  // The last two numbers of a slot are its wrapping and its texture number. Group 1 takes slot 1
  // and group 2 takes slot 2, so texture 2 is chosen before texture 1; the third slot goes unused
  // with two groups.
  element.TexSlots = {{0, kWrapU, 2}, {0, kWrapNone, 1}, {0, 0, 0}};
  body_.Elements.push_back(element);
  body_.Draw();
  const std::vector<std::string> expected = {
      "SetTexture none",
      "SetFillMode Solid",
      "SetShadeMode Smooth",
      "SetCullMode Clockwise",
      "SetMaterial diffuse (0,1,0,0) ambient (0,1,0,0) emissive (0,0,0,0)",
      "SetTextureWrap U",
      "SetTexture #2",
      "DrawIndexedTriangles 3 3 2",
      "SetDepthTest on",
      "SetBlending off",
      "SetMaterial diffuse (0,0,1,0) ambient (0,0,1,0) emissive (0,0,0,0)",
      "SetTextureWrap None",
      "SetTexture #1",
      "DrawIndexedTriangles 3 9 2",
      "SetDepthTest on",
      "SetBlending off",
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
    // Each case records the same draw text, so an old log would let the search below find an
    // earlier case's draw.
    device_.Calls.clear();
    Body body;
    ShapeElement element = Triangles(c.name, 1);
    // The top byte of the colour is the blend byte: 0x40 in the CANOPY case, 0 in the others.
    element.Groups = {{0, 1, c.color}};
    element.TexSlots = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    body.Elements.push_back(element);
    body.Draw();
    const std::vector<std::string> blending = {"SetBlending on", "SetSourceBlend SourceAlpha",
                                               "SetDestinationBlend DestinationAlpha",
                                               "SetDepthTest off"};
    const auto draw =
        std::find(device_.Calls.begin(), device_.Calls.end(), "DrawIndexedTriangles 3 0 1");
    // Reaching past end() or dereferencing it would be undefined, so the test stops here if the
    // draw is missing.
    ASSERT_NE(draw, device_.Calls.end());
    // The four blend states come right before the draw, and the depth test returns after it.
    const std::vector<std::string> beforeDraw(draw - 4, draw);
    // One comparison serves both outcomes: a see-through group must have exactly these four calls
    // before its draw, an opaque one must not. The two restoring calls below are expected in
    // either case.
    EXPECT_EQ(beforeDraw == blending, c.blended);
    EXPECT_EQ(*(draw + 1), "SetDepthTest on");
    EXPECT_EQ(*(draw + 2), "SetBlending off");
  }
}

TEST_F(BodyDrawing, TexturedElementsKeepTheTextureAnEarlierDrawChose) {
  LoadTwoTextures();
  // Slot 1 names texture 2; the next element names none in range, so texture 2 stays chosen.
  ShapeElement first = Triangles("A", 1);
  first.Groups = {{0, 1, 0}};
  // With this as the element's only slot, kWrapUWhenSingle turns U wrapping on, which gives the
  // one SetTextureWrap call expected below.
  first.TexSlots = {{0, kWrapUWhenSingle, 2}};
  ShapeElement second = Triangles("B", 1);
  second.Groups = {{0, 1, 0}};
  // Texture 9 lies beyond the two loaded, and wrapping 7 leads to no SetTextureWrap call. The
  // element still starts with "SetTexture none", after which texture 2 is set again from what the
  // first element left behind.
  second.TexSlots = {{0, 7, 9}, {0, 0, 0}};
  body_.Elements = {first, second};
  body_.Draw();
  EXPECT_EQ(device_.CallsStartingWith("SetTexture "),
            (std::vector<std::string>{"SetTexture none", "SetTexture #2", "SetTexture none",
                                      "SetTexture #2"}));
  EXPECT_EQ(device_.CallsStartingWith("SetTextureWrap"),
            std::vector<std::string>{"SetTextureWrap U"});
  EXPECT_EQ(device_.CallsStartingWith("SetMaterial"),
            (std::vector<std::string>(2,
                                      "SetMaterial diffuse (0,0,0,0) ambient (0,0,0,0) "
                                      "emissive (0,0,0,0)")));
}

// An element the view cannot show uploads and draws nothing, yet chooses its texture and wrapping
// as its draw would have: the next element draws with them.
TEST_F(BodyDrawing, AnElementOutOfViewIsNotDrawnButStillChoosesItsTexture) {
  LoadTwoTextures();
  // The camera stands 10 units before the origin with a field of view of 0.5 radians, so at the
  // origin it sees about 10 x tan(0.25) = 2.6 units to each side. The second triangle, at x 0 to
  // 1, is in view.
  Graphics.CurrentVolume =
      ViewVolume(LookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}), PerspectiveFovLH(0.5, 1, 0.1, 1000));
  ShapeElement first = Triangles("A", 1);
  first.Groups = {{0, 1, 0}};
  first.TexSlots = {{0, kWrapUWhenSingle, 2}};
  // Moves the whole triangle far to the side. One vertex left in view could be enough to have the
  // element drawn.
  for (auto& vertex : first.Vertices) vertex.WorldPos.x -= 1000;
  ShapeElement second = Triangles("B", 1);
  second.Groups = {{0, 1, 0}};
  second.TexSlots = {{0, 7, 9}, {0, 0, 0}};
  body_.Elements = {first, second};
  body_.Draw();
  // A single vertex buffer shows that the hidden element skips its upload as well as its draw. The
  // texture calls below are the same as when both elements are drawn.
  EXPECT_EQ(device_.CallsStartingWith("CreateVertexBuffer").size(), 1u);
  EXPECT_EQ(device_.CallsStartingWith("DrawIndexedTriangles"),
            std::vector<std::string>{"DrawIndexedTriangles 3 0 1"});
  EXPECT_EQ(device_.CallsStartingWith("SetTexture "),
            (std::vector<std::string>{"SetTexture none", "SetTexture #2", "SetTexture none",
                                      "SetTexture #2"}));
  EXPECT_EQ(device_.CallsStartingWith("SetTextureWrap"),
            std::vector<std::string>{"SetTextureWrap U"});
}

TEST_F(BodyDrawing, ParticlesDrawAsLinesOnlyOnceEmitted) {
  body_.Elements.push_back(Triangles("HULL", 1));
  body_.Exhaust = std::make_unique<Smoke>();
  body_.Exhaust->Init(4, kSmokeShipEngine, 1, 0);
  body_.Gun = std::make_unique<Smoke>();
  body_.Gun->Init(3, kSmokeGun, 1, 0);
  // ActiveCount decides whether particles are drawn: the exhaust was only initialised and gives no
  // DrawLines, while the gun draws all three slots although just slot 1 holds a particle.
  body_.Gun->ActiveCount = 3;
  body_.Gun->Slots[1] = Tparticle{};
  body_.Gun->Slots[1]->Prev = {1, 2, 3};
  body_.Gun->Slots[1]->Pos = {4, 5, 6};
  body_.Draw();
  // The engine has emitted nothing yet; the gun draws its three slots as lines.
  EXPECT_EQ(device_.CallsStartingWith("DrawLines"), std::vector<std::string>{"DrawLines 0 3"});
  // Each slot is a line with two ends of 32 bytes, so 3 x 2 x 32 = 192. B1 and B2 went to the
  // hull.
  EXPECT_EQ(device_.CallsStartingWith("CreateVertexBuffer").back(), "CreateVertexBuffer 192 B3");
  float staged[6];
  // Slot 1 starts at byte 1 x 2 x 32 = 64 with the particle's previous position; its present
  // position follows one vertex later, at 96. A position fills the first three floats of a vertex.
  std::memcpy(staged, body_.Gun->VertexData.data() + 64, 3 * sizeof(float));
  std::memcpy(staged + 3, body_.Gun->VertexData.data() + 96, 3 * sizeof(float));
  EXPECT_EQ(std::vector<float>(staged, staged + 6), (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BodyDrawing, AFailingCallEndsTheBodyButNotTheWorld) {
  World.Init();
  for (int32_t k = 0; k < 2; ++k) {
    auto body = std::make_unique<Body>();
    // Two elements per body tell the cases apart: going on after a failure would record four
    // SetIndexBuffer calls, and stopping the whole world would record one.
    body->Elements = {Triangles("A", 1), Triangles("B", 1)};
    World.Add(body);
  }
  device_.FailOperation = "SetIndexBuffer";
  World.Draw();
  // Each body stops at its first element's failing call; the second body still draws.
  EXPECT_EQ(device_.CallsStartingWith("SetIndexBuffer").size(), 2u);
  EXPECT_TRUE(device_.CallsStartingWith("DrawIndexedTriangles").empty());
  World.Done();
}

// Wherever the first failing call comes, in an element, a colour group or the particles, the
// body makes no call after it and hands its result back.
TEST_F(BodyDrawing, TheFirstFailingCallEndsTheBodyWithItsResult) {
  LoadTwoTextures();
  ShapeElement canopy = Triangles("CANOPY", 1);
  canopy.Groups = {{0, 1, 0x40FFFFFF}};
  canopy.TexSlots = {{0, kWrapU, 1}, {0, 0, 0}, {0, 0, 0}};
  // The order and make-up let each listed operation be reached. The hull has no groups and draws
  // in the body colour, the canopy adds wrapping, blending and the depth test, and the gun below
  // adds the lines.
  body_.Elements = {Triangles("HULL", 1), canopy};
  body_.Gun = std::make_unique<Smoke>();
  body_.Gun->Init(2, kSmokeGun, 1, 0);
  body_.Gun->ActiveCount = 2;
  body_.Gun->Slots[0] = Tparticle{};
  device_.FailResult = kGfxOutOfVideoMemory;
  for (const char* operation :
       {"CreateVertexBuffer", "SetIndexBuffer", "SetCullMode", "SetMaterial", "SetTextureWrap",
        "SetBlending", "SetDepthTest", "DrawIndexedTriangles", "DrawLines"}) {
    SCOPED_TRACE(operation);
    device_.Calls.clear();
    device_.FailOperation = operation;
    EXPECT_EQ(body_.Draw(), kGfxOutOfVideoMemory);
    ASSERT_FALSE(device_.Calls.empty());
    // The failing call is itself recorded, so it must be the last one in the log. The added space
    // makes the whole operation name match.
    EXPECT_EQ(device_.Calls.back().rfind(std::string(operation) + " ", 0), 0u)
        << device_.Calls.back();
  }
  device_.FailOperation.clear();
  // The same body draws fully once nothing fails, so none of the nine broken-off draws leaves it
  // unable to draw again.
  EXPECT_EQ(body_.Draw(), kGfxOk);
}

TEST_F(BodyDrawing, AttachedRocketsDrawRightAfterTheirShip) {
  World.Init();
  auto ship = std::make_unique<Body>();
  // The face counts 1, 2 and 3 act as labels in the recorded draws. Drawing rockets after all the
  // listed bodies would give 1, 3, 2.
  ship->Elements = {Triangles("SHIP", 1)};
  ship->Attached[0] = std::make_unique<Body>();
  ship->Attached[0]->Elements = {Triangles("ROCKET", 2)};
  // The rocket is put into its place directly, without AttachRocket, so the count has to be set by
  // hand.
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
