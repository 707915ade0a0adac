// Number conventions shared by every file format and every place that rounds: rounding to the
// nearest integer with halves to even, raw little-endian loads and stores of the stored types, and
// fractions of pi as stored angles.
#pragma once

#include <cstdint>
#include <numbers>

namespace vnr5 {

// pi / divisor as the 32-bit float the game's stored angles use.
constexpr float PiOver(double divisor) {
  return static_cast<float>(std::numbers::pi / divisor);
}

// Nearest integer, halves to the even neighbour. Values beyond the 32-bit range saturate and a
// NaN gives 0, so a wild number from a file can never cause undefined behaviour.
int32_t RoundHalfEven(double value);
// The same in 64 bits, for offsets that may pass the 32-bit range.
int64_t RoundHalfEven64(double value);
// RoundHalfEven64 for a value known to lie within +-2^51, inline for per-pixel loops: adding and
// taking away 1.5 * 2^52 leaves the value rounded by the default rounding mode, halves to even.
inline int64_t RoundHalfEvenSmall(double value) {
  constexpr double kShift = 6755399441055744.0;
  return static_cast<int64_t>((value + kShift) - kShift);
}

// Little-endian loads from raw bytes, independent of the host's byte order.
uint16_t LoadUInt16LE(const uint8_t* bytes);
uint32_t LoadUInt32LE(const uint8_t* bytes);
int32_t LoadInt32LE(const uint8_t* bytes);
float LoadSingleLE(const uint8_t* bytes);
double LoadDoubleLE(const uint8_t* bytes);
// The 10-byte x87 extended float: 64-bit mantissa with an explicit integer bit, then 15 bits of
// exponent and the sign. Converted explicitly so the result never depends on `long double`.
double LoadExtendedLE(const uint8_t* bytes);

void StoreInt32LE(uint8_t* bytes, int32_t value);
void StoreSingleLE(uint8_t* bytes, float value);
void StoreDoubleLE(uint8_t* bytes, double value);
// Writes the nearest extended float; every finite double fits exactly.
void StoreExtendedLE(uint8_t* bytes, double value);

}  // namespace vnr5
