// The generated data files: generation is repeatable byte for byte, every model reads back whole
// and draws the way the game expects, the textures its elements name exist in the formats the
// game decodes, and the models fit the game's fixed distances once scaled to world units.
#include "game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "framework/bitmap.h"
#include "framework/numbers.h"
#include "support/temp_folder.h"
#include "tools/stored_model.h"

namespace vnr5::testing {
namespace {

// Scales the game gives bodies when it loads them, and the points where it attaches effects
// (world units, relative to the body's centre).
constexpr double kShipScale = 0.3;
constexpr double kRocketScale = 0.08;
constexpr double kWreckScale = 0.1;
constexpr double kFireScale = 2.0;
constexpr double kBurningShipFire = 3.0;
const Vec3 kMuzzles[] = {{30, 0, 0}, {-30, 0, 0}};
const Vec3 kMounts[] = {{40, 0, -20}, {-40, 0, -20}};
const Vec3 kShipExhaust{0, 0, -96};
constexpr float kRocketExhaustZ = -57.6f;

class GameData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempFolder>();
    std::string error;
    ASSERT_TRUE(data::GenerateGameData(folder_->File("data"), error)) << error;
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static std::string DataFile(const std::string& name) { return folder_->File("data/" + name); }
  static bool Exists(const std::string& name) { return std::filesystem::exists(DataFile(name)); }
  static ReadModel Model(const std::string& name) {
    return ParseModel(ReadFileBytes(DataFile(name)));
  }

  static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> GameData::folder_;

const char* const kModelFiles[] = {"SHIP2.DES", "SHIP2109_1.DES", "R2BODY.DES", "CUBE128.DES",
                                   "TEXAM2.DES"};

struct Box {
  Vec3 Low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::max()};
  Vec3 High{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
            -std::numeric_limits<float>::max()};
  void Add(Vec3 p) {
    Low = {std::min(Low.x, p.x), std::min(Low.y, p.y), std::min(Low.z, p.z)};
    High = {std::max(High.x, p.x), std::max(High.y, p.y), std::max(High.z, p.z)};
  }
  Vec3 Size() const { return VecFromTo(Low, High); }
};

Box WorldBox(const ReadModel& model, double scale) {
  Box box;
  for (const ReadElement& e : model.Elements) {
    for (const Vec3& p : PlacedPositions(e, scale)) box.Add(p);
  }
  return box;
}

// The closest point of triangle abc to p (the usual region test over the triangle's vertices,
// edges and face).
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = VecFromTo(a, b), ac = VecFromTo(a, c), ap = VecFromTo(a, p);
  const double d1 = VecDot(ab, ap), d2 = VecDot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = VecFromTo(b, p);
  const double d3 = VecDot(ab, bp), d4 = VecDot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return VecAdd(a, VecScale(ab, d1 / (d1 - d3)));
  const Vec3 cp = VecFromTo(c, p);
  const double d5 = VecDot(ab, cp), d6 = VecDot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return VecAdd(a, VecScale(ac, d2 / (d2 - d6)));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    return VecAdd(b, VecScale(VecFromTo(b, c), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
  }
  const double denominator = 1 / (va + vb + vc);
  return VecAdd(a, VecAdd(VecScale(ab, vb * denominator), VecScale(ac, vc * denominator)));
}

double DistanceToSurface(const ReadModel& model, double scale, Vec3 p) {
  double best = std::numeric_limits<double>::max();
  for (const ReadElement& e : model.Elements) {
    const std::vector<Vec3> placed = PlacedPositions(e, scale);
    for (const ReadFace& f : e.Faces) {
      const Vec3 q = ClosestOnTriangle(p, placed[f.Index[0] - 1], placed[f.Index[1] - 1],
                                       placed[f.Index[2] - 1]);
      best = std::min(best, VecLength(VecFromTo(p, q)));
    }
  }
  return best;
}

std::vector<std::string> TextureNames(const ReadElement& element) {
  std::vector<std::string> names;
  std::stringstream list(element.TextureNames);
  std::string name;
  while (std::getline(list, name, ',')) names.push_back(name);
  return names;
}

// The file the game loads for a listed texture name: a ".bmp" name whose ".jpg" twin exists
// loads the twin.
std::string Resolve(const std::string& name, bool (*exists)(const std::string&)) {
  const auto dot = name.find(".bmp");
  if (dot != std::string::npos && exists(name.substr(0, dot) + ".jpg")) {
    return name.substr(0, dot) + ".jpg";
  }
  return name;
}

TEST_F(GameData, GenerationIsRepeatableByteForByte) {
  TempFolder second;
  std::string error;
  ASSERT_TRUE(data::GenerateGameData(second.File("data"), error)) << error;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_->File("data"))) {
    names.push_back(entry.path().filename().string());
  }
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(second.File("data"))) {
    (void)entry;
    ++count;
  }
  EXPECT_EQ(count, names.size());
  for (const std::string& name : names) {
    EXPECT_EQ(ReadFileBytes(DataFile(name)), ReadFileBytes(second.File("data/" + name))) << name;
  }
}

TEST_F(GameData, ModelsReadWholeWithTheKindsTheGameExpects) {
  const std::map<std::string, int> kinds = {{"SHIP2.DES", 1},
                                            {"SHIP2109_1.DES", 1},
                                            {"R2BODY.DES", 2},
                                            {"CUBE128.DES", 4},
                                            {"TEXAM2.DES", 3}};
  for (const char* file : kModelFiles) {
    const ReadModel model = Model(file);
    EXPECT_LE(model.Name.size(), 50u) << file;
    EXPECT_EQ(KindOfName(model.Name), kinds.at(file)) << file;
    ASSERT_FALSE(model.Elements.empty()) << file;
    // Only the rocket's last label may hold "ROCKET": it sets the rocket's scale.
    const bool rocketScale = model.Elements.back().SecondLabel.find("ROCKET") != std::string::npos;
    EXPECT_EQ(rocketScale, std::string(file) == "R2BODY.DES") << file;
  }
  // Mount layouts: the player's ship by a texture holding "cross" in its first element, the
  // enemy by "2109" in its name.
  const ReadModel player = Model("SHIP2.DES");
  const ReadModel enemy = Model("SHIP2109_1.DES");
  EXPECT_NE(player.Elements[0].TextureNames.find("cross"), std::string::npos);
  EXPECT_EQ(player.Name.find("2109"), std::string::npos);
  EXPECT_NE(enemy.Name.find("2109"), std::string::npos);
  EXPECT_EQ(enemy.Elements[0].TextureNames.find("cross"), std::string::npos);
}

// Every element is either plain (drawn in the body's colour) or textured with exactly three
// texture slots and one to three colour groups that run over all its faces in order; faces name
// existing vertices and face outward (their normal agrees with the stored vertex normals); texture
// coordinates stay inside the picture.
TEST_F(GameData, ElementsDrawTheWayTheGameDrawsThem) {
  for (const char* file : kModelFiles) {
    for (const ReadElement& e : Model(file).Elements) {
      SCOPED_TRACE(std::string(file) + " " + e.Name);
      ASSERT_FALSE(e.Faces.empty());
      const bool plain = e.Groups.empty() && e.TexSlots.empty();
      if (!plain) {
        EXPECT_EQ(e.TexSlots.size(), 3u);
        ASSERT_GE(e.Groups.size(), 1u);
        ASSERT_LE(e.Groups.size(), 3u);
        EXPECT_EQ(TextureNames(e).size(), e.Groups.size());
        int32_t next = 0;
        for (const ReadGroup& g : e.Groups) {
          EXPECT_EQ(g.FirstFace, next);
          EXPECT_GT(g.FaceCount, 0);
          next = g.FirstFace + g.FaceCount;
        }
        EXPECT_EQ(next, static_cast<int32_t>(e.Faces.size()));
      }
      const std::vector<Vec3> placed = PlacedPositions(e, 1);
      for (const ReadFace& f : e.Faces) {
        for (int32_t index : f.Index) {
          ASSERT_GE(index, 1);
          ASSERT_LE(index, static_cast<int32_t>(e.Vertices.size()));
        }
        const Vec3 normal =
            TriangleNormal(placed[f.Index[0] - 1], placed[f.Index[1] - 1], placed[f.Index[2] - 1]);
        for (int32_t index : f.Index) {
          EXPECT_GT(VecDot(normal, e.Vertices[index - 1].Normal), 0) << "face " << f.Index[0];
        }
      }
      if (plain) continue;
      for (const ReadVertex& v : e.Vertices) {
        EXPECT_TRUE(v.U >= -1e-4f && v.U <= 1 + 1e-4f && v.V >= -1e-4f && v.V <= 1 + 1e-4f)
            << v.U << " " << v.V;
      }
    }
  }
}

TEST_F(GameData, TexturesExistInEveryFormatTheGameDecodes) {
  std::map<std::string, int> formats;
  bool twin = false;
  for (const char* file : kModelFiles) {
    for (const ReadElement& e : Model(file).Elements) {
      for (const std::string& name : TextureNames(e)) {
        const std::string loaded = Resolve(name, &GameData::Exists);
        ASSERT_TRUE(Exists(loaded)) << name << " of " << file;
        twin = twin || loaded != name;
        const std::vector<uint8_t> bytes = ReadFileBytes(DataFile(loaded));
        ASSERT_GE(bytes.size(), 54u);
        const std::string extension = loaded.substr(loaded.size() - 3);
        const std::map<std::string, std::vector<uint8_t>> magic = {
            {"bmp", {'B', 'M'}}, {"jpg", {0xFF, 0xD8, 0xFF}}, {"gif", {'G', 'I', 'F', '8'}}};
        ASSERT_TRUE(magic.contains(extension)) << loaded;
        const std::vector<uint8_t>& start = magic.at(extension);
        EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin())) << loaded;
        Bitmap picture(BitmapGroup::Document);
        std::string why;
        EXPECT_TRUE(picture.LoadFromFile(DataFile(loaded), &why)) << why;
        EXPECT_GT(picture.Width, 0) << loaded;
        ++formats[extension];
      }
    }
  }
  EXPECT_TRUE(twin) << "no texture listed by its .bmp name and loaded as its .jpg twin";
  EXPECT_GT(formats["bmp"], 0);
  EXPECT_GT(formats["jpg"], 0);
  EXPECT_GT(formats["gif"], 0);
}

Bitmap ShellPicture(const std::string& path) {
  Bitmap picture(BitmapGroup::Shell);
  std::string why;
  EXPECT_TRUE(picture.LoadFromFile(path, &why)) << why;
  return picture;
}

// The dial's scale must match the needle, which the game draws at x = W x speed / 330: every
// numbered tick (each 50) sits where the needle stands at that speed.
TEST_F(GameData, ShellPicturesFitTheSidePanelAndTheWinText) {
  const Bitmap dial = ShellPicture(DataFile("kilometraj.bmp"));
  EXPECT_GT(dial.Width, 100);
  EXPECT_LE(dial.Width, 164);
  EXPECT_GT(dial.Height, 40);
  EXPECT_LE(dial.Height, 84);
  for (int speed = 0; speed <= 300; speed += 50) {
    const int x = RoundHalfEven(dial.Width * speed / 330.0);
    const int32_t colour = dial.GetPixel(x, 12);
    EXPECT_GT(colour & 0xFF, 0xC0) << "no tick at speed " << speed;
    EXPECT_LT(dial.GetPixel(x + 2, 12) & 0xFF, 0x60) << "a blur around speed " << speed;
  }
  const Bitmap medal = ShellPicture(DataFile("medal.bmp"));
  EXPECT_GE(medal.Width, 100);
  EXPECT_LE(medal.Width, 140);
  EXPECT_GE(medal.Height, 100);
  EXPECT_LE(medal.Height, 140);
}

TEST_F(GameData, ShipsFitTheGunRocketAndExhaustPoints) {
  for (const char* file : {"SHIP2.DES", "SHIP2109_1.DES"}) {
    SCOPED_TRACE(file);
    const ReadModel ship = Model(file);
    const Box box = WorldBox(ship, kShipScale);
    EXPECT_GE(box.Size().z, 120);
    EXPECT_LE(box.Size().z, 160);
    // A radius from the file would ignore the model's size.
    EXPECT_LT(ship.Elements.back().Scale, 5);
    for (const Vec3& muzzle : kMuzzles) {
      EXPECT_LT(DistanceToSurface(ship, kShipScale, muzzle), 5) << "muzzle " << muzzle.x;
    }
    for (const Vec3& mount : kMounts) {
      EXPECT_LT(DistanceToSurface(ship, kShipScale, mount), 5) << "mount " << mount.x;
    }
    // The exhaust starts just behind the tail, in the middle of the nozzle around it.
    EXPECT_GE(box.Low.z, kShipExhaust.z - 0.5f) << "the ship reaches behind its exhaust point";
    EXPECT_LE(box.Low.z, kShipExhaust.z + 3) << "the exhaust starts away from the tail";
    Box tail;
    for (const ReadElement& e : ship.Elements) {
      for (const Vec3& p : PlacedPositions(e, kShipScale)) {
        if (p.z < box.Low.z + 3) tail.Add(p);
      }
    }
    EXPECT_TRUE(tail.Low.x < -5 && tail.High.x > 5 && tail.Low.y < -5 && tail.High.y > 5);
    // The hanging rockets (reaching 57.6 behind their mounts) stay under the rear half.
    EXPECT_LT(kMounts[0].z, (box.Low.z + box.High.z) / 2);
    EXPECT_GT(kMounts[0].z + kRocketExhaustZ, box.Low.z);
    // Something team-coloured and a translucent canopy.
    bool plain = false, translucent = false;
    for (const ReadElement& e : ship.Elements) {
      plain = plain || e.Groups.empty();
      for (const ReadGroup& g : e.Groups) translucent = translucent || (g.Color >> 24) != 0;
    }
    EXPECT_TRUE(plain);
    EXPECT_TRUE(translucent);
  }
}

TEST_F(GameData, RocketHangsFromItsNoseAndEndsAtItsExhaust) {
  const ReadModel rocket = Model("R2BODY.DES");
  EXPECT_GE(rocket.Elements[0].Groups.size(), 2u);
  const Box box = WorldBox(rocket, kRocketScale);
  EXPECT_GE(box.Size().z, 50);
  EXPECT_LE(box.Size().z, 58);
  EXPECT_NEAR(box.High.z, 0, 2) << "the origin is not at the nose";
  EXPECT_NEAR(box.Low.z, kRocketExhaustZ, 2) << "the tail is not at the exhaust point";
  EXPECT_LT(std::max(box.Size().x, box.Size().y), 16);
}

TEST_F(GameData, WreckPiecesComeOutNineToThirtyUnitsAcross) {
  const ReadModel wreck = Model("CUBE128.DES");
  ASSERT_EQ(wreck.Elements.size(), 1u);
  EXPECT_TRUE(wreck.Elements[0].Groups.empty() && wreck.Elements[0].TexSlots.empty());
  const Vec3 size = WorldBox(wreck, 1).Size();
  for (float side : {size.x, size.y, size.z}) {
    EXPECT_GE(side, 110);
    EXPECT_LE(side, 145);
  }
  // Pieces are scaled by 2/3 to 1 of their size: 1 for a hit, 2.3 for a destroyed ship.
  const float smallest = std::min({size.x, size.y, size.z}) * kWreckScale * 2 / 3;
  const float largest = std::max({size.x, size.y, size.z}) * kWreckScale * 2.3f;
  EXPECT_GE(smallest, 7);
  EXPECT_LE(largest, 34);
}

TEST_F(GameData, FireSquareShowsTheWholeFlameFrameAtTwiceAShipsLength) {
  const ReadModel fire = Model("TEXAM2.DES");
  const ReadElement& square = fire.Elements[0];
  ASSERT_EQ(square.Groups.size(), 1u);
  ASSERT_EQ(square.TexSlots.size(), 3u);
  const std::vector<std::string> names = TextureNames(square);
  ASSERT_FALSE(names.empty());
  EXPECT_NE(names[0].find("flame"), std::string::npos);
  Bitmap flame(BitmapGroup::Document);
  ASSERT_TRUE(flame.LoadFromFile(DataFile(Resolve(names[0], &GameData::Exists))));
  EXPECT_EQ(flame.Width, 352);
  EXPECT_EQ(flame.Height, 352);
  float uLow = 1, uHigh = 0, vLow = 1, vHigh = 0;
  for (const ReadVertex& v : square.Vertices) {
    uLow = std::min(uLow, v.U);
    uHigh = std::max(uHigh, v.U);
    vLow = std::min(vLow, v.V);
    vHigh = std::max(vHigh, v.V);
  }
  EXPECT_EQ(uLow, 0);
  EXPECT_EQ(uHigh, 1);
  EXPECT_EQ(vLow, 0);
  EXPECT_EQ(vHigh, 1);
  // The square lies in the x-y plane and faces -z, the side the camera sees.
  const std::vector<Vec3> placed = PlacedPositions(square, 1);
  for (const Vec3& p : placed) EXPECT_EQ(p.z, 0);
  for (const ReadFace& f : square.Faces) {
    const Vec3 n =
        TriangleNormal(placed[f.Index[0] - 1], placed[f.Index[1] - 1], placed[f.Index[2] - 1]);
    EXPECT_NEAR(n.z, -1, 1e-6);
  }
  const Vec3 fireSize = WorldBox(fire, kFireScale * kBurningShipFire).Size();
  for (const char* ship : {"SHIP2.DES", "SHIP2109_1.DES"}) {
    const double ratio = fireSize.x / WorldBox(Model(ship), kShipScale).Size().z;
    EXPECT_GE(ratio, 1.6) << ship;
    EXPECT_LE(ratio, 2.4) << ship;
  }
}

}  // namespace
}  // namespace vnr5::testing
