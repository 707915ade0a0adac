// Our own BMP reader: what standard tools write. Core (12-byte) and info headers of 40 bytes and
// more (V4, V5), 1-, 4- and 8-bit paletted, 16-bit (5-5-5 or bit fields), 24-bit and 32-bit (plain
// or bit fields) pixels, bottom-up and top-down rows padded to 4 bytes. RLE and embedded JPEG or
// PNG data are refused with a message.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "framework/numbers.h"
#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitFields = 3;
constexpr uint32_t kBiAlphaBitFields = 6;

// One colour channel of a 16- or 32-bit pixel given by a bit mask, scaled to 0..255.
class MaskChannel {
 public:
  explicit MaskChannel(uint32_t mask = 0)
      : mask_(mask),
        shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        max_(mask == 0 ? 0 : mask >> shift_) {}
  uint8_t operator()(uint32_t pixel) const {
    if (max_ == 0) return 0;
    const uint64_t value = (pixel & mask_) >> shift_;
    return static_cast<uint8_t>((value * 255 + max_ / 2) / max_);
  }

 private:
  uint32_t mask_;
  int shift_;
  uint32_t max_;
};

bool Fail(DecodedPicture& picture, std::string& error, const std::string& why) {
  picture = DecodedPicture{};
  error = "BMP: " + why;
  return false;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, std::size_t size, DecodedPicture& picture, std::string& error) {
  picture = DecodedPicture{};
  if (size < kFileHeaderBytes + kCoreHeaderBytes) {
    return Fail(picture, error, "file too short (" + std::to_string(size) + " bytes)");
  }
  if (data[0] != 'B' || data[1] != 'M') return Fail(picture, error, "no \"BM\" signature");
  const uint32_t pixelOffset = LoadUInt32LE(data + 10);
  const uint32_t headerBytes = LoadUInt32LE(data + 14);
  if (headerBytes < kCoreHeaderBytes || headerBytes > size - kFileHeaderBytes) {
    return Fail(picture, error, "bad header size " + std::to_string(headerBytes));
  }
  const uint8_t* header = data + kFileHeaderBytes;

  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  std::size_t paletteEntryBytes = 4;
  std::size_t paletteStart = kFileHeaderBytes + headerBytes;
  std::array<uint32_t, 3> masks{};
  if (headerBytes == kCoreHeaderBytes) {
    // OS/2 and Windows 2 core header: 16-bit sizes, 3-byte palette entries.
    width = LoadUInt16LE(header + 4);
    height = LoadUInt16LE(header + 6);
    bitCount = LoadUInt16LE(header + 10);
    paletteEntryBytes = 3;
  } else if (headerBytes >= kInfoHeaderBytes) {
    width = LoadInt32LE(header + 4);
    height = LoadInt32LE(header + 8);
    bitCount = LoadUInt16LE(header + 14);
    compression = LoadUInt32LE(header + 16);
    colorsUsed = LoadUInt32LE(header + 32);
    if (compression == kBiBitFields || compression == kBiAlphaBitFields) {
      // The masks are part of headers from 52 bytes on, else they follow the 40-byte header.
      const std::size_t maskBytes = compression == kBiAlphaBitFields ? 16 : 12;
      const std::size_t masksAt = kFileHeaderBytes + kInfoHeaderBytes;
      if (headerBytes == kInfoHeaderBytes) paletteStart += maskBytes;
      if (masksAt + 12 > size) return Fail(picture, error, "file ends inside the colour masks");
      for (std::size_t i = 0; i < 3; ++i) masks[i] = LoadUInt32LE(data + masksAt + 4 * i);
    }
  } else {
    return Fail(picture, error, "unknown header size " + std::to_string(headerBytes));
  }

  const bool topDown = height < 0;
  height = std::abs(height);
  std::string why;
  if (!PictureSizeAllowed(width, height, why)) return Fail(picture, error, why);
  if (compression == kBiRle8 || compression == kBiRle4) {
    return Fail(picture, error, "RLE-compressed pictures are not supported");
  }
  const bool paletted = bitCount == 1 || bitCount == 4 || bitCount == 8;
  const bool plain = compression == kBiRgb;
  const bool fields = compression == kBiBitFields || compression == kBiAlphaBitFields;
  if (!(paletted && plain) && !((bitCount == 16 || bitCount == 32) && (plain || fields)) &&
      !(bitCount == 24 && plain)) {
    return Fail(picture, error,
                "unsupported pixel format (" + std::to_string(bitCount) +
                    " bits per pixel, compression " + std::to_string(compression) + ")");
  }
  if (bitCount == 16 && plain) masks = {0x7C00, 0x03E0, 0x001F};

  // The palette of a paletted picture: blue, green, red (and a spare byte) per entry. Indices
  // past its end read as black.
  std::array<uint8_t, 256 * 3> palette{};
  if (paletted) {
    uint64_t entries = colorsUsed == 0 ? (1u << bitCount) : colorsUsed;
    entries = std::min<uint64_t>(entries, 1u << bitCount);
    if (paletteStart + entries * paletteEntryBytes > size) {
      return Fail(picture, error, "file ends inside the palette");
    }
    for (uint64_t i = 0; i < entries; ++i) {
      std::memcpy(&palette[i * 3], data + paletteStart + i * paletteEntryBytes, 3);
    }
  }

  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 7) / 8;
  const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
  // The last row may lack its padding; some writers leave it out.
  const uint64_t pixelBytes = height == 0 ? 0 : stride * (height - 1) + rowBytes;
  if (pixelOffset > size || pixelBytes > size - pixelOffset) {
    return Fail(picture, error,
                "file truncated (pixels need " + std::to_string(pixelBytes) +
                    " bytes from offset " + std::to_string(pixelOffset) + ", the file has " +
                    std::to_string(size) + ")");
  }

  picture.Width = static_cast<int32_t>(width);
  picture.Height = static_cast<int32_t>(height);
  picture.Pixels.assign(static_cast<std::size_t>(width * height * 4), 0);
  const std::array<MaskChannel, 3> channels{MaskChannel(masks[0]), MaskChannel(masks[1]),
                                            MaskChannel(masks[2])};
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* in = data + pixelOffset + row * stride;
    const int64_t outRow = topDown ? height - 1 - row : row;
    uint8_t* out = picture.Pixels.data() + outRow * width * 4;
    for (int64_t x = 0; x < width; ++x, out += 4) {
      switch (bitCount) {
        case 1:
        case 4:
        case 8: {
          const uint64_t bit = static_cast<uint64_t>(x) * bitCount;
          const unsigned index = (in[bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
          std::memcpy(out, &palette[index * 3], 3);
          break;
        }
        case 24:
          std::memcpy(out, in + x * 3, 3);
          break;
        case 16:
        case 32: {
          const uint32_t value =
              bitCount == 16 ? LoadUInt16LE(in + x * 2) : LoadUInt32LE(in + x * 4);
          if (bitCount == 32 && plain) {
            std::memcpy(out, in + x * 4, 3);
          } else {
            out[0] = channels[2](value);
            out[1] = channels[1](value);
            out[2] = channels[0](value);
          }
          break;
        }
      }
    }
  }
  return true;
}

}  // namespace vnr5
