// Rounding and little-endian number codecs.
#include "framework/numbers.h"

#include <bit>
#include <cmath>
#include <limits>

namespace vnr5 {

namespace {

// Rounds doubles to integers with halves going to the even neighbour, and moves integers and
// floats to and from little-endian bytes. The integer routines assemble or split a value by
// shifts, and the single and double versions reinterpret those same bits. Ten-byte extended floats
// are taken apart and rebuilt arithmetically instead. No routine checks a length, so the caller
// must supply as many bytes as the stored type takes.
template <typename Int>
Int SaturatedHalfEven(double value) {
  // NaN would pass both range checks below, and casting it to an integer is undefined, so it
  // leaves first.
  if (std::isnan(value)) return 0;
  constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
  // For int64_t this rounds up to 2^63, one past the largest value, so the >= below must catch
  // equality before the final cast.
  constexpr double kMax = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= kMin) return std::numeric_limits<Int>::min();
  if (value >= kMax) return std::numeric_limits<Int>::max();
  const double lower = std::floor(value);
  const double fraction = value - lower;
  // A tie goes up only from an odd floor: 2.5 has floor 2 and gives 2, 3.5 has floor 3 and gives
  // 4, -2.5 has floor -3 and gives -2.
  const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0);
  return static_cast<Int>(up ? lower + 1 : lower);
}

}  // namespace

int32_t RoundHalfEven(double value) {
  // Inside the range the rounding is the processor's own; the jitter of every wreck vertex and
  // smoke puff goes through here.
  if (value > std::numeric_limits<int32_t>::min() && value < std::numeric_limits<int32_t>::max()) {
    return static_cast<int32_t>(RoundHalfEvenSmall(value));
  }
  // NaN also lands here, because it fails both comparisons above.
  return SaturatedHalfEven<int32_t>(value);
}

int64_t RoundHalfEven64(double value) {
  return SaturatedHalfEven<int64_t>(value);
}

namespace {

uint64_t LoadUInt64LE(const uint8_t* bytes) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void StoreUInt64LE(uint8_t* bytes, uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

void StoreUInt32LE(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr int kExtendedBias = 16383;

}  // namespace

uint16_t LoadUInt16LE(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t LoadUInt32LE(const uint8_t* bytes) {
  // Each byte is widened before its shift: as an int, a byte of 128 or more shifted by 24 would
  // reach the sign bit.
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

int32_t LoadInt32LE(const uint8_t* bytes) {
  return static_cast<int32_t>(LoadUInt32LE(bytes));
}

float LoadSingleLE(const uint8_t* bytes) {
  return std::bit_cast<float>(LoadUInt32LE(bytes));
}

double LoadDoubleLE(const uint8_t* bytes) {
  return std::bit_cast<double>(LoadUInt64LE(bytes));
}

double LoadExtendedLE(const uint8_t* bytes) {
  const uint64_t mantissa = LoadUInt64LE(bytes);
  const unsigned signExponent = bytes[8] | (bytes[9] << 8);
  const bool negative = (signExponent & 0x8000) != 0;
  const int exponent = static_cast<int>(signExponent & 0x7FFF);
  double magnitude;
  if (exponent == 0x7FFF) {
    // The shift drops the explicit integer bit, leaving the fraction that tells infinity from NaN.
    const bool fractionZero = (mantissa << 1) == 0;
    magnitude = fractionZero ? std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::quiet_NaN();
  } else {
    // Denormals use the minimum exponent; they are far below what a double can hold anyway.
    const int unbiased = (exponent == 0 ? 1 : exponent) - kExtendedBias;
    // The mantissa counts units of 2^-63: 1.0 is stored as 2^63 with exponent 16383, giving 2^63 *
    // 2^-63. Values too large for a double become infinity.
    magnitude = std::ldexp(static_cast<double>(mantissa), unbiased - 63);
  }
  return negative ? -magnitude : magnitude;
}

void StoreInt32LE(uint8_t* bytes, int32_t value) {
  StoreUInt32LE(bytes, static_cast<uint32_t>(value));
}

void StoreSingleLE(uint8_t* bytes, float value) {
  StoreUInt32LE(bytes, std::bit_cast<uint32_t>(value));
}

void StoreDoubleLE(uint8_t* bytes, double value) {
  StoreUInt64LE(bytes, std::bit_cast<uint64_t>(value));
}

void StoreExtendedLE(uint8_t* bytes, double value) {
  // Taken from the sign bit rather than a comparison with 0, so that negative zero keeps its sign.
  const uint16_t sign = std::signbit(value) ? 0x8000 : 0;
  uint64_t mantissa = 0;
  unsigned exponent = 0;
  if (std::isnan(value)) {
    mantissa = 0xC000000000000000ull;
    exponent = 0x7FFF;
  } else if (std::isinf(value)) {
    mantissa = 0x8000000000000000ull;
    exponent = 0x7FFF;
  } else if (value != 0) {
    int binaryExponent = 0;
    // frexp gives a fraction in [0.5, 1): shift it so the integer bit is the mantissa's top bit.
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    // The fraction is half the 1.x form, hence the -1: 1.0 arrives as 0.5 with exponent 1 and is
    // stored with exponent 16383.
    exponent = static_cast<unsigned>(binaryExponent - 1 + kExtendedBias);
  }
  StoreUInt64LE(bytes, mantissa);
  const uint16_t top = static_cast<uint16_t>(sign | exponent);
  bytes[8] = static_cast<uint8_t>(top);
  bytes[9] = static_cast<uint8_t>(top >> 8);
}

}  // namespace vnr5
