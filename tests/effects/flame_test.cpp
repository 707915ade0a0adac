#include "effects/flame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/random.h"

namespace vnr5 {
namespace {

class FlameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandom(); }
  void TearDown() override {
    flame.Done();
    ResetRandom();
  }

  // A square field of one intensity, the centre at its middle.
  void MakeField(int32_t side, uint8_t value) {
    flame.Init(side, side, kFlameBurst);
    std::fill(flame.Intensity.Bits.begin(), flame.Intensity.Bits.end(), value);
    flame.CentreX = side / 2;
    flame.CentreY = side / 2;
  }

  // Every output pixel must be the palette colour of its intensity.
  void ExpectColoured() const {
    const int32_t pixels = flame.Intensity.Width * flame.Intensity.Height;
    ASSERT_EQ(flame.Output.SizeBytes, pixels * 4);
    for (int32_t p = 0; p < pixels; ++p) {
      const FlameColor& color = flame.Palette[flame.Intensity.Bits[p]];
      ASSERT_EQ(flame.Output.Bits[4 * p], color.Blue) << p;
      ASSERT_EQ(flame.Output.Bits[4 * p + 1], color.Green) << p;
      ASSERT_EQ(flame.Output.Bits[4 * p + 2], color.Red) << p;
    }
  }

  FlameField flame;
};

struct Direction {
  int32_t Dx;
  int32_t Dy;
};
constexpr Direction kDirections[8] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                      {0, -1}, {1, -1}, {1, 0},  {1, 1}};

TEST(FlamePaletteTest, RunsFromBlackThroughRedAndYellowToWhite) {
  struct Case {
    int Index;
    int Blue, Green, Red;
  };
  const Case cases[] = {{0, 0, 0, 0},        {16, 0, 16, 4},       {64, 0, 64, 173},
                        {100, 0, 100, 239},  {128, 0, 128, 255},   {192, 5, 192, 255},
                        {200, 55, 200, 255}, {230, 208, 230, 255}, {255, 255, 255, 255}};
  const FlamePalette palette = MakeFlamePalette();
  for (const Case& c : cases) {
    const FlameColor& entry = palette[c.Index];
    EXPECT_EQ(entry.Blue, c.Blue) << c.Index;
    EXPECT_EQ(entry.Green, c.Green) << c.Index;
    EXPECT_EQ(entry.Red, c.Red) << c.Index;
  }
}

TEST(FlameDecayTest, FollowsThePictureWidth) {
  EXPECT_EQ(FlameDecay(352), 4);
  EXPECT_EQ(FlameDecay(128), 10);
  EXPECT_EQ(FlameDecay(100), 12);  // 1250 / 100 = 12.5: halves go to even
  EXPECT_EQ(FlameDecay(0), 0);
}

TEST_F(FlameTest, InitClearsBothPicturesAtTheRoundedWidth) {
  flame.Feed = 9;
  flame.Init(30, 20, kFlameBurst);
  EXPECT_EQ(flame.Output.Width, 28);
  EXPECT_EQ(flame.Output.BytesPerPixel, 4);
  EXPECT_EQ(flame.Intensity.Width, 28);
  EXPECT_EQ(flame.Intensity.Height, 20);
  EXPECT_EQ(flame.Intensity.BytesPerPixel, 1);
  EXPECT_EQ(flame.Feed, 0);
  EXPECT_EQ(flame.Mode, kFlameBurst);
  EXPECT_EQ(flame.Palette[255].Blue, 255);
  EXPECT_TRUE(std::all_of(flame.Output.Bits.begin(), flame.Output.Bits.end(),
                          [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(flame.Intensity.Bits.begin(), flame.Intensity.Bits.end(),
                          [](uint8_t b) { return b == 0; }));
}

TEST_F(FlameTest, WalkOfNoLengthChangesNothing) {
  MakeField(16, 90);
  const std::vector<uint8_t> before = flame.Intensity.Bits;
  Random.Seed = 1234;
  for (const int32_t len : {0, -1, -7}) {
    for (const bool write : {false, true}) {
      FlameWalker walker{2, -3, 17, 4};
      flame.Walk(walker, len, 5, write);
      EXPECT_EQ(walker.X, 2);
      EXPECT_EQ(walker.Y, -3);
      EXPECT_EQ(walker.Value, 17);
    }
  }
  EXPECT_EQ(Random.Seed, 1234u);
  EXPECT_EQ(flame.Intensity.Bits, before);
}

TEST_F(FlameTest, WalkWithoutWritingOnlyMoves) {
  MakeField(16, 90);
  const std::vector<uint8_t> before = flame.Intensity.Bits;
  Random.Seed = 99;
  for (int32_t r = 0; r < 8; ++r) {
    FlameWalker walker{1, 1, 0, 4};
    flame.Walk(walker, 3, r, false);
    EXPECT_EQ(walker.X, 1 + 3 * kDirections[r].Dx) << r;
    EXPECT_EQ(walker.Y, 1 + 3 * kDirections[r].Dy) << r;
  }
  EXPECT_EQ(Random.Seed, 99u);
  EXPECT_EQ(flame.Intensity.Bits, before);
}

// Along a straight side each target is the neighbour on the outer side of the ring, jittered by
// at most one pixel along the side; the walked pixels themselves keep their values.
TEST_F(FlameTest, StraightWalksWriteTheOuterNeighbours) {
  constexpr int32_t kSide = 32;
  constexpr int32_t kLen = 6;
  for (const int32_t r : {0, 2, 4, 6}) {
    SCOPED_TRACE(r);
    MakeField(kSide, 100);
    Random.Seed = 5 + r;
    FlameWalker walker{0, 0, 0, 4};
    flame.Walk(walker, kLen, r, true);
    const auto [dx, dy] = kDirections[r];
    EXPECT_EQ(walker.X, kLen * dx);
    EXPECT_EQ(walker.Y, kLen * dy);
    int written = 0;
    for (int32_t y = 0; y < kSide; ++y) {
      for (int32_t x = 0; x < kSide; ++x) {
        const int32_t value = flame.Intensity.GetPixel(x, y);
        if (value == 100) continue;
        ++written;
        const int32_t ox = x - flame.CentreX;
        const int32_t oy = y - flame.CentreY;
        // Across the side: one pixel out. Along it: from one before the start to one past the end.
        EXPECT_EQ(ox * dy - oy * dx, 1) << x << "," << y;
        const int32_t along = ox * dx + oy * dy;
        EXPECT_GE(along, -1);
        EXPECT_LE(along, kLen);
        EXPECT_GE(value, 97);
      }
    }
    EXPECT_GT(written, 0);
  }
}

// The decay base is 4 on straight sides and 5 on diagonals: a pixel of that intensity or more
// hands on its value less at most base - 1, a dimmer one hands on 0.
TEST_F(FlameTest, WalksHandOnTheIntensityLessTheDecay) {
  struct Case {
    int32_t R;
    uint8_t Value;
    int32_t Low, High;
  };
  const Case cases[] = {{0, 3, 0, 0}, {0, 4, 1, 4},       {6, 0, 0, 0},      {1, 4, 0, 0},
                        {3, 5, 1, 5}, {2, 200, 197, 200}, {7, 255, 251, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.R << " value " << int{c.Value});
    MakeField(24, c.Value);
    Random.Seed = 77;
    FlameWalker walker{0, 0, 0, 4};
    flame.Walk(walker, 8, c.R, true);
    for (const uint8_t value : flame.Intensity.Bits) {
      if (value == c.Value) continue;
      EXPECT_GE(value, c.Low);
      EXPECT_LE(value, c.High);
    }
    if (c.High == 0 && c.Value > 0) {
      EXPECT_TRUE(std::count(flame.Intensity.Bits.begin(), flame.Intensity.Bits.end(), 0) > 0);
    }
  }
}

TEST_F(FlameTest, FedStepLightsTheCentreAndAnUnfedStepClearsIt) {
  flame.Init(352, 352, kFlameBurst);
  flame.Feed = 1;
  flame.Step();
  EXPECT_EQ(flame.CentreX, 176);
  EXPECT_EQ(flame.CentreY, 176);
  EXPECT_EQ(flame.Feed, 0);
  // The fed disc of radius 3; the innermost rings may hand its 255 back less a little decay.
  for (const auto& [x, y] : {std::pair{176, 176}, {173, 176}, {179, 176}, {176, 173}, {176, 179}}) {
    EXPECT_GE(flame.Intensity.GetPixel(x, y), 252) << x << "," << y;
  }
  ExpectColoured();

  flame.Step();
  EXPECT_EQ(flame.Feed, -1);
  EXPECT_EQ(flame.Intensity.GetPixel(176, 176), 0);
  EXPECT_EQ(flame.Output.GetPixel(176, 176), 0);
  ExpectColoured();
}

TEST_F(FlameTest, FedBurstSpreadsOutwardInEveryDirection) {
  flame.Init(352, 352, kFlameBurst);
  flame.Feed = 40;
  // How far the lit pixels reach from the centre to the left, top, right and bottom.
  const auto reach = [&] {
    std::array<int32_t, 4> far{};
    for (int32_t y = 0; y < 352; ++y) {
      for (int32_t x = 0; x < 352; ++x) {
        if (flame.Intensity.GetPixel(x, y) == 0) continue;
        far = {std::max(far[0], 176 - x), std::max(far[1], 176 - y), std::max(far[2], x - 176),
               std::max(far[3], y - 176)};
      }
    }
    return far;
  };
  flame.Step();
  for (const int32_t side : reach()) EXPECT_LT(side, 20);
  for (int i = 0; i < 39; ++i) flame.Step();
  for (const int32_t side : reach()) EXPECT_GT(side, 60);
  ExpectColoured();
}

// Rings run far past the edges of any picture: every size must keep its writes inside.
TEST_F(FlameTest, StepsStayInsideSmallAndOddPictures) {
  const std::pair<int32_t, int32_t> sizes[] = {{0, 0}, {3, 3},   {4, 1},   {8, 8},
                                               {9, 8}, {12, 40}, {40, 12}, {353, 17}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    flame.Init(width, height, kFlameBurst);
    flame.Feed = 3;
    for (int i = 0; i < 6; ++i) flame.Step();
    EXPECT_EQ(flame.Intensity.SizeBytes, flame.Intensity.Width * height);
    ExpectColoured();
    flame.Done();
  }
}

}  // namespace
}  // namespace vnr5
