// The generator's model writer against the stored layout: a model built here is encoded, read
// back by the test reader and compared field by field; what the format cannot hold is refused.
#include "model_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "placement.h"
#include "tools/stored_model.h"

namespace vnr5::data {
namespace {

using testing::ParseModel;
using testing::ReadModel;

// Encodes models in memory, parses the bytes back and compares the result with what went in.
// Fixture is the common starting point: one test compares its fields one by one, another spoils a
// fresh copy for each case and expects EncodeModel to throw. An empty model pins down the envelope
// byte by byte. The placement test sends designed points through MakeEntry, EncodeModel and
// ParseModel, then through PlacedPositions to see them return. The tests share no changing state,
// so their order does not matter.
ModelFile Fixture() {
  StoredElement textured;
  textured.Name = "hull";
  textured.Vertices = {{{1, 2, 3}, {0, 0, 1}, 0.25f, 0.5f},
                       {{-1, 0.5f, 3}, {0, 1, 0}, 1, 0},
                       {{0, -4, 9}, {1, 0, 0}, 0, 1},
                       {{7, 7, 7}, {0, 0, -1}, 0.5f, 0.5f}};
  // Face indices count from 1, so four vertices allow 1 to 4 and the second face reaches the last
  // one. An index of 0 or 5 is refused below.
  textured.Faces = {{{1, 2, 3}, {0, 0, -1}}, {{2, 4, 3}, {0, 1, 0}}};
  // FirstFace counts from 0, unlike the vertex indices: {1, 1} covers just the second of the two
  // faces. The first colour has its top bit set, so it also shows that the reader's way through a
  // signed number keeps all 32 bits.
  textured.Groups = {{0, 1, 0x80123456}, {1, 1, 0x00FFFFFF}};
  textured.TexSlots = {{3}, {1}, {2}};
  textured.TextureNames = "plates.bmp,mark.gif";
  StoredElement empty;
  Placement turned;
  turned.Translation = {1, -2, 3};
  turned.Rotation = {0.5f, -0.25f, 3.1415927f};
  turned.AxisScale = {2, 1, 0.5f};
  turned.Scale = 7.25;
  Placement small;
  // 0.001 has no exact binary form, yet the test compares it with EXPECT_EQ: the ten-byte extended
  // number in the file holds a double without loss.
  small.Scale = 0.001;
  return {"SHIP TEST", {{textured, turned, "first", "second"}, {empty, small, "", "ROCKET"}}};
}

TEST(ModelFormat, RoundTripKeepsEveryField) {
  const ModelFile model = Fixture();
  const std::vector<uint8_t> bytes = EncodeModel(model);
  const ReadModel read = ParseModel(bytes);
  ASSERT_EQ(read.Name, model.Name);
  ASSERT_EQ(read.Elements.size(), 2u);

  const auto& written = model.Entries[0];
  const auto& e = read.Elements[0];
  EXPECT_EQ(e.Leading, 0);
  EXPECT_EQ(e.Name, "hull");
  EXPECT_EQ(e.UnusedText, "");
  ASSERT_EQ(e.Vertices.size(), 4u);
  for (std::size_t i = 0; i < e.Vertices.size(); ++i) {
    EXPECT_EQ(e.Vertices[i].Pos, written.Element.Vertices[i].Pos);
    // The writer stores the position twice, so the second copy must equal the first before any
    // placement.
    EXPECT_EQ(e.Vertices[i].WorldPos, written.Element.Vertices[i].Pos);
    EXPECT_EQ(e.Vertices[i].Normal, written.Element.Vertices[i].Normal);
    EXPECT_EQ(e.Vertices[i].U, written.Element.Vertices[i].U);
    EXPECT_EQ(e.Vertices[i].V, written.Element.Vertices[i].V);
  }
  ASSERT_EQ(e.Faces.size(), 2u);
  EXPECT_EQ(e.Faces[1].Index, (std::array<int32_t, 3>{2, 4, 3}));
  EXPECT_EQ(e.Faces[1].Normal, (Vec3{0, 1, 0}));
  EXPECT_EQ(e.Faces[1].Rest, std::vector<uint8_t>(28, 0));
  ASSERT_EQ(e.Groups.size(), 2u);
  EXPECT_EQ(e.Groups[0].Color, 0x80123456u);
  EXPECT_EQ(e.Groups[1].FirstFace, 1);
  EXPECT_EQ(e.Groups[1].FaceCount, 1);
  // The reader ORs both unused 16-bit fields into this one value, so zero here means that both are
  // zero.
  EXPECT_EQ(e.Groups[1].Unused, 0);
  ASSERT_EQ(e.TexSlots.size(), 3u);
  EXPECT_EQ(e.TexSlots[1].WrapMode, 1);
  EXPECT_EQ(e.TexSlots[2].Unused, 0);
  EXPECT_EQ(e.TexSlots[2].TextureIndex, 0);
  EXPECT_EQ(e.TextureNames, "plates.bmp,mark.gif");
  EXPECT_EQ(e.Translation, written.Place.Translation);
  EXPECT_EQ(e.Rotation, written.Place.Rotation);
  EXPECT_EQ(e.AxisScale, written.Place.AxisScale);
  EXPECT_EQ(e.Scale, 7.25);
  EXPECT_EQ(e.FirstLabel, "first");
  EXPECT_EQ(e.SecondLabel, "second");

  const auto& last = read.Elements[1];
  EXPECT_TRUE(last.Vertices.empty() && last.Faces.empty() && last.Groups.empty());
  EXPECT_TRUE(last.TexSlots.empty());
  EXPECT_EQ(last.Scale, 0.001);
  EXPECT_EQ(last.SecondLabel, "ROCKET");
}

TEST(ModelFormat, EnvelopeCountsThePayload) {
  const std::vector<uint8_t> bytes = EncodeModel({"", {}});
  // Length 5: the empty name's length byte and the element count.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{5, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ModelFormat, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* What;
    void (*Spoil)(ModelFile&);
  };
  // Each case breaks one rule. 256 characters is one more than a length byte can state, and a
  // second group starting at face 1 with two faces would need a third face. Growing to 65536
  // vertices keeps the first four, so the faces stay valid and only the count is wrong.
  const Case cases[] = {
      {"name over 255 characters", [](ModelFile& m) { m.Name = std::string(256, 'x'); }},
      {"label over 255 characters",
       [](ModelFile& m) { m.Entries[0].SecondLabel = std::string(300, 'x'); }},
      {"face naming vertex 0", [](ModelFile& m) { m.Entries[0].Element.Faces[0].Index[0] = 0; }},
      {"face beyond the vertices",
       [](ModelFile& m) { m.Entries[0].Element.Faces[0].Index[2] = 5; }},
      {"group beyond the faces",
       [](ModelFile& m) { m.Entries[0].Element.Groups[1].FaceCount = 2; }},
      {"too many vertices", [](ModelFile& m) { m.Entries[0].Element.Vertices.resize(65536); }},
  };
  for (const Case& c : cases) {
    ModelFile model = Fixture();
    c.Spoil(model);
    EXPECT_THROW(EncodeModel(model), std::invalid_argument) << c.What;
  }
}

// Elements are designed where they sit and stored "unplaced"; the loader's placement, as the test
// reader implements it, must bring every designed point back.
TEST(ModelFormat, StoredElementsPlaceBackWhereTheyWereDesigned) {
  // For the second placement, a designed z of 18 must be stored as (18 + 290) / 0.8 = 385, since
  // loading gives 385 * 0.8 - 290 = 18. The last one turns about all three axes, so it also
  // depends on the order of the turns.
  const Placement placements[] = {
      {},
      {{0, 0, -290}, {}, {1.25f, 1.25f, 1}, 0.8},
      {{}, {0, std::numbers::pi_v<float>, 0}, {1, 1, 1}, 1},
      {{}, {0, std::numbers::pi_v<float>, std::numbers::pi_v<float>}, {1, 1, 1}, 1},
      {{3, -4, 5}, {0.4f, 0.3f, 0.2f}, {1, 0.5f, 2}, 2.5},
  };
  const Vec3 designed[] = {{100, 5, 18}, {-40, 26, -252}, {0, 0, 0}, {220, -19, 300}};
  for (const Placement& place : placements) {
    StoredElement element;
    for (const Vec3& p : designed) element.Vertices.push_back({p, {}, 0, 0});
    const ElementEntry entry = MakeEntry(element, place, "", "");
    const ReadModel read = ParseModel(EncodeModel({"X", {entry}}));
    // A body scale of 1 keeps the result in the units of the designed points.
    const std::vector<Vec3> placed = testing::PlacedPositions(read.Elements[0], 1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(placed[i].x, designed[i].x, 1e-3) << i;
      EXPECT_NEAR(placed[i].y, designed[i].y, 1e-3) << i;
      EXPECT_NEAR(placed[i].z, designed[i].z, 1e-3) << i;
    }
  }
}

}  // namespace
}  // namespace vnr5::data
