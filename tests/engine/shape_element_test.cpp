/*
 * Follows a ShapeElement from its stored bytes to buffers ready for the device. ReadElement loads
 * and validates it; placing and roughening change the model positions and copy them into WorldPos;
 * FillVertexData and FillIndexData then pack vertices and faces into staging bytes. Those bytes
 * are derived data: reading an element drops them and copying leaves them out. Face indices count
 * from 1 in the element and from 0 in the staging data.
 */
#include "engine/shape_element.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "engine/random.h"
#include "framework/byte_stream.h"
#include "support/model_writer.h"
#include "support/temp_folder.h"
#include "support/vec_near.h"

namespace vnr5 {
namespace {

using testing::ElementFileBytes;
using testing::ElementOver;
using testing::ExpectVecNear;
using testing::TempFolder;
using testing::TestElement;

// Reads the stored element of a file written from `element`, with `bytes` cut from its end.
bool ReadStored(const TestElement& stored, ShapeElement& element, std::string& error,
                std::size_t cut = 0) {
  TempFolder folder;
  std::vector<uint8_t> bytes = ElementFileBytes(stored);
  // The cut must not exceed the file's length, since the unsigned subtraction would wrap to a huge
  // size.
  bytes.resize(bytes.size() - cut);
  // As the model reader loads it: a buffer as large as the file's payload.
  ByteStream stream;
  stream.LoadFileWithin(folder.Write("element.des", bytes), std::numeric_limits<int32_t>::max());
  return ReadElement(element, stream, &error);
}

TEST(ShapeElement, ReadsTheStoredFormFieldByField) {
  TestElement stored = ElementOver({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  stored.Name = "hull";
  // Differs from the model position of the same vertex, so mixing up the two fields would show.
  stored.Vertices[1].WorldPos = {9, 9, 9};
  stored.Vertices[1].Normal = {0, 1, 0};
  stored.Vertices[1].U = 0.25f;
  stored.Vertices[1].V = 0.75f;
  // The indices come back exactly as stored, still counting from 1; FillIndexData does the
  // conversion.
  stored.Faces = {{3, 1, 2}};
  stored.Groups = {{0, 1, 0x80FF8000}};
  stored.TexSlots = {{7, kWrapV, 12}, {0, kWrapUWhenSingle, 0}};
  stored.TextureNames = "a.bmp,b.jpg";

  ShapeElement element;
  // Leftover staging bytes from earlier contents, which the read must discard.
  element.VertexData.assign(8, 1);
  std::string error;
  ASSERT_TRUE(ReadStored(stored, element, error)) << error;
  EXPECT_EQ(element.Name, "hull");
  ASSERT_EQ(element.VertexCount(), 3);
  EXPECT_EQ(element.ModelPos.At(1), (Vec3{4, 5, 6}));
  EXPECT_EQ(element.Vertices[1].WorldPos, (Vec3{9, 9, 9}));
  EXPECT_EQ(element.Vertices[1].Normal, (Vec3{0, 1, 0}));
  EXPECT_EQ(element.Vertices[1].U, 0.25f);
  EXPECT_EQ(element.Vertices[1].V, 0.75f);
  ASSERT_EQ(element.FaceCount(), 1);
  EXPECT_EQ(element.Faces[0].Index, (std::array<int32_t, 3>{3, 1, 2}));
  ASSERT_EQ(element.GroupCount(), 1);
  EXPECT_EQ(element.Groups[0].FaceCount, 1);
  EXPECT_EQ(element.Groups[0].Color, 0x80FF8000u);
  ASSERT_EQ(element.TexSlotCount(), 2);
  EXPECT_EQ(element.TexSlots[0].Spare, 7u);
  EXPECT_EQ(element.TexSlots[0].WrapMode, kWrapV);
  EXPECT_EQ(element.TexSlots[1].WrapMode, kWrapUWhenSingle);
  // Only texture resolution may point a slot into the table.
  EXPECT_EQ(element.TexSlots[0].TextureIndex, 0);
  EXPECT_EQ(element.TextureNames, "a.bmp,b.jpg");
  EXPECT_TRUE(element.VertexData.empty());
}

TEST(ShapeElement, AnElementWithoutArraysStillReadsItsTextureNames) {
  TestElement stored;
  stored.TextureNames = "flame.bmp";
  ShapeElement element;
  std::string error;
  ASSERT_TRUE(ReadStored(stored, element, error)) << error;
  // One sum is enough because no count can be negative.
  EXPECT_EQ(
      element.VertexCount() + element.FaceCount() + element.GroupCount() + element.TexSlotCount(),
      0);
  EXPECT_EQ(element.TextureNames, "flame.bmp");
  const BoundingBox box = ElementBox(element);
  // With no vertices the box stays inverted, its minimum at 2^31 and its maximum at -2^31, so the
  // first real point would replace both.
  EXPECT_EQ(box.Min, (Vec3{2147483648.0f, 2147483648.0f, 2147483648.0f}));
  EXPECT_EQ(box.Max, (Vec3{-2147483648.0f, -2147483648.0f, -2147483648.0f}));
}

TEST(ShapeElement, RefusesElementsTheDrawingCouldNotTrust) {
  const TestElement triangle = testing::UnitTriangle();
  struct Case {
    const char* what;
    std::function<void(TestElement&)> change;
    std::size_t cut;
  };
  // Each case breaks a valid triangle in one way, by a change to the stored element or by a cut
  // from the file's end. 65536 vertices is one above the accepted limit. The lowest group count is
  // written as a subtraction because 2147483648 does not fit an int.
  const Case cases[] = {
      {"negative vertex count", [](TestElement& e) { e.VertexCount = -1; }, 0},
      {"negative face count", [](TestElement& e) { e.FaceCount = -3; }, 0},
      {"negative group count", [](TestElement& e) { e.GroupCount = -2147483647 - 1; }, 0},
      {"negative slot count", [](TestElement& e) { e.TexSlotCount = -1; }, 0},
      {"more vertices than 16-bit indices reach", [](TestElement& e) { e.VertexCount = 65536; }, 0},
      {"counts far beyond the file", [](TestElement& e) { e.FaceCount = 2147483647; }, 0},
      {"one face more than stored", [](TestElement& e) { e.FaceCount = 2; }, 0},
      {"face naming vertex 0",
       [](TestElement& e) {
         // Indices count from 1, so 0 names no vertex.
         e.Faces[0] = {0, 1, 2};
       },
       0},
      {"face naming a vertex past the end",
       [](TestElement& e) {
         // The triangle has three vertices, which makes 4 the first index past the end.
         e.Faces[0] = {1, 2, 4};
       },
       0},
      {"face naming a negative vertex",
       [](TestElement& e) {
         e.Faces[0] = {1, -5, 2};
       },
       0},
      {"group reaching past the faces",
       [](TestElement& e) {
         // Starting at face 1 with one face, the group would end at 2, but the triangle has a
         // single face.
         e.Groups = {{1, 1, 0}};
       },
       0},
      {"file cut inside the vertices", [](TestElement&) {}, 120},
      {"file cut inside the texture names", [](TestElement& e) { e.TextureNames = "hull.bmp"; }, 3},
  };
  for (const auto& c : cases) {
    TestElement stored = triangle;
    c.change(stored);
    ShapeElement element;
    std::string error;
    EXPECT_FALSE(ReadStored(stored, element, error, c.cut)) << c.what;
    // A refusal has to come with a reason.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(ShapeElement, TakesAsManyVerticesAsSixteenBitIndicesReach) {
  std::vector<Vec3> points(kMaxElementVertices, Vec3{1, 1, 1});
  TestElement stored = ElementOver(points);
  stored.Faces = {{1, 2, kMaxElementVertices}};
  ShapeElement element;
  std::string error;
  ASSERT_TRUE(ReadStored(stored, element, error)) << error;
  FillIndexData(element);
  uint16_t last = 0;
  // Byte 4 is where the third 16-bit index starts. The last vertex, 65535 counted from 1, becomes
  // 65534 and still fits.
  std::memcpy(&last, element.IndexData.data() + 4, 2);
  EXPECT_EQ(last, 65534);
}

// Resizing comes first because it creates the vertex that Set then fills. The point goes into the
// model position alone, not into WorldPos.
ShapeElement PointElement(Vec3 p) {
  ShapeElement element;
  ResizeVertices(element, 1);
  element.ModelPos.Set(0, p);
  return element;
}

TEST(ShapeElement, PlacementScalesThenTurnsAboutXThenZThenYThenMoves) {
  struct Case {
    const char* what;
    Vec3 t, r;
    double s;
    Vec3 c, expected;
  };
  // The last case in steps: (1, 2, 3) scaled by 2 and then per axis is (2, 8, 18). The x turn
  // gives (2, 18, -8), the z turn (18, -2, -8), the y turn (8, -2, 18), and the move (18, 18, 48).
  // Another order of turns would end elsewhere.
  const Case cases[] = {
      {"nothing", {}, {}, 1, {1, 1, 1}, {1, 2, 3}},
      {"pitch 90 takes y to z", {}, {90, 0, 0}, 1, {1, 1, 1}, {1, 3, -2}},
      {"x first, then z", {}, {90, 0, 90}, 1, {1, 1, 1}, {3, -1, -2}},
      {"x, z, then y", {}, {90, 90, 90}, 1, {1, 1, 1}, {2, -1, 3}},
      {"yaw 180", {}, {0, 180, 0}, 1, {1, 1, 1}, {-1, 2, -3}},
      {"uniform, then per axis", {}, {}, 2, {1, 2, 3}, {2, 8, 18}},
      {"everything, moved last", {10, 20, 30}, {90, 90, 90}, 2, {1, 2, 3}, {18, 18, 48}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeElement element = PointElement({1, 2, 3});
    PlaceElement(element, c.t, c.r, c.s, c.c);
    ExpectVecNear(element.ModelPos.At(0), c.expected);
    // Placement writes its result to both positions, so drawing data filled afterwards follows the
    // move.
    EXPECT_EQ(element.Vertices[0].WorldPos, element.ModelPos.At(0));
  }
}

TEST(ShapeElement, BoxesOfElementsAlwaysHoldTheOrigin) {
  ShapeElement far = PointElement({12, 5, -3});
  ResizeVertices(far, 2);
  far.ModelPos.Set(1, {20, 7, -1});
  // The box of one element is tight and need not contain the origin.
  const BoundingBox own = ElementBox(far);
  EXPECT_EQ(own.Min, (Vec3{12, 5, -3}));
  EXPECT_EQ(own.Max, (Vec3{20, 7, -1}));
  EXPECT_EQ(own.Size, (Vec3{8, 2, 2}));

  // Merging starts from the origin, so the minimum x and y drop from 12 and 5 to 0 and the maximum
  // z rises from -1 to 0. The empty element adds nothing despite its inverted box.
  const BoundingBox merged = ElementsBox({far, ShapeElement()});
  EXPECT_EQ(merged.Min, (Vec3{0, 0, -3}));
  EXPECT_EQ(merged.Max, (Vec3{20, 7, 0}));
}

TEST(ShapeElement, CopiesAreDeepAndCarryNoStagingData) {
  ShapeElement source = PointElement({1, 2, 3});
  source.Name = "fire";
  source.TexSlots = {{0, kWrapU, 4}};
  source.TextureNames = "flame.bmp";
  // Staging data must exist in the source, or its absence from the copy would prove nothing.
  FillVertexData(source);
  FillIndexData(source);
  ASSERT_FALSE(source.VertexData.empty());

  ShapeElement copy;
  CopyElement(source, copy);
  // Changing the source after the copy shows whether the two share their positions.
  source.ModelPos.Set(0, {9, 9, 9});
  EXPECT_EQ(copy.ModelPos.At(0), (Vec3{1, 2, 3}));
  EXPECT_EQ(copy.Name, "fire");
  EXPECT_EQ(copy.TexSlots[0].TextureIndex, 4);
  EXPECT_EQ(copy.TextureNames, "flame.bmp");
  EXPECT_TRUE(copy.VertexData.empty());
  EXPECT_TRUE(copy.IndexData.empty());
}

TEST(ShapeElement, StagingDataIsInDeviceLayout) {
  ShapeElement element = PointElement({1, 2, 3});
  ResizeVertices(element, 3);
  element.Vertices[0].WorldPos = {4, 5, 6};
  element.Vertices[0].Normal = {0, 0, -1};
  element.Vertices[0].U = 0.5f;
  element.Vertices[0].V = 1;
  element.Faces.resize(2);
  element.Faces[0].Index = {1, 2, 3};
  element.Faces[1].Index = {3, 3, 2};

  FillVertexData(element);
  // A vertex takes 32 bytes, eight floats: position, normal, then U and V.
  ASSERT_EQ(element.VertexDataSize(), 3 * 32);
  float first[8];
  std::memcpy(first, element.VertexData.data(), sizeof first);
  // The position packed is WorldPos, (4, 5, 6), and not the model position (1, 2, 3).
  EXPECT_EQ(std::vector<float>(first, first + 8), (std::vector<float>{4, 5, 6, 0, 0, -1, 0.5f, 1}));

  // The return value counts indices, 2 faces x 3 = 6; at two bytes each they fill 12 bytes.
  EXPECT_EQ(FillIndexData(element), 6);
  ASSERT_EQ(element.IndexDataSize(), 12);
  uint16_t indices[6];
  std::memcpy(indices, element.IndexData.data(), sizeof indices);
  EXPECT_EQ(std::vector<uint16_t>(indices, indices + 6), (std::vector<uint16_t>{0, 1, 2, 2, 2, 1}));
}

TEST(ShapeElement, MaterialsReadRedFromTheThirdByteAndAlphaFromAShiftBy20) {
  const GfxMaterial orange = MaterialFromColor(0x00FF8000);
  EXPECT_FLOAT_EQ(orange.Diffuse.r, 1);
  EXPECT_NEAR(orange.Diffuse.g, 0.50196, 1e-5);
  EXPECT_FLOAT_EQ(orange.Diffuse.b, 0);
  // 0x00FF8000 shifted right by 20 is 0x00F = 15, so the upper half of the red byte shows up in
  // alpha.
  EXPECT_NEAR(orange.Diffuse.a, 15 / 255.0, 1e-7);
  EXPECT_EQ(orange.Ambient, orange.Diffuse);
  EXPECT_EQ(orange.Specular, orange.Diffuse);
  EXPECT_EQ(orange.Emissive, GfxColor());
  EXPECT_EQ(orange.Power, 0);

  const GfxMaterial translucent = MaterialFromColor(0x80000000);
  // 0x80000000 shifted right by 20 is 2048, which gives an alpha of about 8.03; the value is not
  // limited to 1.
  EXPECT_NEAR(translucent.Diffuse.a, 2048 / 255.0, 1e-5);
  EXPECT_EQ(translucent.Diffuse.r, 0);
}

TEST(ShapeElement, RougheningMovesVerticesWithinAFractionOfTheSize) {
  ResetRandom();
  Random.Seed = 1234;
  ShapeElement element = PointElement({0, 0, 0});
  ResizeVertices(element, 2);
  element.ModelPos.Set(1, {3, 4, 0});  // box diagonal 5
  const ShapeElement before = element;
  RoughenElement(element, 0.1);
  bool moved = false;
  for (int i = 0; i < 2; ++i) {
    // The jitter size is at most 0.1 x 5 = 0.5, and an axis moves by at most half of that, 0.25.
    ExpectVecNear(element.ModelPos.At(i), before.ModelPos.At(i), 0.25);
    moved = moved || !(element.ModelPos.At(i) == before.ModelPos.At(i));
    EXPECT_EQ(element.Vertices[i].WorldPos, element.ModelPos.At(i));
  }
  // One moved vertex is enough, as a random draw may leave a coordinate almost where it was.
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace vnr5
