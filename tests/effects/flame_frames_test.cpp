#include "effects/flame_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects/flame.h"
#include "engine/random.h"

namespace vnr5 {
namespace {

class FlameFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeFlameFrames();
    ResetRandom();
  }
  void TearDown() override {
    FreeFlameFrames();
    ResetRandom();
  }

  using Frames = std::vector<std::vector<uint8_t>>;

  // The frames built from `source` with those held before, and the seed the building left.
  static Frames BuildFrom(const FlameFrameSource& source, uint32_t* seedAfter = nullptr) {
    Random.Seed = source.Seed;
    BuildFlameFrames(source.Width, source.Height, source.Count);
    if (seedAfter) *seedAfter = Random.Seed;
    Frames frames;
    for (int32_t f = 1; f <= FlameCache.FlameFrameCount; ++f) frames.push_back(FlameFrame(f)->Bits);
    return frames;
  }
  // The same with nothing held before.
  static Frames BuildFresh(const FlameFrameSource& source, uint32_t* seedAfter = nullptr) {
    FreeFlameFrames();
    return BuildFrom(source, seedAfter);
  }
  static FlameFrameSource GameFrames(uint32_t seed) {
    return {seed, kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame};
  }

  // Intensities of a frame: the green byte of every palette colour is its index.
  struct Glow {
    int64_t Lit = 0;
    int64_t Sum = 0;
    int64_t Hot = 0;
  };
  static Glow Measure(const Bitmap& frame) {
    Glow glow;
    for (std::size_t i = 1; i < frame.Bits.size(); i += 4) {
      const uint8_t intensity = frame.Bits[i];
      glow.Lit += intensity > 0;
      glow.Sum += intensity;
      glow.Hot += intensity >= 200;
    }
    return glow;
  }
};

TEST_F(FlameFramesTest, GameFramesAreOpaqueFirePictures) {
  Random.Seed = 0;
  BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
  ASSERT_EQ(FlameCache.FlameFrameCount, 40);
  const FlamePalette palette = MakeFlamePalette();
  for (int32_t f = 1; f <= 40; ++f) {
    SCOPED_TRACE(f);
    ASSERT_NE(FlameFrame(f), nullptr);
    const Bitmap frame = FlameFramePicture(f);
    EXPECT_EQ(frame.Group, BitmapGroup::Shell);
    ASSERT_EQ(frame.Width, 352);
    ASSERT_EQ(frame.Height, 352);
    ASSERT_EQ(frame.BytesPerPixel, 4);
    for (std::size_t p = 0; p < frame.Bits.size(); p += 4) {
      const FlameColor& color = palette[frame.Bits[p + 1]];
      ASSERT_EQ(frame.Bits[p], color.Blue) << p;
      ASSERT_EQ(frame.Bits[p + 2], color.Red) << p;
      ASSERT_EQ(frame.Bits[p + 3], 255) << p;
    }
  }
  EXPECT_EQ(FlameFrame(0), nullptr);
  EXPECT_EQ(FlameFrame(41), nullptr);
  EXPECT_TRUE(FlameFramePicture(41).Bits.empty());

  // Fed at the centre for the first 20 frames, growing. Then the fire dies out from the middle
  // while its edge still spreads: what is left glows less and holds fewer white-hot pixels.
  EXPECT_EQ(FlameFramePicture(10).GetPixel(176, 176), 0xFFFFFF);
  EXPECT_EQ(FlameFramePicture(40).GetPixel(176, 176), 0);
  const Glow first = Measure(FlameFramePicture(1));
  const Glow tenth = Measure(FlameFramePicture(10));
  const Glow fed = Measure(FlameFramePicture(20));
  const Glow dying = Measure(FlameFramePicture(40));
  EXPECT_LT(first.Lit, tenth.Lit);
  EXPECT_LT(tenth.Lit, fed.Lit);
  EXPECT_LT(dying.Sum * fed.Lit, fed.Sum * dying.Lit);
  EXPECT_LT(dying.Hot, fed.Hot);
}

TEST_F(FlameFramesTest, ASeedReplaysTheSameFrames) {
  const Frames first = BuildFresh(GameFrames(2024));
  const Frames again = BuildFresh(GameFrames(2024));
  const Frames other = BuildFresh(GameFrames(2025));
  ASSERT_EQ(first.size(), 40u);
  EXPECT_TRUE(first == again);
  EXPECT_FALSE(first == other);
}

// Frames built again from what the held ones were built from are kept; either way they and the
// seed left behind are those of a fresh building, so the draws after them replay too.
TEST_F(FlameFramesTest, FramesBuiltAgainAreThoseOfAFreshBuilding) {
  struct Case {
    const char* what;
    FlameFrameSource held;
    FlameFrameSource wanted;
    bool kept;
  };
  const Case cases[] = {
      {"the game's frames again", GameFrames(2024), GameFrames(2024), true},
      {"another seed", GameFrames(2024), GameFrames(2025), false},
      {"another width", {9, 64, 64, 40}, {9, 72, 64, 40}, false},
      {"another height", {9, 64, 64, 40}, {9, 64, 72, 40}, false},
      {"fewer frames", {9, 64, 64, 40}, {9, 64, 64, 20}, false},
      {"a count kept to the same capacity", {9, 64, 64, 40}, {9, 64, 64, 99}, true},
      {"no frames", {9, 64, 64, 0}, {9, 64, 64, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t freshSeed = 0;
    const Frames fresh = BuildFresh(c.wanted, &freshSeed);
    BuildFresh(c.held);
    // A mark on the held frames shows whether they were kept.
    if (FlameCache.FlameFrameCount > 0) FlameCache.FlameFrames[0]->Bits[1] ^= 0xFF;
    uint32_t seed = 0;
    Frames again = BuildFrom(c.wanted, &seed);
    if (!again.empty()) {
      const bool marked = again[0][1] != fresh[0][1];
      EXPECT_EQ(marked, c.kept);
      if (marked) again[0][1] ^= 0xFF;
    }
    EXPECT_TRUE(again == fresh);
    EXPECT_EQ(seed, freshSeed);
    EXPECT_EQ(FlameCache.FlameFrameCount, static_cast<int32_t>(fresh.size()));
  }
}

// A frame painted into a picture of another size fills the overlap and leaves the rest alone.
TEST_F(FlameFramesTest, APaintedFrameIsCutOffAtThePicturesEdges) {
  Random.Seed = 7;
  BuildFlameFrames(16, 16, 10);
  const Bitmap whole = FlameFramePicture(5);
  ASSERT_EQ(whole.Width, 16);
  struct Case {
    const char* what;
    int32_t width, height, bytesPerPixel, frame;
    bool painted;
  };
  const Case cases[] = {
      {"a smaller picture", 8, 5, 4, 5, true},
      {"a larger picture", 24, 20, 4, 5, true},
      {"a 3-byte picture", 20, 20, 3, 5, false},
      {"no such frame", 20, 20, 4, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap target(BitmapGroup::Shell);
    target.Init(c.width, c.height, c.bytesPerPixel);
    std::fill(target.Bits.begin(), target.Bits.end(), uint8_t{0x5A});
    const std::vector<uint8_t> before = target.Bits;
    EXPECT_EQ(PaintFlameFrame(c.frame, target), c.painted);
    if (!c.painted) {
      EXPECT_TRUE(target.Bits == before);
      continue;
    }
    ASSERT_EQ(target.Width, c.width);
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        const bool inside = x < 16 && y < 16;
        ASSERT_EQ(target.GetPixel(x, y), inside ? whole.GetPixel(x, y) : 0x5A5A5A) << x << "," << y;
      }
    }
  }
}

TEST_F(FlameFramesTest, CountIsKeptToTheCapacity) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},   {-3, 0},    {5, 5},
                                               {41, 40}, {1000, 40}, {3, 3}};
  for (const auto& [count, built] : cases) {
    SCOPED_TRACE(count);
    BuildFlameFrames(16, 16, count);
    EXPECT_EQ(FlameCache.FlameFrameCount, built);
    for (int32_t f = 1; f <= kFlameFrameCapacity; ++f) {
      EXPECT_EQ(FlameFrame(f) != nullptr, f <= built) << f;
    }
  }
  FreeFlameFrames();
  EXPECT_EQ(FlameCache.FlameFrameCount, 0);
  EXPECT_EQ(FlameFrame(1), nullptr);
}

}  // namespace
}  // namespace vnr5
