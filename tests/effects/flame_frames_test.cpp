#include "effects/flame_frames.h"

#include <gtest/gtest.h>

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

  static std::vector<std::vector<uint8_t>> BuildFrom(uint32_t seed) {
    Random.Seed = seed;
    BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
    std::vector<std::vector<uint8_t>> frames;
    for (int32_t f = 1; f <= FlameCache.FlameFrameCount; ++f) frames.push_back(FlameFrame(f)->Bits);
    return frames;
  }

  // Intensities of a frame: the green byte of every palette colour is its index.
  struct Glow {
    int64_t Lit = 0;
    int64_t Sum = 0;
    int64_t Hot = 0;
  };
  static Glow Measure(const BMFast& frame) {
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
    const BMFast* frame = FlameFrame(f);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Group, BMFastGroup::Shell);
    ASSERT_EQ(frame->Width, 352);
    ASSERT_EQ(frame->Height, 352);
    ASSERT_EQ(frame->BytesPerPixel, 4);
    for (std::size_t p = 0; p < frame->Bits.size(); p += 4) {
      const FlameColor& color = palette[frame->Bits[p + 1]];
      ASSERT_EQ(frame->Bits[p], color.Blue) << p;
      ASSERT_EQ(frame->Bits[p + 2], color.Red) << p;
      ASSERT_EQ(frame->Bits[p + 3], 255) << p;
    }
  }
  EXPECT_EQ(FlameFrame(0), nullptr);
  EXPECT_EQ(FlameFrame(41), nullptr);

  // Fed at the centre for the first 20 frames, growing. Then the fire dies out from the middle
  // while its edge still spreads: what is left glows less and holds fewer white-hot pixels.
  EXPECT_EQ(FlameFrame(10)->GetPixel(176, 176), 0xFFFFFF);
  EXPECT_EQ(FlameFrame(40)->GetPixel(176, 176), 0);
  const Glow first = Measure(*FlameFrame(1));
  const Glow tenth = Measure(*FlameFrame(10));
  const Glow fed = Measure(*FlameFrame(20));
  const Glow dying = Measure(*FlameFrame(40));
  EXPECT_LT(first.Lit, tenth.Lit);
  EXPECT_LT(tenth.Lit, fed.Lit);
  EXPECT_LT(dying.Sum * fed.Lit, fed.Sum * dying.Lit);
  EXPECT_LT(dying.Hot, fed.Hot);
}

TEST_F(FlameFramesTest, ASeedReplaysTheSameFrames) {
  const auto first = BuildFrom(2024);
  const auto again = BuildFrom(2024);
  const auto other = BuildFrom(2025);
  ASSERT_EQ(first.size(), 40u);
  EXPECT_TRUE(first == again);
  EXPECT_FALSE(first == other);
}

TEST_F(FlameFramesTest, CountIsKeptToTheCapacity) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {-3, 0}, {5, 5}, {41, 40}, {1000, 40}};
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
