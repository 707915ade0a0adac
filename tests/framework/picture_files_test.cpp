// Picture files into Bitmap: BMP files built byte by byte here and written by a standard tool
// (Debian's Python with PIL), then JPEG and GIF files written by PIL, and broken files of each
// kind.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/bitmap.h"
#include "framework/numbers.h"
#include "framework/picture_codecs.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

// A fixed path makes the check for PIL and the scripts themselves use the same interpreter.
constexpr const char* kPython = "/usr/bin/python3";

// The test pattern every writer uses: a distinct colour per pixel, as 0x00BBGGRR.
int32_t PatternColor(int32_t x, int32_t y) {
  // Pixel (1, 0) has red 37, green 5 and blue 53, which gives 0x350525. The formulas must stay
  // equal to those of colour() in the script below, or pictures written by PIL stop matching.
  const int32_t red = (x * 37 + y * 11) % 256;
  const int32_t green = (x * 5 + y * 71) % 256;
  const int32_t blue = (x * 13 + y * 29 + 40) % 256;
  return red | green << 8 | blue << 16;
}

// The same pattern in Python, for PIL.
constexpr const char* kPythonPattern = R"(
import sys
from PIL import Image
def colour(x, y):
    return ((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * 13 + y * 29 + 40) % 256)
def pattern(w, h):
    im = Image.new('RGB', (w, h))
    for y in range(h):
        for x in range(w):
            im.putpixel((x, y), colour(x, y))
    return im
def paletted(w, h):
    im = Image.new('P', (w, h))
    palette = []
    for y in range(h):
        for x in range(w):
            palette += list(colour(x, y))
            im.putpixel((x, y), y * w + x)
    im.putpalette(palette + [0] * (768 - len(palette)))
    return im
)";

bool HavePil() {
  // The static runs the interpreter once per process; later calls reuse the answer. The exit
  // status is 0 only if the import worked.
  static const bool have =
      std::system((std::string(kPython) + " -c 'import PIL' >/dev/null 2>&1").c_str()) == 0;
  return have;
}

// GTEST_SKIP returns from the function it stands in, so this has to be used in the test body
// itself; inside a helper it would leave only the helper and the test would go on.
#define REQUIRE_PIL()                                                                             \
  if (!HavePil()) {                                                                               \
    GTEST_SKIP() << "python3-pil is missing (" << kPython                                         \
                 << " cannot import PIL): install it with scripts/install-deps to run this test"; \
  }

// Runs `code` after the pattern helpers with the folder as sys.argv[1]; returns what it printed,
// and fails the test when the script fails.
std::string RunPython(const TempFolder& folder, const std::string& code) {
  // The scripts join file names directly to sys.argv[1], so the folder path passed to them must
  // end in a separator.
  const std::string script = folder.WriteText("script.py", std::string(kPythonPattern) + code);
  const std::string command = std::string(kPython) + " " + script + " " + folder.File("");
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return {};
  }
  std::string output;
  char buffer[4096];
  // Reading until nothing more comes drains the pipe before it is closed, so a script with much
  // output is not cut off while writing.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  // pclose waits for the script, so the files it saves are complete when this function returns.
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << "python failed: " << code << "\n" << output;
  return output;
}

// A file that cannot be opened gives an empty vector, so callers check the size before they index
// into the bytes.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sizes are asserted before the loop so that GetPixel is not asked for pixels a wrong picture
// lacks. A failed ASSERT leaves only this helper, not the calling test.
void ExpectPattern(const Bitmap& picture, int32_t width, int32_t height) {
  ASSERT_EQ(picture.Width, width);
  ASSERT_EQ(picture.Height, height);
  ASSERT_EQ(picture.BytesPerPixel, 4);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      ASSERT_EQ(picture.GetPixel(x, y), PatternColor(x, y)) << "at " << x << "," << y;
    }
  }
}

// BytesPerPixel is left out here: an empty picture may keep its pixel format, which the extension
// test checks separately.
void ExpectEmpty(const Bitmap& picture) {
  EXPECT_EQ(picture.Width, 0);
  EXPECT_EQ(picture.Height, 0);
  EXPECT_EQ(picture.SizeBytes, 0);
  EXPECT_TRUE(picture.Bits.empty());
}

// A BMP file built field by field. `value` gives the stored value of pixel (x, y), y from the top:
// a palette index, or the packed pixel (24-bit: 0xRRGGBB, stored blue first).
struct BmpFile {
  // With these defaults a row is 18 bytes padded to 20, the pixels begin at byte 54, and the file
  // has 54 + 3 x 20 = 114 bytes. The tests of broken files rely on these offsets.
  int32_t Width = 6;
  int32_t Height = 3;  // negative: rows stored top-down
  uint16_t Bits = 24;
  uint32_t HeaderBytes = 40;
  uint32_t Compression = 0;
  std::vector<uint32_t> Masks;
  std::vector<int32_t> Palette;  // 0x00BBGGRR colours
  // Has to be set before Bytes is called, since calling an empty std::function throws.
  std::function<uint32_t(int32_t, int32_t)> Value;

  std::vector<uint8_t> Bytes() const {
    const bool core = HeaderBytes == 12;
    const std::size_t entry = core ? 3 : 4;
    // Masks always begin 40 bytes into the header. A 40-byte header ends there, so they need room
    // of their own behind it; a longer one such as the 124-byte V5 header already contains them.
    const std::size_t masksAfterHeader = HeaderBytes == 40 ? Masks.size() * 4 : 0;
    const uint32_t pixelsAt =
        static_cast<uint32_t>(14 + HeaderBytes + masksAfterHeader + Palette.size() * entry);
    const int32_t rows = std::abs(Height);
    // Rows are padded to whole 32-bit words: 10 pixels of 1 bit give (10 + 31) / 32 = 1 word, or 4
    // bytes.
    const std::size_t stride = (static_cast<std::size_t>(Width) * Bits + 31) / 32 * 4;
    std::vector<uint8_t> bytes(pixelsAt + stride * rows, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    StoreInt32LE(&bytes[2], static_cast<int32_t>(bytes.size()));
    StoreInt32LE(&bytes[10], static_cast<int32_t>(pixelsAt));
    uint8_t* header = &bytes[14];
    StoreInt32LE(header, static_cast<int32_t>(HeaderBytes));
    // The core header stores width and height in 16 bits each and has no fields for compression,
    // masks or colour count.
    if (core) {
      header[4] = static_cast<uint8_t>(Width);
      header[5] = static_cast<uint8_t>(Width >> 8);
      header[6] = static_cast<uint8_t>(Height);
      header[7] = static_cast<uint8_t>(Height >> 8);
      header[8] = 1;
      header[10] = static_cast<uint8_t>(Bits);
    } else {
      StoreInt32LE(header + 4, Width);
      StoreInt32LE(header + 8, Height);
      header[12] = 1;
      header[14] = static_cast<uint8_t>(Bits);
      StoreInt32LE(header + 16, static_cast<int32_t>(Compression));
      StoreInt32LE(header + 20, static_cast<int32_t>(stride * rows));
      StoreInt32LE(header + 32, static_cast<int32_t>(Palette.size()));
      for (std::size_t i = 0; i < Masks.size(); ++i) {
        StoreInt32LE(header + 40 + 4 * i, static_cast<int32_t>(Masks[i]));
      }
    }
    uint8_t* palette = header + HeaderBytes + masksAfterHeader;
    for (std::size_t i = 0; i < Palette.size(); ++i) {
      // Palette entries are stored blue first, while the colours here have red in the low byte.
      // The fourth byte of the longer entries stays 0.
      palette[i * entry + 0] = static_cast<uint8_t>(Palette[i] >> 16);
      palette[i * entry + 1] = static_cast<uint8_t>(Palette[i] >> 8);
      palette[i * entry + 2] = static_cast<uint8_t>(Palette[i]);
    }
    for (int32_t row = 0; row < rows; ++row) {
      // A positive height stores the bottom row first, so of three rows the first one written is y
      // = 2.
      const int32_t y = Height < 0 ? row : rows - 1 - row;
      uint8_t* out = &bytes[pixelsAt + row * stride];
      for (int32_t x = 0; x < Width; ++x) {
        const uint32_t v = Value(x, y);
        if (Bits < 8) {
          const std::size_t bit = static_cast<std::size_t>(x) * Bits;
          // The leftmost pixel takes the highest bits of a byte: with 4 bits, x = 0 is shifted by
          // 4 and x = 1 by 0. The OR needs the buffer to start as zeros.
          out[bit / 8] |= static_cast<uint8_t>(v << (8 - Bits - bit % 8));
        } else {
          for (int b = 0; b < Bits / 8; ++b)
            out[x * (Bits / 8) + b] = static_cast<uint8_t>(v >> 8 * b);
        }
      }
    }
    return bytes;
  }
};

uint32_t PatternBgr(int32_t x, int32_t y) {
  const int32_t color = PatternColor(x, y);
  // Swaps red and blue, since a BMP stores blue in the lowest byte: 0x350525 becomes 0x250535.
  return static_cast<uint32_t>((color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF));
}

// Colours are listed row by row, so pixel (x, y) has index y * width + x; the index functions of
// the tests depend on this order.
std::vector<int32_t> PatternPalette(int32_t width, int32_t height) {
  std::vector<int32_t> palette;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) palette.push_back(PatternColor(x, y));
  }
  return palette;
}

TEST(PictureFiles, BmpFormatsBuiltByHandDecode) {
  TempFolder folder;
  const auto index = [](int32_t x, int32_t y) { return static_cast<uint32_t>(y * 6 + x); };
  struct Case {
    const char* what;
    BmpFile file;
  };
  BmpFile plain24;
  plain24.Value = PatternBgr;
  BmpFile topDown24 = plain24;
  topDown24.Height = -3;
  BmpFile core24 = plain24;
  core24.HeaderBytes = 12;
  BmpFile plain32 = plain24;
  plain32.Bits = 32;
  // The unused fourth byte is filled with 0xFF, which must not show in the colours read back.
  plain32.Value = [](int32_t x, int32_t y) { return PatternBgr(x, y) | 0xFF000000u; };
  BmpFile fields32 = plain24;  // as ImageMagick and GIMP write them: a V5 header with masks
  fields32.Bits = 32;
  fields32.HeaderBytes = 124;
  fields32.Compression = 3;
  // Red, green, blue and alpha sit in other bytes than in a plain 32-bit file, so a decoder that
  // ignored the masks would get the colours wrong. The 0x80 put in the alpha byte must not reach
  // the result.
  fields32.Masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
  fields32.Value = [](int32_t x, int32_t y) {
    const auto c = static_cast<uint32_t>(PatternColor(x, y));
    return (c & 0xFF) << 8 | (c >> 8 & 0xFF) << 16 | (c >> 16 & 0xFF) << 24 | 0x80;
  };
  BmpFile paletted8 = plain24;
  paletted8.Bits = 8;
  paletted8.Palette = PatternPalette(6, 3);
  paletted8.Value = index;
  BmpFile topDown8 = paletted8;
  topDown8.Height = -3;
  BmpFile core8 = paletted8;
  core8.HeaderBytes = 12;
  core8.Palette.resize(256);  // a core header has no colour count: the palette is full
  const Case cases[] = {
      {"24-bit", plain24},
      {"24-bit top-down", topDown24},
      {"24-bit core header", core24},
      {"32-bit", plain32},
      {"32-bit V5 bit fields", fields32},
      {"8-bit paletted", paletted8},
      {"8-bit top-down", topDown8},
      {"8-bit core header", core8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.Write("hand.bmp", c.file.Bytes());
    Bitmap picture;
    // Starting from a text of its own shows that a successful load clears the message rather than
    // leaving it alone.
    std::string error = "unchanged";
    ASSERT_TRUE(picture.LoadFromFile(path, &error)) << error;
    EXPECT_EQ(error, "");
    ExpectPattern(picture, 6, 3);
  }
}

TEST(PictureFiles, BmpFewBitFormatsDecode) {
  TempFolder folder;
  const std::vector<int32_t> two = {0x000000, 0x00FFFFFF};
  BmpFile mono;
  // Ten pixels of one bit reach into a second byte, so the step across a byte border is covered
  // too.
  mono.Width = 10;
  mono.Height = 2;
  mono.Bits = 1;
  mono.Palette = two;
  mono.Value = [](int32_t x, int32_t y) { return static_cast<uint32_t>((x + y) % 3 == 0); };
  Bitmap picture;
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("mono.bmp", mono.Bytes())));
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 10; ++x) {
      EXPECT_EQ(picture.GetPixel(x, y), (x + y) % 3 == 0 ? 0xFFFFFF : 0) << x << "," << y;
    }
  }

  BmpFile four;
  four.Width = 6;
  four.Height = -3;
  four.Bits = 4;
  four.Palette = PatternPalette(6, 3);
  four.Palette.resize(16);
  // Four bits reach only to 15, so the last two of the 18 pixels wrap round to indexes 0 and 1.
  four.Value = [](int32_t x, int32_t y) { return static_cast<uint32_t>((y * 6 + x) % 16); };
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("four.bmp", four.Bytes())));
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 6; ++x) {
      // Turns the index back into the pattern position its colour came from: pixel (4, 2) has
      // index 16, wraps to 0 and shows the colour of (0, 0).
      const int32_t i = (y * 6 + x) % 16;
      EXPECT_EQ(picture.GetPixel(x, y), PatternColor(i % 6, i / 6)) << x << "," << y;
    }
  }

  // 16-bit 5-6-5 bit fields: 5 bits scale to 0..255 as value x 255 / 31.
  BmpFile sixteen;
  sixteen.Width = 2;
  sixteen.Height = 1;
  sixteen.Bits = 16;
  sixteen.Compression = 3;
  sixteen.Masks = {0xF800, 0x07E0, 0x001F};
  sixteen.Value = [](int32_t x, int32_t) { return x == 0 ? 0xF800u : (32u << 5 | 31u); };
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("sixteen.bmp", sixteen.Bytes())));
  EXPECT_EQ(picture.GetPixel(0, 0), 0x0000FF);
  EXPECT_EQ(picture.GetPixel(1, 0), 0xFF8200);  // green 32 of 63 -> 130, blue 31 of 31 -> 255

  // A plain 16-bit file has the 5-5-5 masks; the top bit is unused.
  sixteen.Width = 4;
  sixteen.Compression = 0;
  sixteen.Masks = {};
  sixteen.Value = [](int32_t x, int32_t) {
    const uint32_t values[] = {0x7C00u, 16u << 5 | 31u, 0x8000u, 0x001Fu};
    return values[x];
  };
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("plain16.bmp", sixteen.Bytes())));
  EXPECT_EQ(picture.GetPixel(0, 0), 0x0000FF);
  EXPECT_EQ(picture.GetPixel(1, 0), 0xFF8400);  // green 16 of 31 -> 132, blue 31 of 31 -> 255
  EXPECT_EQ(picture.GetPixel(2, 0), 0);
  EXPECT_EQ(picture.GetPixel(3, 0), 0xFF0000);
}

TEST(PictureFiles, ShellGroupReadsBmpWhateverTheExtensionAndSqueezesTheWidth) {
  TempFolder folder;
  BmpFile wide;
  wide.Width = 30;
  wide.Height = 2;
  // The stored value is 0xRRGGBB, so the left 14 columns are red and the rest blue, which read
  // back as 0x0000FF and 0xFF0000.
  wide.Value = [](int32_t x, int32_t) { return x < 14 ? 0xFF0000u : 0x0000FFu; };
  const std::string path = folder.Write("wide.dat", wide.Bytes());
  Bitmap shell(BitmapGroup::Shell);
  ASSERT_TRUE(shell.LoadFromFile(path));
  // A width of 30 comes out as 28, a multiple of four; the shell picture of width 8 in the round
  // trip test keeps its width.
  EXPECT_EQ(shell.Width, 28);
  EXPECT_EQ(shell.Height, 2);
  EXPECT_EQ(shell.BytesPerPixel, 4);
  // Squeezed, not cropped: both ends keep their colours, the middle column blends them.
  EXPECT_EQ(shell.GetPixel(0, 0), 0x0000FF);
  EXPECT_EQ(shell.GetPixel(27, 1), 0xFF0000);
  // Target column 13 covers source columns from 13 x 30 / 28 = 13.93 to 15. A small part of it is
  // still red and the rest blue, so both channels must be above zero; cropping would leave one of
  // them at 0.
  const int32_t middle = shell.GetPixel(13, 0);
  EXPECT_NE(middle & 0xFF, 0);
  EXPECT_NE(middle >> 16 & 0xFF, 0);
  // The document group reads the same file by extension: ".dat" is no picture.
  Bitmap document;
  std::string error;
  EXPECT_FALSE(document.LoadFromFile(path, &error));
  EXPECT_NE(error.find("wide.dat"), std::string::npos) << error;
  ExpectEmpty(document);
}

TEST(PictureFiles, DocumentGroupChoosesByExtension) {
  TempFolder folder;
  BmpFile file;
  file.Value = PatternBgr;
  const std::vector<uint8_t> bytes = file.Bytes();
  Bitmap picture;
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("upper.BMP", bytes)));
  ExpectPattern(picture, 6, 3);
  ASSERT_TRUE(picture.LoadFromFile(folder.Write("mixed.bMp", bytes)));
  ExpectPattern(picture, 6, 3);
  // The bytes are a good BMP under each of these names, so the refusal can come only from the
  // extension. ".jpeg" is refused as well.
  for (const char* name : {"picture.jpeg", "picture.png", "picture", "picture.bmp.txt"}) {
    std::string error;
    EXPECT_FALSE(picture.LoadFromFile(folder.Write(name, bytes), &error)) << name;
    EXPECT_FALSE(error.empty());
    // The picture still held the pixels of the earlier load, so this also shows that a failed load
    // discards the old content.
    ExpectEmpty(picture);
    EXPECT_EQ(picture.BytesPerPixel, 4);
  }
}

TEST(PictureFiles, BrokenBmpFilesGiveAnEmptyPicture) {
  TempFolder folder;
  BmpFile file;
  file.Value = PatternBgr;
  const std::vector<uint8_t> good = file.Bytes();
  std::vector<std::pair<std::string, std::vector<uint8_t>>> broken;
  // The lengths stop at different steps: 13 is one byte short of the file header, 53 one short of
  // both headers, and 60 ends inside the first row. Taking 3 from the end removes the two padding
  // bytes of the last row and one byte of its last pixel.
  for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{13}, std::size_t{20},
                             std::size_t{53}, std::size_t{60}, good.size() - 3}) {
    broken.emplace_back("cut to " + std::to_string(length),
                        std::vector<uint8_t>(good.begin(), good.begin() + length));
  }
  // Offsets count from the start of the file: 10 is where the pixels begin, 14 the header size, 18
  // the width, 22 the height and 30 the compression.
  const auto patched = [&](std::size_t at, int32_t value) {
    std::vector<uint8_t> bytes = good;
    StoreInt32LE(&bytes[at], value);
    return bytes;
  };
  std::vector<uint8_t> signature = good;
  signature[0] = 'P';
  broken.emplace_back("no signature", signature);
  broken.emplace_back("huge width", patched(18, 100000));
  // One more than 16384, the size used below for the largest picture.
  broken.emplace_back("huge height", patched(22, 16385));
  // This value has no positive counterpart in 32 bits, so taking its absolute value in that type
  // would overflow.
  broken.emplace_back("most negative height", patched(22, INT32_MIN));
  broken.emplace_back("negative width", patched(18, -6));
  // Each side is 16384, which needs about 805 million bytes of pixels; the refusal has to come
  // from comparing that with the length of the file.
  broken.emplace_back("largest size in a small file", [&] {
    std::vector<uint8_t> bytes = patched(18, 16384);
    StoreInt32LE(&bytes[22], 16384);
    return bytes;
  }());
  broken.emplace_back("pixels past the end", patched(10, 1 << 30));
  broken.emplace_back("header size 0", patched(14, 0));
  broken.emplace_back("header past the end", patched(14, 1 << 20));
  broken.emplace_back("RLE", patched(30, 1));
  broken.emplace_back("embedded PNG", patched(30, 5));
  std::vector<uint8_t> bits = good;
  bits[28] = 7;
  broken.emplace_back("7 bits per pixel", bits);
  BmpFile palette;
  palette.Bits = 8;
  palette.Palette = std::vector<int32_t>(256, 0);
  palette.Value = [](int32_t, int32_t) { return 1u; };
  std::vector<uint8_t> cutPalette = palette.Bytes();
  // Keeps 100 of the 1024 palette bytes, so the file ends after 25 of 256 colours.
  cutPalette.resize(14 + 40 + 100);
  broken.emplace_back("cut inside the palette", cutPalette);

  for (const auto& [what, bytes] : broken) {
    SCOPED_TRACE(what);
    for (BitmapGroup group : {BitmapGroup::Document, BitmapGroup::Shell}) {
      Bitmap picture(group);
      // Giving the picture content first makes ExpectEmpty prove that the failed load cleared it,
      // not merely that nothing was ever there.
      picture.Init(8, 8, 4);
      std::string error;
      EXPECT_FALSE(picture.LoadFromFile(folder.Write("broken.bmp", bytes), &error));
      EXPECT_NE(error.find("broken.bmp"), std::string::npos) << error;
      ExpectEmpty(picture);
    }
  }
  Bitmap missing;
  std::string error;
  EXPECT_FALSE(missing.LoadFromFile(folder.File("missing.bmp"), &error));
  EXPECT_NE(error.find("missing.bmp"), std::string::npos) << error;
  ExpectEmpty(missing);
  // Opening a directory can succeed on Linux although reading it fails, so this takes another path
  // than the missing file above.
  EXPECT_FALSE(missing.LoadFromFile(folder.File(""), &error)) << "a folder";
  ExpectEmpty(missing);
}

TEST(PictureFiles, StretchAveragesAreas) {
  // Four pixels onto three: each target pixel covers one and a third source pixels.
  const uint8_t source[] = {0, 90, 180, 255};
  uint8_t target[3] = {};
  StretchPixels(source, 4, 1, target, 3, 1, 1);
  EXPECT_EQ(target[0], 23);   // (3 x 0 + 1 x 90) / 4 = 22.5, rounded up
  EXPECT_EQ(target[1], 135);  // (2 x 90 + 2 x 180) / 4
  EXPECT_EQ(target[2], 236);  // (1 x 180 + 3 x 255) / 4 = 236.25
  // Doubling repeats, halving averages pairs (in both directions).
  const uint8_t two[] = {10, 20, 30, 40};
  uint8_t four[16] = {};
  StretchPixels(two, 2, 2, four, 4, 4, 1);
  EXPECT_EQ(four[0], 10);
  EXPECT_EQ(four[3], 20);
  EXPECT_EQ(four[15], 40);
  uint8_t one[1] = {};
  StretchPixels(two, 2, 2, one, 1, 1, 1);
  // All four pixels weigh the same: (10 + 20 + 30 + 40) / 4 = 25.
  EXPECT_EQ(one[0], 25);
}

TEST(PictureFiles, StretchShrinksFourBytePixelsByAHalfAgainEachByteOnItsOwn) {
  // Three by three onto two by two, the capture's shrink by 1.5: the first target pixel is 4
  // ninths of the first source pixel, 2 of the second, 2 of the first in the next row and 1 of
  // the second there; its first byte (4 x 0 + 2 x 30 + 2 x 60 + 120) / 9 = 33.3. Each byte of a
  // pixel runs another way.
  const uint8_t source[] = {0,   10, 200, 1, 30,  20,  100, 2, 90,  40,  0,  3,
                            60,  80, 50,  4, 120, 160, 25,  5, 180, 240, 0,  6,
                            255, 0,  9,   7, 0,   255, 18,  8, 255, 255, 27, 9};
  // The last target pixel weighs its sources 1, 2, 2 and 4, so its first byte is (120 + 2 x 180 +
  // 2 x 0 + 4 x 255) / 9 = 166.7, rounded to 167.
  const uint8_t expected[] = {33, 44, 125, 2, 100, 93, 25, 4, 140, 92, 22, 6, 167, 241, 19, 8};
  uint8_t target[sizeof expected] = {};
  StretchPixels(source, 3, 3, target, 2, 2, 4);
  EXPECT_EQ(std::vector<uint8_t>(std::begin(target), std::end(target)),
            std::vector<uint8_t>(std::begin(expected), std::end(expected)));
}

TEST(PictureFiles, StretchRoundsMeansOfLargePicturesExactly) {
  // Bytes of 255 from column `lit` on, the rest 0, shrunk to one pixel. 4095 x 4097 is the
  // largest picture whose sums are divided through a reciprocal (and a full one gives the largest
  // sum there), 4096 x 4097 the smallest whose sums are divided.
  const struct {
    int32_t Width;
    int32_t Height;
    int32_t Lit;
    uint8_t Mean;
  } cases[] = {{4095, 4097, 0, 255}, {4096, 4097, 2048, 128}};  // exactly 127.5, rounded up
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height << " lit from " << c.Lit);
    std::vector<uint8_t> source(static_cast<std::size_t>(c.Width) * c.Height, 0);
    for (std::size_t i = 0; i < source.size(); ++i) {
      // The remainder by the width is the column, so each row is lit from the same column on.
      if (static_cast<int32_t>(i % c.Width) >= c.Lit) source[i] = 255;
    }
    uint8_t mean = 0;
    // 4095 x 4097 is 2^24 - 1 pixels, and with each at 255 the sum is 4278189825, just under 2^32.
    // The second picture has half its pixels lit, which puts the mean exactly on a half and shows
    // whether the division rounds up.
    StretchPixels(source.data(), c.Width, c.Height, &mean, 1, 1, 1);
    EXPECT_EQ(mean, c.Mean);
  }
}

TEST(PictureFiles, SavedBmpOpensInPilAndRoundTrips) {
  REQUIRE_PIL();
  TempFolder folder;
  Bitmap picture(BitmapGroup::Shell);
  // Width 8 passes the shell group unsqueezed, so the saved file can be compared pixel by pixel.
  picture.Init(8, 3, 4);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 8; ++x) picture.SetPixel(x, y, PatternColor(x, y));
  }
  ASSERT_TRUE(picture.SaveToFile(folder.File("saved.bmp")));
  const std::string output = RunPython(folder, R"(
im = Image.open(sys.argv[1] + 'saved.bmp')
print(im.format, im.size[0], im.size[1])
im = im.convert('RGB')
bad = [(x, y) for y in range(im.size[1]) for x in range(im.size[0])
       if im.getpixel((x, y)) != colour(x, y)]
print('mismatches', len(bad), bad[:5])
)");
  // PIL serves as an independent reader here: a mistake shared by SaveToFile and LoadFromFile
  // would go unseen in the round trip below.
  EXPECT_EQ(output, "BMP 8 3\nmismatches 0 []\n");

  Bitmap loaded(BitmapGroup::Shell);
  ASSERT_TRUE(loaded.LoadFromFile(folder.File("saved.bmp")));
  // Comparing the raw bytes covers the fourth byte of each pixel too, which the colour checks do
  // not look at.
  EXPECT_EQ(loaded.Bits, picture.Bits);
  EXPECT_EQ(loaded.Width, 8);
  Bitmap document;
  ASSERT_TRUE(document.LoadFromFile(folder.File("saved.bmp")));
  ExpectPattern(document, 8, 3);
}

TEST(PictureFiles, BmpWrittenByPilDecodes) {
  REQUIRE_PIL();
  TempFolder folder;
  RunPython(folder, R"(
pattern(6, 3).save(sys.argv[1] + 'rgb24.bmp')
paletted(6, 3).save(sys.argv[1] + 'p8.bmp')
pattern(6, 3).convert('RGBA').save(sys.argv[1] + 'rgba32.bmp')
pattern(6, 3).convert('1').save(sys.argv[1] + 'mono.bmp')
)");
  for (const char* name : {"rgb24.bmp", "p8.bmp", "rgba32.bmp"}) {
    SCOPED_TRACE(name);
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(picture.LoadFromFile(folder.File(name), &error)) << error;
    ExpectPattern(picture, 6, 3);
  }
  const std::vector<uint8_t> header = ReadFile(folder.File("p8.bmp"));
  ASSERT_GT(header.size(), 30u);
  // Byte 28 of the file is the bit count. Without this check a PIL that saved true colour instead
  // would leave the palette path untested while the test still passed.
  EXPECT_EQ(header[28], 8) << "PIL wrote a paletted BMP";
  Bitmap mono;
  ASSERT_TRUE(mono.LoadFromFile(folder.File("mono.bmp")));
  EXPECT_EQ(mono.Width, 6);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 6; ++x) {
      const int32_t pixel = mono.GetPixel(x, y);
      // Conversion to one bit dithers the pattern, so which pixels turn white is left open; each
      // must still be pure black or pure white.
      EXPECT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << pixel;
    }
  }
}

// Colours of the four quadrants of the JPEG and GIF test pictures, 0x00BBGGRR.
constexpr int32_t kQuadrants[] = {0x0000E0, 0x00C020, 0xD02020, 0xF0F0F0};

// The colours repeat kQuadrants with red first, in the order top left, top right, bottom left,
// bottom right. Both lists and both halving rules have to change together.
constexpr const char* kPythonQuadrants = R"(
colours = [(0xE0, 0, 0), (0x20, 0xC0, 0), (0x20, 0x20, 0xD0), (0xF0, 0xF0, 0xF0)]
def quadrant(x, y, w, h):
    return (2 if y >= h // 2 else 0) + (1 if x >= w // 2 else 0)
def quadrants(w, h):
    im = Image.new('RGB', (w, h))
    for y in range(h):
        for x in range(w):
            im.putpixel((x, y), colours[quadrant(x, y, w, h)])
    return im
def quadrants_p(w, h):
    im = Image.new('P', (w, h))
    im.putpalette([c for colour in colours for c in colour] + [0] * (768 - 12))
    for y in range(h):
        for x in range(w):
            im.putpixel((x, y), quadrant(x, y, w, h))
    return im
)";

int32_t Quadrant(int32_t x, int32_t y, int32_t width, int32_t height) {
  // The row adds 2 and the column adds 1, so in a 40 x 24 picture pixel (20, 0) has index 1 and
  // pixel (0, 12) index 2. Integer halves agree with // in the script.
  return kQuadrants[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
}

void ExpectNear(int32_t actual, int32_t expected, int32_t tolerance, const std::string& where) {
  // Each channel is compared on its own, because in the packed number a difference of one step of
  // blue would count as 65536.
  for (int shift = 0; shift < 24; shift += 8) {
    EXPECT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, tolerance)
        << where << std::hex << ": 0x" << actual << " against 0x" << expected;
  }
}

// Checks the middle of every quadrant, away from the blurred borders.
void ExpectQuadrants(const Bitmap& picture, int32_t tolerance) {
  const int32_t w = picture.Width;
  const int32_t h = picture.Height;
  // For a 48 x 32 picture the centres are x = 12 and 36 and y = 8 and 24, and the 5 x 5 block
  // around each stays at least 6 pixels from the borders between the quadrants.
  for (int32_t qy : {h / 4, h * 3 / 4}) {
    for (int32_t qx : {w / 4, w * 3 / 4}) {
      for (int32_t dy = -2; dy <= 2; ++dy) {
        for (int32_t dx = -2; dx <= 2; ++dx) {
          ExpectNear(picture.GetPixel(qx + dx, qy + dy), Quadrant(qx, qy, w, h), tolerance,
                     "at " + std::to_string(qx + dx) + "," + std::to_string(qy + dy));
        }
      }
    }
  }
}

// Returns where the 0xFF of the first such marker stands, or the size of the data if there is
// none. Callers add offsets to the result, so a missing marker would lead them past the end.
std::size_t FindMarker(const std::vector<uint8_t>& bytes, uint8_t marker) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == marker) return i;
  }
  return bytes.size();
}

TEST(PictureFiles, JpegWrittenByPilDecodes) {
  REQUIRE_PIL();
  TempFolder folder;
  // The variants differ in how the data is coded: baseline with reduced colour resolution,
  // progressive scans, full colour resolution, an odd width with an upper-case extension, and a
  // single grey channel.
  RunPython(folder, std::string(kPythonQuadrants) + R"(
quadrants(48, 32).save(sys.argv[1] + 'plain.jpg', quality=95)
quadrants(48, 32).save(sys.argv[1] + 'progressive.jpg', quality=95, progressive=True)
quadrants(48, 32).save(sys.argv[1] + 'full.jpg', quality=95, subsampling=0)
quadrants(35, 20).save(sys.argv[1] + 'odd.JPG', quality=95)
Image.new('L', (16, 16), 0x80).save(sys.argv[1] + 'grey.jpg')
)");
  for (const char* name : {"plain.jpg", "progressive.jpg", "full.jpg"}) {
    SCOPED_TRACE(name);
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(picture.LoadFromFile(folder.File(name), &error)) << error;
    EXPECT_EQ(picture.Width, 48);
    EXPECT_EQ(picture.Height, 32);
    EXPECT_EQ(picture.BytesPerPixel, 4);
    // JPEG is lossy, so each channel may differ by up to 12 even in these flat areas.
    ExpectQuadrants(picture, 12);
    // The fourth byte of every pixel is zero.
    for (std::size_t i = 3; i < picture.Bits.size(); i += 4) ASSERT_EQ(picture.Bits[i], 0);
  }
  Bitmap odd;
  ASSERT_TRUE(odd.LoadFromFile(folder.File("odd.JPG")));
  // The odd width of 35 is brought down to 34 in the document group as well; the height is kept.
  EXPECT_EQ(odd.Width, 34);
  EXPECT_EQ(odd.Height, 20);
  ExpectNear(odd.GetPixel(4, 4), kQuadrants[0], 12, "odd");
  ExpectNear(odd.GetPixel(30, 16), kQuadrants[3], 12, "odd");
  Bitmap grey;
  ASSERT_TRUE(grey.LoadFromFile(folder.File("grey.jpg")));
  ExpectNear(grey.GetPixel(8, 8), 0x808080, 2, "grey");
  // The document group reads ".jpg" only: the same bytes as ".jpeg" are no picture.
  std::filesystem::copy_file(folder.File("plain.jpg"), folder.File("plain.jpeg"));
  Bitmap jpeg;
  EXPECT_FALSE(jpeg.LoadFromFile(folder.File("plain.jpeg")));
  ExpectEmpty(jpeg);
}

TEST(PictureFiles, GifWrittenByPilDecodesItsFirstFrame) {
  REQUIRE_PIL();
  TempFolder folder;
  // GIF stores palette indexes without loss, so its pixels can be compared exactly. The second
  // frame is filled with cyan, a colour the quadrants lack, so a decoder that went on to it would
  // fail at once.
  RunPython(folder, std::string(kPythonQuadrants) + R"(
paletted(6, 3).save(sys.argv[1] + 'pattern.gif')
quadrants_p(40, 24).save(sys.argv[1] + 'interlaced.gif', interlace=True)
first = quadrants_p(40, 24)
second = Image.new('P', (40, 24), 1)
second.putpalette([0, 0, 0, 0, 0xFF, 0xFF] + [0] * 762)
first.save(sys.argv[1] + 'animated.gif', save_all=True, append_images=[second], duration=100)
)");
  Bitmap pattern;
  std::string error;
  ASSERT_TRUE(pattern.LoadFromFile(folder.File("pattern.gif"), &error)) << error;
  ExpectPattern(pattern, 6, 3);
  for (const char* name : {"interlaced.gif", "animated.gif"}) {
    SCOPED_TRACE(name);
    Bitmap picture;
    ASSERT_TRUE(picture.LoadFromFile(folder.File(name), &error)) << error;
    ASSERT_EQ(picture.Width, 40);
    ASSERT_EQ(picture.Height, 24);
    for (int32_t y = 0; y < 24; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        ASSERT_EQ(picture.GetPixel(x, y), Quadrant(x, y, 40, 24)) << x << "," << y;
      }
    }
  }
  const std::vector<uint8_t> interlaced = ReadFile(folder.File("interlaced.gif"));
  // A comma starts the image descriptor, and the byte 9 places on holds its flags, where 0x40
  // means interlaced. The check makes sure the file really covers interlaced rows.
  const std::size_t descriptor = std::string(interlaced.begin(), interlaced.end()).find(',');
  ASSERT_LT(descriptor + 9, interlaced.size());
  EXPECT_NE(interlaced[descriptor + 9] & 0x40, 0) << "PIL wrote an interlaced GIF";
}

TEST(PictureFiles, BrokenJpegAndGifFilesGiveAnEmptyPicture) {
  REQUIRE_PIL();
  TempFolder folder;
  RunPython(folder, std::string(kPythonQuadrants) + R"(
quadrants(64, 64).save(sys.argv[1] + 'good.jpg', quality=90)
quadrants_p(64, 64).save(sys.argv[1] + 'good.gif')
)");
  const std::vector<uint8_t> jpeg = ReadFile(folder.File("good.jpg"));
  const std::vector<uint8_t> gif = ReadFile(folder.File("good.gif"));
  ASSERT_GT(jpeg.size(), 200u);
  ASSERT_GT(gif.size(), 100u);
  const auto cut = [](const std::vector<uint8_t>& bytes, std::size_t length) {
    // The length is capped at the size of the data, so a short file cannot move the end iterator
    // out of range.
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(length, bytes.size()));
  };
  std::vector<std::pair<std::string, std::vector<uint8_t>>> broken;
  // The last cut loses only 10 bytes, yet the load must fail: a picture with missing data is not
  // filled up and shown.
  for (std::size_t length :
       {std::size_t{0}, std::size_t{3}, std::size_t{20}, jpeg.size() / 2, jpeg.size() - 10}) {
    broken.emplace_back("jpg cut to " + std::to_string(length), cut(jpeg, length));
  }
  std::vector<uint8_t> noScan = jpeg;
  noScan[FindMarker(noScan, 0xDA) + 1] = 0xD9;  // the start of scan becomes an end of image
  broken.emplace_back("jpg without scan", noScan);
  std::vector<uint8_t> huge = jpeg;
  // 0xC0 starts the baseline frame header. After the marker come two length bytes and one of
  // precision, so the height is at 5 and 6 and the width at 7 and 8, high byte first.
  const std::size_t frame = FindMarker(huge, 0xC0);
  ASSERT_LT(frame + 8, huge.size());
  huge[frame + 5] = huge[frame + 7] = 0x4E;  // 20000 = 0x4E20 both ways
  huge[frame + 6] = huge[frame + 8] = 0x20;
  broken.emplace_back("jpg of 20000 x 20000", huge);
  std::vector<uint8_t> garbage(1000);
  // The bytes follow from the index, so the garbage is the same in each run and a failure can be
  // repeated.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919);
  broken.emplace_back("jpg of garbage", garbage);
  std::vector<uint8_t> scrambled = jpeg;
  // Starting 20 bytes after the marker leaves the scan header intact, and stopping before the last
  // two bytes keeps the end marker, so the damage is in the coded data alone.
  for (std::size_t i = FindMarker(jpeg, 0xDA) + 20; i < scrambled.size() - 2; ++i) {
    scrambled[i] = static_cast<uint8_t>(i * 31);
  }
  broken.emplace_back("jpg with its data overwritten", scrambled);

  for (std::size_t length :
       {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{40}, gif.size() / 2}) {
    broken.emplace_back("gif cut to " + std::to_string(length), cut(gif, length));
  }
  std::vector<uint8_t> signature = gif;
  signature[0] = 'X';
  broken.emplace_back("gif without signature", signature);
  std::vector<uint8_t> wide = gif;
  wide[6] = wide[7] = 0xFF;  // logical screen width 65535
  broken.emplace_back("gif of width 65535", wide);
  broken.emplace_back("gif of garbage", [&] {
    // The first 13 bytes are the signature and the screen descriptor, so the decoder gets past the
    // start of the file before it meets the garbage.
    std::vector<uint8_t> bytes = cut(gif, 13);
    bytes.insert(bytes.end(), garbage.begin(), garbage.end());
    return bytes;
  }());

  for (const auto& [what, bytes] : broken) {
    SCOPED_TRACE(what);
    // The first three letters of the label choose the file name and with it the decoder, so each
    // label added above has to begin with "jpg" or "gif".
    const std::string name = what.substr(0, 3) == "jpg" ? "broken.jpg" : "broken.gif";
    Bitmap picture;
    picture.Init(8, 8, 4);
    std::string error;
    EXPECT_FALSE(picture.LoadFromFile(folder.Write(name, bytes), &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    ExpectEmpty(picture);
    // The prefix shows that the expected decoder refused the data, and not the choice by extension
    // before it.
    EXPECT_NE(error.find(name == "broken.jpg" ? "JPEG: " : "GIF: "), std::string::npos) << error;
  }
}

// Damaged copies of good files, decoded from memory: every result is either a whole picture or
// an empty one with a message. Under the sanitizers this also proves no read or write strays.
void ExpectDamageIsHandled(const std::vector<uint8_t>& good, std::size_t firstDamaged,
                           bool (*decode)(const uint8_t*, std::size_t, DecodedPicture&,
                                          std::string&)) {
  // A fixed seed gives the same damage in each run, so a failing round can be found again.
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are dropped
    // before the remainder is taken.
    return (seed >> 8) % bound;
  };
  // firstDamaged must be less than the size; with an empty span the remainder in next would divide
  // by zero.
  const auto span = static_cast<uint32_t>(good.size() - firstDamaged);
  int decoded = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes = good;
    // One to four bytes are overwritten; a draw may repeat a place or write the value already
    // there, so a copy can come out unharmed.
    const uint32_t flips = 1 + next(4);
    for (uint32_t i = 0; i < flips; ++i) {
      bytes[firstDamaged + next(span)] = static_cast<uint8_t>(next(256));
    }
    // Each third round also cuts the file, though never before firstDamaged, so the protected
    // start stays whole.
    if (round % 3 == 0) bytes.resize(firstDamaged + next(span));
    DecodedPicture picture;
    std::string error;
    if (decode(bytes.data(), bytes.size(), picture, error)) {
      ++decoded;
      // Four bytes per pixel; widening the width first makes the product 64-bit on common 64-bit
      // platforms.
      EXPECT_EQ(picture.Pixels.size(),
                static_cast<std::size_t>(picture.Width) * picture.Height * 4);
    } else {
      EXPECT_EQ(picture.Width, 0);
      EXPECT_EQ(picture.Height, 0);
      EXPECT_TRUE(picture.Pixels.empty());
      EXPECT_FALSE(error.empty());
    }
  }
  // If each copy were refused, the branch for whole pictures would never run and the test would
  // prove only half of its claim.
  EXPECT_GT(decoded, 0) << "some damage (in pixel data) still decodes";
}

TEST(PictureFiles, DamagedFilesNeverBreakTheDecoders) {
  BmpFile bmp;
  bmp.Width = 20;
  bmp.Height = 10;
  bmp.Bits = 8;
  bmp.Palette = PatternPalette(16, 16);
  // The largest product is 19 x 9 = 171, so undamaged pixels stay inside the palette of 256
  // colours.
  bmp.Value = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * y % 256); };
  {
    SCOPED_TRACE("BMP");
    // Damage may begin at byte 0 here, so the headers, sizes and palette are hit as well as the
    // pixels.
    ExpectDamageIsHandled(bmp.Bytes(), 0, DecodeBmp);
  }
  // Placed after the BMP part, which needs no PIL and therefore still runs where PIL is missing.
  REQUIRE_PIL();
  TempFolder folder;
  RunPython(folder, std::string(kPythonQuadrants) + R"(
quadrants(64, 48).save(sys.argv[1] + 'good.jpg', quality=90)
quadrants(64, 48).save(sys.argv[1] + 'progressive.jpg', quality=90, progressive=True)
quadrants_p(64, 48).save(sys.argv[1] + 'good.gif')
)");
  // Damage is kept away from the stored sizes, so no damaged copy asks for a huge picture.
  for (const char* name : {"good.jpg", "progressive.jpg"}) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> jpeg = ReadFile(folder.File(name));
    // Damage starts at the first start-of-scan marker, behind the frame header with the sizes; in
    // the progressive file the later scans and the tables between them are within reach too.
    ExpectDamageIsHandled(jpeg, FindMarker(jpeg, 0xDA), DecodeJpeg);
  }
  {
    SCOPED_TRACE("GIF");
    // Ten bytes cover the signature and the width and height of the screen; everything after them
    // may be damaged.
    ExpectDamageIsHandled(ReadFile(folder.File("good.gif")), 10, DecodeGif);
  }
}

}  // namespace
}  // namespace vnr5
