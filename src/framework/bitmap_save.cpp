// Writing a Bitmap as a BMP file: the 54-byte header, then the rows bottom-up as in memory.
#include <cstdio>

#include "framework/bitmap.h"
#include "framework/file_handle.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

constexpr int32_t kHeaderBytes = 54;
constexpr int32_t kInfoHeaderBytes = 40;
constexpr int32_t kPixelsPerMetre = 3780;

}  // namespace

bool Bitmap::SaveToFile(const std::string& fileName) const {
  if (BytesPerPixel != 3 && BytesPerPixel != 4) return false;
  uint8_t header[kHeaderBytes] = {'B', 'M'};
  StoreInt32LE(header + 2, SizeBytes + kHeaderBytes);
  StoreInt32LE(header + 10, kHeaderBytes);
  const int32_t info[] = {kInfoHeaderBytes, Width,           Height,          0, 0,
                          SizeBytes,        kPixelsPerMetre, kPixelsPerMetre, 0, 0};
  for (int i = 0; i < 10; ++i) StoreInt32LE(header + 14 + 4 * i, info[i]);
  // Planes (1) and bits per pixel share the fourth field as two 16-bit values.
  header[26] = 1;
  header[28] = static_cast<uint8_t>(8 * BytesPerPixel);
  FileHandle file = OpenFile(fileName, "wb");
  if (!file) return false;
  const bool written = std::fwrite(header, 1, kHeaderBytes, file.get()) == kHeaderBytes &&
                       std::fwrite(Bits.data(), 1, Bits.size(), file.get()) == Bits.size();
  return CloseFile(file) && written;
}

}  // namespace vnr5
