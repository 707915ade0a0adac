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

uint32_t NextSeed(uint32_t seed) {
  return seed * 134775813u + 1u;
}

TEST_F(RandomTest, DrawsTheUpperHalfOfSeedTimesRange) {
  Random.Seed = 0;
  // Seed 0 becomes 1: 1 x n >> 32 is 0 for every 32-bit n.
  EXPECT_EQ(RandomInt(1000), 0);
  EXPECT_EQ(Random.Seed, 1u);
  EXPECT_EQ(RandomInt(1000), static_cast<int32_t>((uint64_t{134775814u} * 1000) >> 32));
  Random.Seed = 0xFFFFFFFFu;
  const uint32_t next = NextSeed(0xFFFFFFFFu);
  EXPECT_EQ(RandomInt(100), static_cast<int32_t>((uint64_t{next} * 100) >> 32));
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
  EXPECT_EQ(Random.Seed, NextSeed(42));
  const Vec3 p{1, 2, 3};
  EXPECT_EQ(JitterPoint(p, 0), p);
  EXPECT_EQ(Random.Seed, NextSeed(NextSeed(NextSeed(NextSeed(NextSeed(42))))));
}

TEST_F(RandomTest, RealsComeInFixedSteps) {
  Random.Seed = 777;
  for (int i = 0; i < 200; ++i) {
    const double coarse = RandomReal(2.5);
    ASSERT_GE(coarse, 0);
    ASSERT_LT(coarse, 2.5);
    ASSERT_NEAR(coarse * 10000, std::round(coarse * 10000), 1e-6);
  }
  Random.Seed = 777;
  const uint32_t seed = NextSeed(777);
  EXPECT_DOUBLE_EQ(RandomRealFine(0.5),
                   static_cast<double>((uint64_t{seed} * 500000) >> 32) / 1000000);
}

TEST_F(RandomTest, JitterDrawsSizeThenXYZ) {
  Random.Seed = 99;
  const Vec3 p{10, 20, 30};
  const Vec3 moved = JitterPoint(p, 4);
  Random.Seed = 99;
  const double t = RandomReal(4);
  const double dx = RandomReal(t) - t / 2;
  const double dy = RandomReal(t) - t / 2;
  const double dz = RandomReal(t) - t / 2;
  EXPECT_EQ(moved, (Vec3{static_cast<float>(10 + dx), static_cast<float>(20 + dy),
                         static_cast<float>(30 + dz)}));
  EXPECT_LE(std::abs(dx), 2);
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
