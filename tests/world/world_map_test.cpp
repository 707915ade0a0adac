/*
 * Checks the small map that shows the world box in slanted projection, with lines and dots marking
 * where bodies are. SetupWorldMap derives scale, depth slant and origin from the panel's centre,
 * MapProject turns world points into pixels with them, and the drawing functions paint into a
 * bitmap that the tests read back pixel by pixel. The projection values live in the shared
 * WorldMap, which the fixture resets around each test. Expected pixels are mostly found through
 * MapProject itself, so the two projection tests are the ones that pin down its arithmetic.
 */
#include "world/world_map.h"

#include <gtest/gtest.h>

#include "engine/world_box.h"

namespace vnr5 {
namespace {

constexpr int32_t kMapWidth = 300;
constexpr int32_t kMapHeight = 220;

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorldMap();
    // Setup takes the centre of the panel, here 150 and 110, not its size.
    SetupWorldMap(kMapWidth / 2, kMapHeight / 2);
    map.Init(kMapWidth, kMapHeight, 4);
  }
  // A test may overwrite WorldMap, as the rounding test does, so the values must not reach the
  // next one.
  void TearDown() override { ResetWorldMap(); }

  // Every pixel of the map with exactly this colour.
  int CountPixels(int32_t color) const {
    int count = 0;
    for (int32_t y = 0; y < map.Height; ++y) {
      for (int32_t x = 0; x < map.Width; ++x) count += map.GetPixel(x, y) == color;
    }
    return count;
  }

  Bitmap map{BitmapGroup::Shell};
};

TEST_F(WorldMapTest, SetupScalesTheBoxIntoThePanel) {
  EXPECT_NEAR(WorldMap.Scale, 0.0132727272727, 1e-12);
  EXPECT_NEAR(static_cast<double>(WorldMap.DepthX), -0.2571150438746, 1e-12);
  EXPECT_NEAR(static_cast<double>(WorldMap.DepthY), -0.3064177772476, 1e-12);
  // The centre shifted by the depth of the near face, then 7 right and 10 down.
  EXPECT_NEAR(WorldMap.OriginX, 150 - 0.2571150438746 * 4950 * WorldMap.Scale + 7, 1e-9);
  EXPECT_NEAR(WorldMap.OriginY, 110 - 0.3064177772476 * 4950 * WorldMap.Scale + 10, 1e-9);
}

TEST_F(WorldMapTest, ProjectionPutsDepthUpLeftAndHeightUp) {
  const MapPoint centre = MapProject({0, 0, 0});
  // OriginX is about 140.11 and gives 140. OriginY is about 99.87, which rounds to 100, and the
  // projection adds ten more rows to reach 110.
  EXPECT_EQ(centre, (MapPoint{140, 110}));
  const MapPoint farther = MapProject({0, 0, 4950});
  const MapPoint nearer = MapProject({0, 0, -4950});
  EXPECT_LT(farther.X, nearer.X);
  EXPECT_LT(farther.Y, nearer.Y);
  EXPECT_LT(MapProject({0, 6000, 0}).Y, centre.Y);
  EXPECT_GT(MapProject({8250, 0, 0}).X, centre.X);
}

TEST_F(WorldMapTest, ProjectionRoundsHalvesToEven) {
  // With scale 1 and no depth slant a world unit is one pixel, so the origins of 0.5 and 2.5 put
  // these points exactly on halves.
  WorldMap.Scale = 1;
  WorldMap.DepthX = 0;
  WorldMap.DepthY = 0;
  WorldMap.OriginX = 0.5;
  WorldMap.OriginY = 2.5;
  struct Case {
    Vec3 p;
    MapPoint expected;
  };
  // Across, 0.5 gives 0, 1.5 gives 2 and -0.5 gives 0. Down, 2.5 gives 2, 1.5 gives 2 and 3.5
  // gives 4, each with ten rows added: 12, 12 and 14.
  const Case cases[] = {
      {{0, 0, 0}, {0, 12}}, {{1, 0, 0}, {2, 12}},  {{-1, 0, 0}, {0, 12}},
      {{0, 1, 0}, {0, 12}}, {{0, -1, 0}, {0, 14}},
  };
  for (const auto& c : cases) EXPECT_EQ(MapProject(c.p), c.expected) << c.p.x << " " << c.p.y;
}

TEST_F(WorldMapTest, BoxCornersBelongToTheLastEdgeStartingThere) {
  // Three distinct colours show which of the edges meeting at a corner was drawn last, so changing
  // the drawing order in DrawMapBox changes this table.
  WorldMap.FarEdgeColor = 0x0000FF;
  WorldMap.DepthEdgeColor = 0x00FF00;
  WorldMap.NearEdgeColor = 0xFF0000;
  map.FillRect(0, 0, map.Width - 1, map.Height - 1, 0x123456);
  DrawMapBox(map);
  const Vec3 lo = WorldBox.Min;
  const Vec3 hi = WorldBox.Max;
  struct Case {
    const char* name;
    Vec3 corner;
    int32_t color;
  };
  // A line never draws its end point, so the far bottom-right corner is left black.
  const Case cases[] = {
      {"P0", {lo.x, lo.y, lo.z}, 0x00FF00}, {"P1", {lo.x, lo.y, hi.z}, 0x0000FF},
      {"P2", {hi.x, lo.y, hi.z}, 0},        {"P3", {hi.x, lo.y, lo.z}, 0x00FF00},
      {"P4", {lo.x, hi.y, lo.z}, 0x00FF00}, {"P5", {lo.x, hi.y, hi.z}, 0x0000FF},
      {"P6", {hi.x, hi.y, hi.z}, 0x0000FF}, {"P7", {hi.x, hi.y, lo.z}, 0xFF0000},
  };
  for (const auto& c : cases) {
    const MapPoint p = MapProject(c.corner);
    EXPECT_EQ(map.GetPixel(p.X, p.Y), c.color) << c.name;
  }
  EXPECT_EQ(CountPixels(0x123456), 0) << "the map is cleared first";
  // Each colour draws four edges; the middle of one edge of each kind.
  const auto middle = [](Vec3 a, Vec3 b) {
    const MapPoint pa = MapProject(a);
    const MapPoint pb = MapProject(b);
    return MapPoint{(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2};
  };
  // Both edges run along x and so lie on a single pixel row, which means the halved coordinates
  // are sure to hit the line.
  const MapPoint farTop = middle({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z});
  const MapPoint nearBottom = middle({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z});
  EXPECT_EQ(map.GetPixel(farTop.X, farTop.Y), 0x0000FF);
  EXPECT_EQ(map.GetPixel(nearBottom.X, nearBottom.Y), 0xFF0000);
}

TEST_F(WorldMapTest, BodyAtTheCentreIsCrossedByLinesFromWallToWall) {
  DrawMapBox(map);
  DrawBodyMarker(map, {0, 0, 0}, 0x6432FF);
  // 40 and 70 per cent of each channel, halves to even (255 x 0.7 = 178.5 gives 178).
  const int32_t line = 0x281466;
  const int32_t end = 0x4623B2;
  const MapPoint centre = MapProject({0, 0, 0});
  EXPECT_EQ(map.GetPixel(centre.X, centre.Y), line);
  const Vec3 lo = WorldBox.Min;
  const Vec3 hi = WorldBox.Max;
  const Vec3 walls[6] = {{lo.x, 0, 0}, {hi.x, 0, 0}, {0, lo.y, 0},
                         {0, hi.y, 0}, {0, 0, lo.z}, {0, 0, hi.z}};
  // The walls are listed in pairs, minimum then maximum of one axis, and each pair holds the two
  // ends of one line.
  for (int i = 0; i < 6; i += 2) {
    const MapPoint a = MapProject(walls[i]);
    const MapPoint b = MapProject(walls[i + 1]);
    EXPECT_EQ(map.GetPixel(a.X, a.Y), end) << i;
    EXPECT_EQ(map.GetPixel(b.X, b.Y), end) << i + 1;
    // The centre lies on the line between the two walls.
    const int32_t cross = (centre.X - a.X) * (b.Y - a.Y) - (centre.Y - a.Y) * (b.X - a.X);
    // The cross product divided by the longer side is the offset from the line in pixels, so this
    // allows at most one pixel of rounding.
    EXPECT_LE(std::abs(cross), std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y))) << i;
  }
  // The x line is one row and the y line one column, solid from wall to wall.
  const MapPoint left = MapProject(walls[0]);
  const MapPoint right = MapProject(walls[1]);
  for (int32_t x = left.X + 1; x < right.X; ++x) EXPECT_EQ(map.GetPixel(x, left.Y), line) << x;
  // Rows grow downwards while height grows upwards, so the wall at the greatest height is the top
  // one.
  const MapPoint top = MapProject(walls[3]);
  const MapPoint bottom = MapProject(walls[2]);
  ASSERT_EQ(top.X, bottom.X);
  for (int32_t y = top.Y + 1; y < bottom.Y; ++y) EXPECT_EQ(map.GetPixel(top.X, y), line) << y;
}

TEST_F(WorldMapTest, BodyOutsideTheBoxKeepsItsLineButItsDotLiesBeyond) {
  DrawMapBox(map);
  const Vec3 outside{9000, 0, 0};
  DrawBodyMarker(map, outside, 0xFFFFFF);
  DrawMapDot(map, outside, 0x00FFFF);
  const MapPoint left = MapProject({WorldBox.Min.x, 0, 0});
  const MapPoint right = MapProject({WorldBox.Max.x, 0, 0});
  const MapPoint dot = MapProject(outside);
  // The marker line stops at the walls however far out the body is: white at 70 per cent is 0xB2
  // at the ends, at 40 per cent 0x66 in between.
  EXPECT_EQ(map.GetPixel(left.X, left.Y), 0xB2B2B2);
  EXPECT_EQ(map.GetPixel(right.X, right.Y), 0xB2B2B2);
  EXPECT_EQ(map.GetPixel(right.X - 1, right.Y), 0x666666);
  // The dot's plus reaches one pixel to each side, so it needs more than one pixel of distance to
  // leave the line's end visible.
  EXPECT_GT(dot.X, right.X + 1);
  EXPECT_EQ(map.GetPixel(dot.X, dot.Y), 0x00FFFF);
}

TEST_F(WorldMapTest, DotIsAPlusOfFivePixels) {
  const MapPoint c = MapProject({0, 0, 0});
  DrawMapDot(map, {0, 0, 0}, 0x00FFFF);
  // The count rules out stray pixels, and the loop then fixes where the five are.
  EXPECT_EQ(CountPixels(0x00FFFF), 5);
  for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    EXPECT_EQ(map.GetPixel(c.X + dx, c.Y + dy), 0x00FFFF) << dx << " " << dy;
  }
}

TEST_F(WorldMapTest, BodiesFarOnEveryAxisLeaveTheMapAlone) {
  DrawMapBox(map);
  // At the map's scale 1e30 becomes about 1.3e28 pixels, far beyond int32_t, so the projection is
  // tried past the range of its own coordinates.
  for (const Vec3 p :
       {Vec3{1e9f, -1e9f, 1e9f}, Vec3{-3e5f, 2e5f, 3e5f}, Vec3{1e30f, 1e30f, -1e30f}}) {
    DrawBodyMarker(map, p, 0xFFFFFF);
    DrawMapDot(map, p, 0xFFFFFF);
  }
  // Every marker point has at least one coordinate far outside: nothing lands on the map, and
  // lines of more than 9999 steps are not walked.
  for (const int32_t color : {0xFFFFFF, 0xB2B2B2, 0x666666}) EXPECT_EQ(CountPixels(color), 0);
}

}  // namespace
}  // namespace vnr5
