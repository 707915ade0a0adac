// Number conventions shared by every file format and every place that rounds: rounding to the
// nearest integer with halves to even, and raw little-endian loads and stores of the stored types.
#pragma once

#include <cstdint>

namespace vnr5 {

// Nearest integer, halves to the even neighbour. Values beyond the 32-bit range saturate and a
// NaN gives 0, so a wild number from a file can never cause undefined behaviour.
int32_t RoundHalfEven(double value);

// Little-endian loads from raw bytes, independent of the host's byte order.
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
