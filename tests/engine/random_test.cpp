#include "engine/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace vnr5 {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandom(); }
  void TearDown() override { ResetRandom(); }
};

// Draws worked out by hand from the generator's rule: the seed becomes seed x 134775813 + 1
// (mod 2^32), the draw is the upper half of seed x n.
TEST_F(RandomTest, DrawsTheUpperHalfOfSeedTimesRange) {
  struct Case {
    uint32_t seed;
    int32_t n;
    int32_t draw;
    uint32_t nextSeed;
  };
  const Case cases[] = {
      {0, 1000, 0, 1},                     // 1 x 1000 < 2^32
      {1, 1000, 31, 134775814},            // 134775814000 / 2^32 = 31.38
      {0xFFFFFFFFu, 100, 96, 4160191484},  // the multiplication wraps
      {2024, 1 << 30, 550826466, 2203305865},
  };
  for (const Case& c : cases) {
    Random.Seed = c.seed;
    EXPECT_EQ(RandomInt(c.n), c.draw) << c.seed;
    EXPECT_EQ(Random.Seed, c.nextSeed) << c.seed;
  }
  Random.Seed = 12345;
  for (int i = 0; i < 1000; ++i) {
    const int32_t value = RandomInt(7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
  }
}

TEST_F(RandomTest, ZeroRangesStillAdvanceTheSeed) {
  Random.Seed = 42;
  EXPECT_EQ(RandomReal(0), 0);
  EXPECT_EQ(Random.Seed, 1365616851u);
  const Vec3 p{1, 2, 3};
  EXPECT_EQ(JitterPoint(p, 0), p);
}

TEST_F(RandomTest, RealsComeInFixedSteps) {
  Random.Seed = 777;
  for (int i = 0; i < 200; ++i) {
    const double coarse = RandomReal(2.5);
    ASSERT_GE(coarse, 0);
    ASSERT_LT(coarse, 2.5);
    ASSERT_NEAR(coarse * 10000, std::round(coarse * 10000), 1e-6);
  }
  // RandomInt(500000) from seed 777 gives 191106.
  Random.Seed = 777;
  EXPECT_DOUBLE_EQ(RandomRealFine(0.5), 0.191106);
  EXPECT_EQ(Random.Seed, 1641591598u);
}

// Seed 99: the size t = RandomReal(4) = 0.4264, then x, y and z each move by RandomReal(t) - t/2,
// drawn in that order.
TEST_F(RandomTest, JitterDrawsSizeThenXYZ) {
  Random.Seed = 99;
  EXPECT_EQ(JitterPoint({10, 20, 30}, 4), (Vec3{9.8585997f, 20.0736f, 29.8576f}));
  EXPECT_EQ(Random.Seed, 714127951u);
}

TEST_F(RandomTest, SameSeedSameSequence) {
  Random.Seed = 2024;
  const int32_t a = RandomInt(1 << 30);
  const double b = RandomReal(100);
  Random.Seed = 2024;
  EXPECT_EQ(RandomInt(1 << 30), a);
  EXPECT_EQ(RandomReal(100), b);
}

}  // namespace
}  // namespace vnr5
