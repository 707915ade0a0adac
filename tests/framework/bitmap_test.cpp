/*
 * Draws into small zeroed pictures and compares the painted pixels, or the raw bytes, with what is
 * expected. Picture builds them through Init, which may round the width down, and SetPixels turns
 * the result into an ordered set of points that can be compared whole. Line is held against
 * LineByDefinition, which walks each step, while circles and ellipses are checked by symmetry and
 * by distance from the centre. The last tests read pictures from a ByteStream and write them to a
 * bitmap file. Each test builds its own pictures, so the tests can run in any order.
 */
#include "framework/bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "framework/byte_stream.h"
#include "framework/numbers.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;
using Point = std::pair<int32_t, int32_t>;

// The top byte is zero, so GetPixel gives back this same value whether or not the group stores the
// fourth byte.
constexpr int32_t kWhite = 0x00FFFFFF;

Bitmap Picture(int32_t width, int32_t height, int32_t bytesPerPixel = 4,
               BitmapGroup group = BitmapGroup::Document) {
  // The picture can be narrower than asked: a Shell picture of 10 columns gets 8. A test has to
  // choose a width its group keeps, or draw within the smaller one.
  Bitmap picture(group);
  picture.Init(width, height, bytesPerPixel);
  return picture;
}

// Every pixel that is not zero.
std::set<Point> SetPixels(const Bitmap& picture) {
  // This counts on Init zeroing the buffer. A pixel painted with colour 0 would go unseen, so the
  // tests that use this paint with nonzero colours.
  std::set<Point> points;
  for (int32_t y = 0; y < picture.Height; ++y) {
    for (int32_t x = 0; x < picture.Width; ++x) {
      if (picture.GetPixel(x, y) != 0) points.insert({x, y});
    }
  }
  return points;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, so the size has to be checked before indexing.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Bitmap, InitRoundsTheWidthByGroup) {
  struct Case {
    BitmapGroup group;
    int32_t width;
    int32_t expected;
  };
  // Shell and Flame round down to a multiple of four, 30 to 28 and 3 to 0. Document rounds down to
  // a multiple of two, 3 to 2 and 1 to 0. A negative width becomes 0.
  const Case cases[] = {
      {BitmapGroup::Shell, 30, 28},  {BitmapGroup::Flame, 30, 28}, {BitmapGroup::Document, 30, 30},
      {BitmapGroup::Shell, 3, 0},    {BitmapGroup::Flame, 3, 0},   {BitmapGroup::Document, 3, 2},
      {BitmapGroup::Document, 1, 0}, {BitmapGroup::Shell, 32, 32}, {BitmapGroup::Document, -7, 0},
  };
  for (const auto& c : cases) {
    Bitmap picture(c.group);
    picture.Init(c.width, 5, 3);
    EXPECT_EQ(picture.Width, c.expected) << "width " << c.width;
    EXPECT_EQ(picture.Height, 5);
    // The size follows the rounded width, and rows have no padding: Document width 3 gives 2 * 5 *
    // 3 = 30 bytes in rows of 6.
    EXPECT_EQ(picture.SizeBytes, c.expected * 5 * 3);
    EXPECT_EQ(picture.Bits.size(), static_cast<std::size_t>(picture.SizeBytes));
    EXPECT_TRUE(picture.Ready);
  }
}

TEST(Bitmap, NewPictureIsAllZeroAndDoneEmptiesIt) {
  for (int32_t bytesPerPixel = 1; bytesPerPixel <= 4; ++bytesPerPixel) {
    Bitmap picture = Picture(6, 3, bytesPerPixel);
    ASSERT_EQ(picture.SizeBytes, 6 * 3 * bytesPerPixel);
    for (uint8_t byte : picture.Bits) EXPECT_EQ(byte, 0);
    picture.Done();
    EXPECT_EQ(picture.Width, 0);
    EXPECT_EQ(picture.Height, 0);
    EXPECT_EQ(picture.SizeBytes, 0);
    EXPECT_TRUE(picture.Bits.empty());
    EXPECT_FALSE(picture.Ready);
  }
}

TEST(Bitmap, RowsAreStoredBottomUp) {
  Bitmap picture = Picture(4, 3, 4);
  picture.SetPixel(0, 0, 0x00332211);
  // (0, 0) is the first pixel of the last row in memory: blue, green, red.
  const std::size_t lastRow = (3 - 1) * 4 * 4;
  EXPECT_EQ(picture.Offset(0, 0), static_cast<int32_t>(lastRow));
  EXPECT_EQ(picture.Bits[lastRow + 0], 0x33);
  EXPECT_EQ(picture.Bits[lastRow + 1], 0x22);
  EXPECT_EQ(picture.Bits[lastRow + 2], 0x11);
  // (0, Height - 1) is the first byte of the buffer.
  EXPECT_EQ(picture.Offset(0, 2), 0);
  picture.SetPixel(0, 2, 0x00665544);
  EXPECT_EQ(picture.Bits[0], 0x66);
  EXPECT_EQ(picture.Bits[1], 0x55);
  EXPECT_EQ(picture.Bits[2], 0x44);
  // The offset is (x + (Height - 1 - y) * Width) * BytesPerPixel, here 28. Code that walks Bits
  // directly must count rows from the bottom.
  EXPECT_EQ(picture.Offset(3, 1), (3 + 1 * 4) * 4);
}

TEST(Bitmap, FourthByteIsWrittenOnlyByTheDocumentGroup) {
  Bitmap document = Picture(2, 1, 4, BitmapGroup::Document);
  // The constant is above INT32_MAX, hence the cast from unsigned. Pixel 1 takes bytes 4 to 7, so
  // byte 7 is the fourth byte in question.
  document.SetPixel(1, 0, static_cast<int32_t>(0xA0332211u));
  EXPECT_EQ(document.Bits[7], 0xA0);
  EXPECT_EQ(static_cast<uint32_t>(document.GetPixel(1, 0)), 0xA0332211u);

  Bitmap shell = Picture(4, 1, 4, BitmapGroup::Shell);
  shell.SetPixel(1, 0, static_cast<int32_t>(0xA0332211u));
  EXPECT_EQ(shell.Bits[7], 0);
  EXPECT_EQ(shell.Bits[4], 0x33);
  // FillRect32 writes the fourth byte even in the Shell group, where SetPixel leaves it alone.
  shell.FillRect32(0, 0, 0, 0, static_cast<int32_t>(0xB0665544u));
  EXPECT_EQ(shell.Bits[3], 0xB0);
  EXPECT_EQ(shell.Bits[0], 0x66);

  Bitmap threeBytes = Picture(2, 1, 3, BitmapGroup::Document);
  // With three bytes per pixel the top byte 0xA0 is dropped, and pixel 1 starts at byte 3.
  threeBytes.SetPixel(1, 0, static_cast<int32_t>(0xA0332211u));
  EXPECT_EQ(threeBytes.GetPixel(1, 0), 0x332211);
  EXPECT_EQ(threeBytes.Bits[3], 0x33);
}

TEST(Bitmap, OneBytePixelsHoldTheLowByte) {
  Bitmap picture = Picture(4, 2, 1, BitmapGroup::Flame);
  picture.SetPixel(2, 1, 0x12345678);
  EXPECT_EQ(picture.Bits[2], 0x78);
  EXPECT_EQ(picture.GetPixel(2, 1), 0x78);
  // The arguments are x1, x2, y, and both ends are drawn. Here -5 to 1 is clipped to 0 to 1 on row
  // 0, which is the second row in memory and so bytes 4 and 5. Of 0x1FF only the low byte 0xFF is
  // kept.
  picture.HLine(-5, 1, 0, 0x1FF);
  EXPECT_EQ(picture.Bits[4], 0xFF);
  EXPECT_EQ(picture.Bits[5], 0xFF);
  EXPECT_EQ(picture.Bits[6], 0);
  picture.HLine(2, 100, 0, 7);
  EXPECT_EQ(picture.Bits[6], 7);
  EXPECT_EQ(picture.Bits[7], 7);
  picture.HLine(0, 3, 5, 9);  // a row outside: nothing
  picture.HLine(3, 2, 0, 9);  // x2 < x1: nothing
  EXPECT_EQ(picture.Bits[7], 7);
}

TEST(Bitmap, GetPixelIsMinusOneOutside) {
  Bitmap picture = Picture(4, 3, 4);
  // One point just past each edge, then the extremes of the number range. SetPixel must ignore the
  // same points that GetPixel answers with -1.
  const Point outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT32_MIN, INT32_MAX}};
  for (const auto& [x, y] : outside) EXPECT_EQ(picture.GetPixel(x, y), -1) << x << "," << y;
  for (const auto& [x, y] : outside) picture.SetPixel(x, y, kWhite);
  EXPECT_TRUE(SetPixels(picture).empty());
  EXPECT_EQ(picture.GetPixel(3, 2), 0);
}

TEST(Bitmap, LineNeverDrawsItsEndPoint) {
  Bitmap picture = Picture(10, 10, 4);
  picture.Line(0, 0, 3, 0, kWhite);
  EXPECT_EQ(SetPixels(picture), (std::set<Point>{{0, 0}, {1, 0}, {2, 0}}));

  Bitmap dot = Picture(10, 10, 4);
  // The number of steps is the larger of the two distances, here 0, so not even the start point is
  // drawn.
  dot.Line(4, 4, 4, 4, kWhite);
  EXPECT_TRUE(SetPixels(dot).empty());

  Bitmap diagonal = Picture(10, 10, 4);
  diagonal.Line(5, 5, 1, 1, kWhite);
  EXPECT_EQ(SetPixels(diagonal), (std::set<Point>{{5, 5}, {4, 4}, {3, 3}, {2, 2}}));

  // Steps of 0.5 round halves to even: 0, 0.5, 1, 1.5 -> 0, 0, 1, 2.
  Bitmap steep = Picture(10, 10, 4);
  steep.Line(0, 0, 2, 4, kWhite);
  EXPECT_EQ(SetPixels(steep), (std::set<Point>{{0, 0}, {0, 1}, {1, 2}, {2, 3}}));
}

// Every step of the line, walked one by one, for comparison.
std::set<Point> LineByDefinition(const Bitmap& picture, int32_t x1, int32_t y1, int32_t x2,
                                 int32_t y2) {
  std::set<Point> points;
  // Taken in double because the distance between two int32_t values can exceed the int32_t range.
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double n = std::max(std::abs(dx), std::abs(dy));
  // For a line of no length n is 0 and the body never runs, so nothing is divided by zero. The
  // time grows with n, so this walk suits only lines of moderate length.
  for (int64_t k = 0; k < static_cast<int64_t>(n); ++k) {
    // Halves to even: the default rounding mode.
    const int64_t x = x1 + static_cast<int64_t>(std::nearbyint(k * (dx / n)));
    // The offset is rounded, not the finished coordinate, and the two can differ: start 1 with
    // offset 0.5 gives 1 + 0 = 1, while rounding 1.5 would give 2.
    const int64_t y = y1 + static_cast<int64_t>(std::nearbyint(k * (dy / n)));
    if (x >= 0 && x < picture.Width && y >= 0 && y < picture.Height) {
      points.insert({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
  }
  return points;
}

TEST(Bitmap, LinesFromFarAwayDrawTheSameStepsQuickly) {
  struct Case {
    int32_t x1, y1, x2, y2;
  };
  // Lines that cross from outside to outside, start or end inside, or miss the picture altogether,
  // as 100,100 to 200,200 does. Skipping the steps outside must not shift the rounding of those
  // that remain, or the sets differ.
  const Case cases[] = {
      {-500, -300, 700, 900}, {37, -1000, 2, 1000},   {-2000, 15, 2000, 16}, {0, 0, 31, 19},
      {31, 19, 0, 0},         {-5, 40, 40, -5},       {100, 100, 200, 200},  {5, -100, 5, 100},
      {-100, 7, 100, 7},      {-100, -100, -50, -50}, {15, 10, -7000, 3333},
  };
  for (const auto& c : cases) {
    Bitmap picture = Picture(32, 20, 4);
    picture.Line(c.x1, c.y1, c.x2, c.y2, kWhite);
    EXPECT_EQ(SetPixels(picture), LineByDefinition(picture, c.x1, c.y1, c.x2, c.y2))
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
  // Billions of steps, of which a few dozen cross the picture.
  Bitmap picture = Picture(32, 20, 4);
  // This line has 4294967295 steps, more than int32_t can count, so the steps outside have to be
  // skipped by calculation and in a wider type.
  picture.Line(INT32_MIN, -1, INT32_MAX, 40, kWhite);
  picture.Line(-2000000000, 10, 2000000000, 10, kWhite);
  picture.Line(16, INT32_MIN, 16, INT32_MAX, kWhite);
  picture.Line(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, kWhite);
  EXPECT_EQ(picture.GetPixel(0, 10), kWhite);
  EXPECT_EQ(picture.GetPixel(31, 10), kWhite);
  EXPECT_EQ(picture.GetPixel(16, 0), kWhite);
  EXPECT_EQ(picture.GetPixel(16, 19), kWhite);
  EXPECT_EQ(picture.GetPixel(5, 5), kWhite) << "the main diagonal crosses (5, 5)";
}

TEST(Bitmap, ShellGroupSkipsLinesOfMoreThan9999Steps) {
  Bitmap shell = Picture(8, 4, 4, BitmapGroup::Shell);
  // The limit applies to the whole line before clipping: 10000 steps are refused although only
  // eight would fall inside the picture.
  shell.Line(0, 1, 10000, 1, kWhite);
  EXPECT_TRUE(SetPixels(shell).empty());
  shell.Line(0, 1, 9999, 1, kWhite);
  EXPECT_EQ(SetPixels(shell).size(), 8u);

  Bitmap document = Picture(8, 4, 4, BitmapGroup::Document);
  document.Line(0, 1, 10000, 1, kWhite);
  EXPECT_EQ(SetPixels(document).size(), 8u);
}

TEST(Bitmap, FillRectClampsIntoThePicture) {
  Bitmap picture = Picture(6, 5, 4);
  // Both x values clamp to the last column, 5, so a rectangle wholly beside the picture still
  // paints a strip along its edge. Rows 1 to 3 are both included.
  picture.FillRect(picture.Width + 10, 1, picture.Width + 10, 3, kWhite);
  EXPECT_EQ(SetPixels(picture), (std::set<Point>{{5, 1}, {5, 2}, {5, 3}}));

  Bitmap above = Picture(6, 5, 4);
  above.FillRect(1, -20, 2, -3, kWhite);
  EXPECT_EQ(SetPixels(above), (std::set<Point>{{1, 0}, {2, 0}}));

  Bitmap reversed = Picture(6, 5, 4);
  // Reversed ends are not swapped: x from 4 to 2 is an empty rectangle.
  reversed.FillRect(4, 0, 2, 4, kWhite);
  EXPECT_TRUE(SetPixels(reversed).empty());

  Bitmap whole = Picture(6, 5, 4);
  whole.FillRect(-100, -100, 100, 100, 0x0000FF);
  EXPECT_EQ(SetPixels(whole).size(), 30u);
  EXPECT_EQ(whole.GetPixel(3, 3), 0x0000FF);

  Bitmap empty = Picture(0, 0, 4);
  // With no last column or row to clamp to, the fill must stop before it writes.
  empty.FillRect(0, 0, 5, 5, kWhite);
  EXPECT_EQ(empty.SizeBytes, 0);
}

// Every byte a fill writes inside its rectangle, and none outside it or in the pixel bytes it does
// not write, whatever the picture held before.
TEST(Bitmap, FillsWriteTheirBytesAndKeepTheRest) {
  // Four different bytes, so a swapped or misplaced one shows. In memory the order is B2, C3, D4,
  // then A1.
  constexpr int32_t kColor = static_cast<int32_t>(0xA1B2C3D4u);
  constexpr int kKept = -1;
  struct Case {
    const char* what;
    BitmapGroup group;
    int32_t bytesPerPixel;
    bool allFourBytes;  // FillRect32 instead of FillRect
    // The bytes wanted in one filled pixel, in memory order. They are ints so that kKept, -1,
    // cannot be mistaken for a byte value.
    std::vector<int> pixel;
  };
  const Case cases[] = {
      {"1 byte", BitmapGroup::Flame, 1, false, {0xD4}},
      {"2 bytes", BitmapGroup::Document, 2, false, {0xD4, kKept}},
      {"3 bytes", BitmapGroup::Document, 3, false, {0xB2, 0xC3, 0xD4}},
      {"4 bytes, document", BitmapGroup::Document, 4, false, {0xB2, 0xC3, 0xD4, 0xA1}},
      {"4 bytes, shell", BitmapGroup::Shell, 4, false, {0xB2, 0xC3, 0xD4, kKept}},
      {"4 bytes, shell, all four", BitmapGroup::Shell, 4, true, {0xB2, 0xC3, 0xD4, 0xA1}},
      {"3 bytes, all four", BitmapGroup::Document, 3, true, {kKept, kKept, kKept}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture = Picture(12, 5, c.bytesPerPixel, c.group);
    // The largest picture has 12 * 5 * 4 = 240 bytes. As 7 is odd, the pattern repeats only after
    // 256, so no two bytes start out equal and a byte moved from elsewhere is noticed.
    for (std::size_t i = 0; i < picture.Bits.size(); ++i) picture.Bits[i] = (i * 7 + 1) & 0xFF;
    const std::vector<uint8_t> before = picture.Bits;
    if (c.allFourBytes) {
      picture.FillRect32(2, 1, 9, 3, kColor);
    } else {
      picture.FillRect(2, 1, 9, 3, kColor);
    }
    for (int32_t y = 0; y < picture.Height; ++y) {
      for (int32_t x = 0; x < picture.Width; ++x) {
        const bool inside = x >= 2 && x <= 9 && y >= 1 && y <= 3;
        for (int32_t b = 0; b < c.bytesPerPixel; ++b) {
          const int32_t at = picture.Offset(x, y) + b;
          const int wanted = inside && c.pixel[b] != kKept ? c.pixel[b] : before[at];
          ASSERT_EQ(picture.Bits[at], wanted) << x << "," << y << " byte " << b;
        }
      }
    }
  }
}

TEST(Bitmap, FillSquareIsCentred) {
  Bitmap odd = Picture(10, 10, 4);
  // The square starts at the centre minus half the size, rounded down: 5 - 1 = 4 for sizes 3 and 2
  // alike. Size 3 then ends at 6 and size 2 at 5, so an even square leans up and left.
  odd.FillSquare(5, 5, kWhite, 3);
  std::set<Point> expected;
  for (int32_t y = 4; y <= 6; ++y) {
    for (int32_t x = 4; x <= 6; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(SetPixels(odd), expected);

  Bitmap even = Picture(10, 10, 4);
  even.FillSquare(5, 5, kWhite, 2);
  EXPECT_EQ(SetPixels(even), (std::set<Point>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));

  Bitmap document = Picture(10, 10, 4);
  // FillRect in the same group would store the top byte 0xFF; FillSquare does not.
  document.FillSquare(0, 0, static_cast<int32_t>(0xFF00FF00u), 1);
  EXPECT_EQ(document.GetPixel(0, 0), 0x00FF00);  // without the fourth byte
}

TEST(Bitmap, CircleOutlineLiesOnTheRadius) {
  Bitmap dot = Picture(10, 10, 4, BitmapGroup::Shell);
  dot.Circle(3, 4, kWhite, 0);
  EXPECT_EQ(SetPixels(dot), (std::set<Point>{{3, 4}}));

  // The largest radius reaches from 6 to 34, inside the 40 columns, so clipping cannot upset the
  // symmetry checks.
  for (int32_t r : {1, 2, 5, 9, 14}) {
    Bitmap picture = Picture(40, 40, 4, BitmapGroup::Shell);
    picture.Circle(20, 20, kWhite, r);
    const std::set<Point> points = SetPixels(picture);
    ASSERT_FALSE(points.empty());
    for (const Point& p :
         {Point{20 + r, 20}, Point{20 - r, 20}, Point{20, 20 + r}, Point{20, 20 - r}}) {
      EXPECT_TRUE(points.count(p)) << "r " << r << " axis point " << p.first << "," << p.second;
    }
    for (const auto& [x, y] : points) {
      const double distance = std::hypot(x - 20, y - 20);
      EXPECT_LT(std::abs(distance - r), 1.0) << "r " << r << " at " << x << "," << y;
      // Symmetric about both axes and the diagonal.
      EXPECT_TRUE(points.count({40 - x, y}));
      // Mirroring about the centre 20 turns y into 40 - y. Swapping x and y in the next check
      // works only because both centre coordinates are equal.
      EXPECT_TRUE(points.count({x, 40 - y}));
      EXPECT_TRUE(points.count({y, x}));
    }
    EXPECT_FALSE(points.count({20, 20}));
  }
}

TEST(Bitmap, EllipseOutlineAndFill) {
  // Degenerate radii: a single pixel, or a line across the whole diameter.
  Bitmap dot = Picture(20, 20, 4);
  dot.Ellipse(5, 6, false, kWhite, 0, 0);
  EXPECT_EQ(SetPixels(dot), (std::set<Point>{{5, 6}}));
  Bitmap flat = Picture(20, 20, 4);
  // The vertical radius comes before the horizontal one: 0 and 2 give a flat line from 5 - 2 to 5
  // + 2.
  flat.Ellipse(5, 6, false, kWhite, 0, 2);
  EXPECT_EQ(SetPixels(flat), (std::set<Point>{{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}));
  Bitmap tall = Picture(20, 20, 4);
  tall.Ellipse(5, 6, true, kWhite, 1, 0);
  EXPECT_EQ(SetPixels(tall), (std::set<Point>{{5, 5}, {5, 6}, {5, 7}}));

  // Pairs are in the order ry, rx, as Ellipse takes them.
  const std::pair<int32_t, int32_t> radii[] = {{1, 1}, {3, 7}, {7, 3}, {10, 10}, {2, 15}};
  for (const auto& [ry, rx] : radii) {
    Bitmap outline = Picture(40, 40, 4);
    outline.Ellipse(20, 20, false, kWhite, ry, rx);
    const std::set<Point> points = SetPixels(outline);
    for (const Point& p :
         {Point{20 + rx, 20}, Point{20 - rx, 20}, Point{20, 20 + ry}, Point{20, 20 - ry}}) {
      EXPECT_TRUE(points.count(p))
          << "rx " << rx << " ry " << ry << " at " << p.first << "," << p.second;
    }
    for (const auto& [x, y] : points) {
      const double u = (x - 20.0) / rx;
      const double v = (y - 20.0) / ry;
      // Divided by the radii, an ideal point lies at distance 1. The margin is wide because pixels
      // are coarse at small radii: with ry 2, one row is already half a radius.
      EXPECT_NEAR(std::hypot(u, v), 1.0, 0.5) << "rx " << rx << " ry " << ry;
      EXPECT_TRUE(points.count({40 - x, y}));
      EXPECT_TRUE(points.count({x, 40 - y}));
      // Connected: every point has a neighbour.
      bool neighbour = false;
      // Diagonal neighbours count too. Very flat shapes such as ry 2, rx 15 are where gaps would
      // appear if only one axis were stepped.
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if ((dx || dy) && points.count({x + dx, y + dy})) neighbour = true;
        }
      }
      EXPECT_TRUE(neighbour) << "rx " << rx << " ry " << ry << " at " << x << "," << y;
    }

    Bitmap filled = Picture(40, 40, 4);
    filled.Ellipse(20, 20, true, kWhite, ry, rx);
    const std::set<Point> inside = SetPixels(filled);
    for (const Point& p : points) EXPECT_TRUE(inside.count(p));
    EXPECT_TRUE(inside.count({20, 20}));
    // One pixel inside the right end must be filled and one past it must not, which ties the fill
    // to the same radius as the outline.
    EXPECT_TRUE(inside.count({20 + rx - 1, 20}));
    EXPECT_FALSE(inside.count({20 + rx + 1, 20}));
    EXPECT_FALSE(inside.count({20, 20 + ry + 1}));
  }

  // Far outside the picture nothing is written and nothing breaks.
  Bitmap clipped = Picture(10, 10, 4);
  clipped.Ellipse(-50, -50, true, kWhite, 20, 20);
  EXPECT_TRUE(SetPixels(clipped).empty());
}

TEST(Bitmap, FiguresAtTheEdgesOfTheCoordinateRange) {
  Bitmap picture = Picture(12, 12, 4);
  // The right end, INT32_MAX - 2 + 3, is beyond int32_t. If it wrapped round to a negative number,
  // the span could be taken for one that covers the picture.
  picture.Ellipse(INT32_MAX - 2, 5, true, kWhite, 3, 3);
  picture.Ellipse(INT32_MIN + 1, INT32_MIN + 1, false, kWhite, 4, 4);
  picture.Ellipse(5, INT32_MAX, false, kWhite, 0, 3);
  picture.Circle(INT32_MAX, 5, kWhite, 10);
  picture.Circle(5, INT32_MIN, kWhite, 10);
  EXPECT_TRUE(SetPixels(picture).empty());
  // A flat ellipse as wide as the number range is a line across the picture.
  picture.Ellipse(5, 5, false, kWhite, 0, INT32_MAX);
  // Centre and radius are equal, so the left end is exactly 0 and the right end far past
  // INT32_MAX.
  picture.Ellipse(INT32_MAX, 8, true, kWhite, 0, INT32_MAX);
  for (int32_t x = 0; x < 12; ++x) {
    EXPECT_EQ(picture.GetPixel(x, 5), kWhite) << x;
    EXPECT_EQ(picture.GetPixel(x, 8), kWhite) << x;
  }
  EXPECT_EQ(SetPixels(picture).size(), 24u);
  // Squares are clamped, not clipped: far beside the picture they become strips along its edge.
  Bitmap squares = Picture(12, 12, 4);
  // The left side is about half of INT32_MAX and the bottom is still far above row 0, so x clamps
  // to 11 and y to 0, leaving one pixel.
  squares.FillSquare(INT32_MAX, INT32_MIN, kWhite, INT32_MAX);
  EXPECT_EQ(SetPixels(squares), (std::set<Point>{{11, 0}}));
  // Rows 3 - 3 = 0 to 6 survive and all columns clamp to 0: seven new pixels beside the one at
  // (11, 0).
  squares.FillSquare(INT32_MIN, 3, kWhite, 7);
  EXPECT_EQ(SetPixels(squares).size(), 1u + 7u);
  EXPECT_EQ(squares.GetPixel(0, 6), kWhite);
  // A square larger than the number range covers everything.
  picture.FillSquare(6, 6, 0x0000FF, INT32_MAX);
  EXPECT_EQ(picture.GetPixel(0, 0), 0x0000FF);
  EXPECT_EQ(picture.GetPixel(11, 11), 0x0000FF);
}

TEST(Bitmap, FlipVerticalMirrorsTheRectangle) {
  Bitmap picture = Picture(4, 5, 4);
  // Row y holds y + 1, so each row is recognisable and none is 0.
  for (int32_t y = 0; y < 5; ++y) picture.SetPixel(1, y, y + 1);
  picture.FlipVertical(1, 0, 1, 4);
  for (int32_t y = 0; y < 5; ++y) EXPECT_EQ(picture.GetPixel(1, y), 5 - y);
  // Only rows 1 and 2 change places, 4 and 3 becoming 3 and 4; row 0 must keep its 5.
  picture.FlipVertical(1, 1, 1, 2);
  EXPECT_EQ(picture.GetPixel(1, 1), 3);
  EXPECT_EQ(picture.GetPixel(1, 2), 4);
  EXPECT_EQ(picture.GetPixel(1, 0), 5);
}

TEST(Bitmap, DrawCopiesInsideBothPictures) {
  Bitmap source = Picture(4, 2, 4);
  // The source has a single colour, so the sets below show where pixels land, not which source
  // pixel each came from.
  source.FillRect(0, 0, 3, 1, 0x112233);
  Bitmap target = Picture(6, 4, 4);
  // Placed at (4, 3), the 4 by 2 source would reach column 7 and row 4; two columns and one row
  // fit.
  source.Draw(target, 4, 3);
  EXPECT_EQ(SetPixels(target), (std::set<Point>{{4, 3}, {5, 3}}));
  Bitmap part = Picture(6, 4, 4);
  source.DrawPart(part, -1, 0, 3, 1, 0, 1);
  EXPECT_EQ(SetPixels(part), (std::set<Point>{{0, 0}, {1, 0}}));
}

TEST(Bitmap, AssignAndLoadFromStream) {
  Bitmap source = Picture(4, 2, 3);
  source.SetPixel(3, 1, 0x010203);
  Bitmap copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Bits, source.Bits);
  EXPECT_EQ(copy.GetPixel(3, 1), 0x010203);

  ByteStream stream;
  stream.Init(64);
  // A record is width, height and bytes per pixel as three 32-bit numbers, then the pixels: 12 + 2
  // * 1 * 4 = 20 bytes, the final position.
  const int32_t header[] = {2, 1, 4};
  for (int i = 0; i < 3; ++i) StoreInt32LE(stream.Buffer.data() + 4 * i, header[i]);
  for (int i = 0; i < 8; ++i) stream.Buffer[12 + i] = static_cast<uint8_t>(i + 1);
  Bitmap loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Width, 2);
  EXPECT_EQ(loaded.BytesPerPixel, 4);
  EXPECT_EQ(loaded.Bits, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(stream.Position, 20);
}

TEST(Bitmap, StreamRecordsLargerThanTheStreamOrAnyPictureAreRefused) {
  struct Case {
    const char* what;
    int32_t width, height, bytesPerPixel;
  };
  // After the 12-byte header 52 of the 64 bytes are left, while 4 * 4 * 4 = 64 and 14 * 1 * 4 = 56
  // ask for more. 46340 squared is 2147395600, which still fits int32_t, so an overflow check
  // alone would let it through.
  const Case cases[] = {
      {"the largest size", 46340, 46340, 1},
      {"beyond the picture cap", 8193, 2, 4},
      {"more pixels than the stream holds", 4, 4, 4},
      {"one byte more than the stream holds", 14, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteStream stream;
    stream.Init(64);
    const int32_t header[] = {c.width, c.height, c.bytesPerPixel};
    for (int i = 0; i < 3; ++i) StoreInt32LE(stream.Buffer.data() + 4 * i, header[i]);
    Bitmap loaded(BitmapGroup::Document);
    // The picture already holds pixels, so a refused load has to empty it rather than leave the
    // old content.
    loaded.Init(4, 4, 4);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Width, 0);
    EXPECT_EQ(loaded.Height, 0);
    EXPECT_TRUE(loaded.Bits.empty());
    EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);
    // The header has been consumed but no pixel byte has.
    EXPECT_EQ(stream.Position, 12);
  }
  ByteStream stream;
  stream.Init(64);
  const int32_t header[] = {53, 1, 1};  // kept as 52 pixels: exactly the 52 bytes left
  for (int i = 0; i < 3; ++i) StoreInt32LE(stream.Buffer.data() + 4 * i, header[i]);
  Bitmap loaded(BitmapGroup::Document);
  // The fit is judged by the rounded width; 53 bytes would have been refused.
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Width, 52);
  EXPECT_EQ(stream.ErrorCode, kStreamOk);
  EXPECT_EQ(stream.Position, 64);
}

TEST(Bitmap, SaveToFileWritesTheStandardHeader) {
  TempFolder folder;
  Bitmap picture = Picture(4, 2, 4, BitmapGroup::Shell);
  picture.SetPixel(0, 0, 0x0000FF);  // red, top left: the first pixel of the last row
  ASSERT_TRUE(picture.SaveToFile(folder.File("small.bmp")));
  const std::vector<uint8_t> bytes = ReadFile(folder.File("small.bmp"));
  // 54 bytes of headers plus 4 * 2 * 4 = 32 bytes of pixels. A wrong size ends the test here,
  // before the fixed offsets below are read.
  ASSERT_EQ(bytes.size(), 86u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  const auto i32 = [&](std::size_t at) { return LoadInt32LE(bytes.data() + at); };
  EXPECT_EQ(i32(2), 86);
  EXPECT_EQ(i32(6), 0);
  EXPECT_EQ(i32(10), 54);
  EXPECT_EQ(i32(14), 40);
  EXPECT_EQ(i32(18), 4);
  EXPECT_EQ(i32(22), 2);
  EXPECT_EQ(u16(26), 1);
  EXPECT_EQ(u16(28), 32);
  EXPECT_EQ(i32(30), 0);
  EXPECT_EQ(i32(34), 32);
  EXPECT_EQ(i32(38), 3780);
  EXPECT_EQ(i32(42), 3780);
  EXPECT_EQ(i32(46), 0);
  EXPECT_EQ(i32(50), 0);
  // Bits already has the file's bottom-up row order, so it is written unchanged.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.end()), picture.Bits);
  EXPECT_EQ(bytes[54 + 16 + 2], 0xFF);

  Bitmap oneByte = Picture(4, 2, 1, BitmapGroup::Shell);
  // A picture of one byte per pixel is refused, and so is a path whose folder does not exist:
  // SaveToFile does not create it.
  EXPECT_FALSE(oneByte.SaveToFile(folder.File("gray.bmp")));
  EXPECT_FALSE(picture.SaveToFile(folder.File("missing/small.bmp")));
}

}  // namespace
}  // namespace vnr5
