/*
 * Checks rounding with halves to even and the little-endian loads and stores of integers and of 4,
 * 8 and 10 byte floats. Loads are tested against bytes written out by hand, and stores are then
 * tested by loading back what they wrote. The fast rounding has no table of its own: it is
 * compared with the checked 64-bit one.
 */
#include "framework/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vnr5 {
namespace {

TEST(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
  struct Case {
    double value;
    int32_t expected;
  };
  // A half goes to the even neighbour, so 60.5 falls to 60 while 61.5 rises to 62. Values beyond
  // 32 bits stop at the nearest limit, and NaN gives 0.
  const Case cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {60.5, 60},
      {61.5, 62},
      {0.49, 0},
      {0.51, 1},
      {-0.51, -1},
      {164.9999, 165},
      {1e12, std::numeric_limits<int32_t>::max()},
      {-1e12, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// The inline rounding of per-pixel loops agrees with the checked one over its range.
TEST(RoundHalfEven, SmallValuesRoundAsTheCheckedRounding) {
  const double two33 = std::ldexp(1.0, 33);
  // 0.49999999999999994 is the largest double below a half; adding 0.5 and cutting off would
  // wrongly give 1. At 2^51 - 0.5 a double can still hold a half, and the values around 2^33 need
  // a result wider than 32 bits.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                1.5,
                                2.5,
                                -0.5,
                                -1.5,
                                -2.5,
                                0.49999999999999994,
                                -0.49999999999999994,
                                1e9 + 0.5,
                                -1e9 - 0.5,
                                two33 + 0.5,
                                -two33 - 0.5,
                                two33 - 1.5,
                                std::ldexp(1.0, 51) - 0.5,
                                -std::ldexp(1.0, 51)};
  // Steps of lines between 32-bit ends, as drawing takes them.
  for (const double step : {1.0 / 3, -2.0 / 7, 0.1, -0.9999999, 0.5}) {
    // With a step of 0.5, each odd k lands exactly on a half.
    for (int64_t k = -5000; k <= 5000; k += 7) values.push_back(k * step);
  }
  for (const double value : values) {
    EXPECT_EQ(RoundHalfEvenSmall(value), RoundHalfEven64(value)) << value;
  }
}

TEST(LittleEndian, ReadsIntegersAndFloatsInFileByteOrder) {
  const uint8_t minusTwo[] = {0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(LoadInt32LE(minusTwo), -2);
  const uint8_t one[] = {0x00, 0x00, 0x80, 0x3F};
  EXPECT_EQ(LoadSingleLE(one), 1.0f);
  const uint8_t minusTwoPointFive[] = {0, 0, 0, 0, 0, 0, 0x04, 0xC0};
  EXPECT_EQ(LoadDoubleLE(minusTwoPointFive), -2.5);
}

TEST(LittleEndian, DecodesExtendedFloats) {
  struct Case {
    std::vector<uint8_t> bytes;
    double expected;
  };
  // The first eight bytes are the mantissa, lowest byte first, with its integer bit stored; the
  // last two hold the sign in the top bit and the exponent.
  const Case cases[] = {
      // 1.0: integer bit set, exponent 16383.
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, 1.0},
      // -3.0 = -1.5 x 2^1.
      {{0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0xC0}, -3.0},
      // 0.3, the ship scale, rounded to 64 mantissa bits: 0x9999999999999999 x 2^-65.
      {{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFD, 0x3F}, 0.3},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LoadExtendedLE(c.bytes.data()), c.expected);

  const uint8_t infinity[] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
  EXPECT_TRUE(std::isinf(LoadExtendedLE(infinity)));
  // The exponent is all ones as for infinity; the extra bit below the integer bit makes it a NaN.
  const uint8_t nan[] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
  EXPECT_TRUE(std::isnan(LoadExtendedLE(nan)));
}

TEST(LittleEndian, StoresRoundTripThroughLoads) {
  uint8_t bytes[10];
  // Equality is exact because the 64-bit mantissa of the ten-byte form holds all 53 bits of a
  // double. Singles are compared after narrowing, which turns 1e-300 into 0.
  for (double value : {0.0, 1.0, -3.0, 0.3, 3.1415927, 1e-300, 6.02e23}) {
    StoreExtendedLE(bytes, value);
    EXPECT_EQ(LoadExtendedLE(bytes), value);
    StoreDoubleLE(bytes, value);
    EXPECT_EQ(LoadDoubleLE(bytes), value);
    StoreSingleLE(bytes, static_cast<float>(value));
    EXPECT_EQ(LoadSingleLE(bytes), static_cast<float>(value));
  }
  StoreInt32LE(bytes, -123456);
  EXPECT_EQ(LoadInt32LE(bytes), -123456);
}

}  // namespace
}  // namespace vnr5
