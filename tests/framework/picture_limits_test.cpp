// Pictures that declare more than they hold: files of a few dozen bytes built here, each claiming
// a huge size, must be refused from their headers, before their pixels are allocated.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/numbers.h"
#include "framework/picture_codecs.h"

namespace vnr5 {
namespace {

using Bytes = std::vector<uint8_t>;
using Decoder = bool (*)(const uint8_t*, std::size_t, DecodedPicture&, std::string&);

void Append16LE(Bytes& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void Append16BE(Bytes& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value >> 8));
  bytes.push_back(static_cast<uint8_t>(value));
}

void Append(Bytes& bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// A BMP with the given header size (12 is the core header with 16-bit sizes) declaring a 24-bit
// picture of width x height, followed by `pixelBytes` bytes.
Bytes BmpDeclaring(uint32_t headerBytes, int32_t width, int32_t height, std::size_t pixelBytes) {
  Bytes bytes(14 + headerBytes + pixelBytes, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  StoreInt32LE(&bytes[2], static_cast<int32_t>(bytes.size()));
  StoreInt32LE(&bytes[10], static_cast<int32_t>(14 + headerBytes));
  uint8_t* header = &bytes[14];
  StoreInt32LE(header, static_cast<int32_t>(headerBytes));
  if (headerBytes == 12) {
    Bytes sizes;
    Append16LE(sizes, static_cast<uint32_t>(width));
    Append16LE(sizes, static_cast<uint32_t>(height));
    std::copy(sizes.begin(), sizes.end(), header + 4);
    header[8] = 1;
    header[10] = 24;
  } else {
    StoreInt32LE(header + 4, width);
    StoreInt32LE(header + 8, height);
    header[12] = 1;
    header[14] = 24;
  }
  return bytes;
}

struct GifFrame {
  uint16_t Left = 0, Top = 0, Width = 1, Height = 1;
};

// A GIF with a two-colour screen table and one frame whose LZW data is a single pixel of colour 0,
// whatever size the screen and the frame declare.
Bytes GifDeclaring(uint16_t screenWidth, uint16_t screenHeight, GifFrame frame) {
  Bytes bytes = {'G', 'I', 'F', '8', '9', 'a'};
  Append16LE(bytes, screenWidth);
  Append16LE(bytes, screenHeight);
  Append(bytes, {0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0});
  bytes.push_back(0x2C);
  for (uint16_t value : {frame.Left, frame.Top, frame.Width, frame.Height}) {
    Append16LE(bytes, value);
  }
  // No local table; LZW with 2-bit codes: clear, pixel 0, end, in one sub-block.
  Append(bytes, {0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return bytes;
}

// A grey baseline JPEG of one 8 x 8 block (every coefficient 0: mid grey) declaring any size:
// one quantisation table, one-code Huffman tables (DC category 0, AC end of block).
Bytes JpegDeclaring(uint16_t width, uint16_t height) {
  Bytes bytes = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
  Append(bytes, Bytes(64, 1));
  Append(bytes, {0xFF, 0xC0, 0, 11, 8});
  Append16BE(bytes, height);
  Append16BE(bytes, width);
  Append(bytes, {1, 1, 0x11, 0});
  for (uint8_t tableClass : {0x00, 0x10}) {
    Append(bytes, {0xFF, 0xC4, 0, 20, tableClass, 1});
    Append(bytes, Bytes(15, 0));
    bytes.push_back(0);
  }
  Append(bytes, {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 63, 0});
  // Two zero bits (DC category 0, end of block), padded with ones.
  Append(bytes, {0x3F, 0xFF, 0xD9});
  return bytes;
}

TEST(PictureLimits, TheCapCountsSidesAndPixels) {
  struct Case {
    int64_t width, height;
    bool allowed;
  };
  const Case cases[] = {
      {0, 0, true},          {8192, 2048, true},
      {4096, 4096, true},    {8193, 1, false},
      {1, 8193, false},      {4096, 4097, false},
      {-1, 5, false},        {5, -1, false},
      {1LL << 32, 1, false}, {1LL << 31, 1LL << 31, false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(PictureSizeAllowed(c.width, c.height, error), c.allowed)
        << c.width << " x " << c.height;
    EXPECT_EQ(error.empty(), c.allowed) << error;
  }
}

struct Bomb {
  const char* what;
  Bytes bytes;
  std::string reason;
};

void ExpectRefused(const std::vector<Bomb>& bombs, Decoder decode) {
  for (const auto& bomb : bombs) {
    SCOPED_TRACE(bomb.what);
    DecodedPicture picture;
    std::string error;
    EXPECT_FALSE(decode(bomb.bytes.data(), bomb.bytes.size(), picture, error));
    EXPECT_NE(error.find(bomb.reason), std::string::npos) << error;
    EXPECT_EQ(picture.Width, 0);
    EXPECT_EQ(picture.Height, 0);
    EXPECT_TRUE(picture.Pixels.empty());
  }
}

void ExpectOnePixel(const Bytes& bytes, Decoder decode, int32_t side) {
  DecodedPicture picture;
  std::string error;
  ASSERT_TRUE(decode(bytes.data(), bytes.size(), picture, error)) << error;
  EXPECT_EQ(picture.Width, side);
  EXPECT_EQ(picture.Height, side);
}

TEST(PictureLimits, DeclaredHugeBmpIsRefused) {
  ExpectOnePixel(BmpDeclaring(40, 1, 1, 4), DecodeBmp, 1);
  ExpectRefused(
      {
          {"info header, 16383 x 16384", BmpDeclaring(40, 16383, 16384, 4),
           "too large (16383 x 16384"},
          {"info header, top-down 8192 x 4096", BmpDeclaring(40, 8192, -4096, 4),
           "too large (8192 x 4096"},
          {"core header, 65535 x 65535", BmpDeclaring(12, 65535, 65535, 4),
           "too large (65535 x 65535"},
          {"V5 header, 16383 x 16384", BmpDeclaring(124, 16383, 16384, 4),
           "too large (16383 x 16384"},
          {"info header, 4096 x 4096 in 4 bytes", BmpDeclaring(40, 4096, 4096, 4),
           "file truncated"},
      },
      DecodeBmp);
}

TEST(PictureLimits, DeclaredHugeGifIsRefused) {
  ASSERT_EQ(GifDeclaring(1, 1, {}).size(), 35u);
  ExpectOnePixel(GifDeclaring(1, 1, {}), DecodeGif, 1);
  ExpectRefused(
      {
          {"screen of 16383 x 16384", GifDeclaring(16383, 16384, {}), "too large (16383 x 16384"},
          {"frame of 65535 x 65535", GifDeclaring(16, 16, {0, 0, 65535, 65535}),
           "too large (65535 x 65535"},
          {"no screen size, frame reaching 9000", GifDeclaring(0, 0, {8000, 0, 1000, 10}),
           "too large (9000 x 10"},
          {"frame of 4096 x 4096 in one byte of data", GifDeclaring(4096, 4096, {0, 0, 4096, 4096}),
           "too short for a first frame of 4096 x 4096"},
          {"1 x 1 frame on a screen of 4096 x 4096", GifDeclaring(4096, 4096, {}),
           "too short for a picture of 4096 x 4096"},
          {"no screen size, 1 x 1 frame at 4000, 4000", GifDeclaring(0, 0, {4000, 4000, 1, 1}),
           "too short for a picture of 4001 x 4001"},
      },
      DecodeGif);
}

TEST(PictureLimits, DeclaredHugeJpegIsRefused) {
  ExpectOnePixel(JpegDeclaring(8, 8), DecodeJpeg, 8);
  ExpectRefused(
      {
          {"16383 x 16384", JpegDeclaring(16383, 16384), "too large (16383 x 16384"},
          {"10000 x 8", JpegDeclaring(10000, 8), "too large (10000 x 8"},
          {"4096 x 4096 in one byte of data", JpegDeclaring(4096, 4096),
           "too short for a picture of 4096 x 4096"},
      },
      DecodeJpeg);
}

}  // namespace
}  // namespace vnr5
