/*
 * Checks how the Qt canvas measures and draws text by drawing into bitmaps in memory and
 * inspecting the pixels that changed. The tests share one installer for the whole suite, and its
 * canvas is installed afresh before each test. Small helpers build fonts and pictures, and another
 * reduces a drawn picture to a pixel count and a bounding box, which the tests compare with the
 * size the canvas reports for the same font and text. New pictures are expected to start out
 * black, so a pixel that isn't black was drawn.
 */
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "platform/qt/qt_text.h"

namespace vnr5 {
namespace {

// Colours keep red in the lowest byte and blue in the third.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kWhite = 0xFFFFFF;

class QtCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { installer_ = std::make_unique<QtCanvasInstaller>(); }
  static void TearDownTestSuite() { installer_.reset(); }
  // Needed before each test because the installed canvas is global: the last test ends with the
  // empty canvas installed, and a test run after it would draw nothing.
  void SetUp() override { InstallCanvas(&installer_->Canvas()); }

  static CanvasDevice& Canvas() { return installer_->Canvas(); }

  // Static because GoogleTest makes a new fixture object for each test, while the installer has to
  // outlive them all.
  static std::unique_ptr<QtCanvasInstaller> installer_;
};

std::unique_ptr<QtCanvasInstaller> QtCanvasTest::installer_;

// An empty face leaves the choice of the default face to the canvas.
TextFont Font(int32_t points, bool bold = false, std::string face = "") {
  TextFont font;
  font.Face = std::move(face);
  font.PointSize = points;
  font.Style.Bold = bold;
  return font;
}

Bitmap Picture(int32_t width, int32_t height, int32_t bytesPerPixel = 4,
               BitmapGroup group = BitmapGroup::Shell) {
  Bitmap picture(group);
  picture.Init(width, height, bytesPerPixel);
  return picture;
}

// With no changed pixel the box stays inverted (left INT_MAX, right INT_MIN), so upper bounds on
// right and bottom would pass on their own. Check count or exact as well.
struct Changed {
  int count = 0;
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;   // inclusive
  int bottom = INT_MIN;  // inclusive
  int exact = 0;         // pixels of exactly the colour asked for
};

// Compares the low 24 bits only, so before and color must have a zero top byte. Pixels equal to
// before are skipped first, so exact stays 0 when both colours are the same.
Changed ChangedPixels(const Bitmap& picture, int32_t before, int32_t color) {
  Changed changed;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const int32_t pixel = picture.GetPixel(x, y) & 0xFFFFFF;
      if (pixel == before) continue;
      ++changed.count;
      changed.exact += pixel == color;
      changed.left = std::min(changed.left, x);
      changed.right = std::max(changed.right, x);
      changed.top = std::min(changed.top, y);
      changed.bottom = std::max(changed.bottom, y);
    }
  }
  return changed;
}

TEST_F(QtCanvasTest, TextChangesPixelsInTheTextColourInsideItsBox) {
  Bitmap picture = Picture(200, 60);
  const TextFont font = Font(20, true);
  const TextExtent extent = Canvas().TextSize(font, "Hello");
  Canvas().TextOut(picture, 10, 5, font, -1, kRed, "Hello");
  const Changed changed = ChangedPixels(picture, 0, kRed);
  EXPECT_GT(changed.count, 50);
  EXPECT_GT(changed.exact, 20) << "solid strokes are drawn in the text colour";
  // Glyphs may reach slightly past their advance width, hence two pixels of slack at the sides.
  // The rows get none.
  EXPECT_GE(changed.left, 10 - 2);
  EXPECT_LE(changed.right, 10 + extent.Width + 2);
  EXPECT_GE(changed.top, 5);
  EXPECT_LE(changed.bottom, 5 + extent.Height - 1);
  // Blue, green, red order: red text on black has no blue or green anywhere.
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) ASSERT_EQ(picture.GetPixel(x, y) & 0xFFFF00, 0);
  }
}

TEST_F(QtCanvasTest, BackgroundFillsTheTextBox) {
  Bitmap picture = Picture(120, 40);
  const TextFont font = Font(10);
  const TextExtent extent = Canvas().TextSize(font, "Ab");
  const int32_t x = 20;
  const int32_t y = 10;
  Canvas().TextOut(picture, x, y, font, kGreen, kWhite, "Ab");
  const int32_t w = extent.Width;
  const int32_t h = extent.Height;
  // The box covers x to x + w - 1 and y to y + h - 1: all four corners are filled, and the
  // neighbours one pixel outside stay black.
  EXPECT_EQ(picture.GetPixel(x, y), kGreen);
  EXPECT_EQ(picture.GetPixel(x + w - 1, y), kGreen);
  EXPECT_EQ(picture.GetPixel(x, y + h - 1), kGreen);
  EXPECT_EQ(picture.GetPixel(x + w - 1, y + h - 1), kGreen);
  EXPECT_EQ(picture.GetPixel(x - 1, y), 0);
  EXPECT_EQ(picture.GetPixel(x + w, y), 0);
  EXPECT_EQ(picture.GetPixel(x, y - 1), 0);
  EXPECT_EQ(picture.GetPixel(x, y + h), 0);
  const Changed changed = ChangedPixels(picture, 0, kGreen);
  EXPECT_EQ(changed.left, x);
  EXPECT_EQ(changed.right, x + w - 1);
  EXPECT_EQ(changed.top, y);
  EXPECT_EQ(changed.bottom, y + h - 1);
  // The glyphs are there too: white pixels inside the box.
  EXPECT_GT(ChangedPixels(picture, kGreen, kWhite).exact, 0);
}

// A drawing asked again gives what drawing it afresh gives: on the same pixels, and on pixels that
// changed under it since (a different background, or text drawn over it).
TEST_F(QtCanvasTest, TextDrawnAgainIsTheSameAsTextDrawnAfresh) {
  const TextFont font = Font(12, true);
  struct Case {
    const char* what;
    int32_t fill;
    int32_t background;
  };
  // The order matters, since one canvas sees all the cases in turn: a repeat, then other pixels
  // under the same text, then a filled background, then the first case again.
  const Case cases[] = {{"same pixels", 0, -1},
                        {"same pixels again", 0, -1},
                        {"other pixels", kGreen, -1},
                        {"same pixels, filled", kGreen, kRed},
                        {"back to the first", 0, -1}};
  Bitmap drawnAgain = Picture(90, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap drawnAfresh = Picture(90, 30);
    // Both pictures get the same pattern, which also wipes the text that the previous case left in
    // drawnAgain.
    for (Bitmap* picture : {&drawnAgain, &drawnAfresh}) {
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 90; ++x) picture->SetPixel(x, y, (x + y) % 7 == 0 ? kWhite : c.fill);
      }
    }
    Canvas().TextOut(drawnAgain, 4, 3, font, c.background, kRed, "Play");
    // A new canvas object for each case has no earlier drawing of its own to reuse, so its result
    // serves as the reference.
    QtCanvas once;
    once.TextOut(drawnAfresh, 4, 3, font, c.background, kRed, "Play");
    EXPECT_EQ(drawnAgain.Bits, drawnAfresh.Bits);
  }
}

TEST_F(QtCanvasTest, TextSizeGrowsWithPointSizeAndLength) {
  TextExtent previous;
  // At 96 dpi, 6 and 8 points are 8 and about 10.7 pixels; steps this wide keep rounding to whole
  // pixels from making two sizes equal.
  for (int32_t points : {6, 8, 10, 14, 20, 30, 48}) {
    const TextExtent extent = Canvas().TextSize(Font(points), "Speed");
    EXPECT_GT(extent.Width, previous.Width) << points;
    EXPECT_GT(extent.Height, previous.Height) << points;
    previous = extent;
  }
  const TextFont font = Font(10);
  EXPECT_LT(Canvas().TextSize(font, "W").Width, Canvas().TextSize(font, "WW").Width);
  EXPECT_LT(Canvas().TextSize(font, "WW").Width, Canvas().TextSize(font, "WWW").Width);
  EXPECT_EQ(Canvas().TextSize(font, "").Width, 0);
  // Empty text still has the height of a line.
  EXPECT_GT(Canvas().TextSize(font, "").Height, 0);
  EXPECT_GE(Canvas().TextSize(Font(10, true), "Speed").Width,
            Canvas().TextSize(font, "Speed").Width);
}

TEST_F(QtCanvasTest, PointsBecomePixelsAsOn96Dpi) {
  // 10 points are 13 pixels, 30 points 40: the em, so the line is a little higher.
  const TextExtent ten = Canvas().TextSize(Font(10), "Mg");
  // 10 * 96 / 72 is 13.3, rounded to 13; 30 points give exactly 40.
  EXPECT_GE(ten.Height, 13);
  EXPECT_LE(ten.Height, 17);
  const TextExtent thirty = Canvas().TextSize(Font(30), "Mg");
  EXPECT_GE(thirty.Height, 40);
  EXPECT_LE(thirty.Height, 50);
  TextFont pixels = Font(99);
  // PixelHeight wins over PointSize: 99 points would be 132 pixels, yet the size must match that
  // of 10 points.
  pixels.PixelHeight = 13;
  EXPECT_EQ(Canvas().TextSize(pixels, "Mg").Height, ten.Height);
  EXPECT_EQ(Canvas().TextSize(pixels, "Mg").Width, ten.Width);
  // Sizes of 0 and below take the default 10 points; huge ones are capped.
  EXPECT_EQ(Canvas().TextSize(Font(0), "Mg").Height, ten.Height);
  // INT32_MAX points turned into pixels would no longer fit in 32 bits.
  EXPECT_LT(Canvas().TextSize(Font(INT32_MAX), "M").Height, 2000);
}

TEST_F(QtCanvasTest, CourierNewHasFixedPitchAndTheDefaultFaceNot) {
  const TextFont courier = Font(10, false, "Courier New");
  EXPECT_EQ(Canvas().TextSize(courier, "iiii").Width, Canvas().TextSize(courier, "WWWW").Width);
  const TextFont arial = Font(10);
  EXPECT_LT(Canvas().TextSize(arial, "iiii").Width, Canvas().TextSize(arial, "WWWW").Width);
}

TEST_F(QtCanvasTest, TextAtTheTopLandsInTheLastRowsInMemory) {
  Bitmap picture = Picture(100, 40);
  Canvas().TextOut(picture, 0, 0, Font(10), -1, kWhite, "Top");
  const Changed changed = ChangedPixels(picture, 0, kWhite);
  ASSERT_GT(changed.count, 0);
  EXPECT_LT(changed.bottom, 20) << "the text appears in the top rows";
  // Rows are stored bottom-up: the first half of the buffer (the bottom rows) is untouched.
  const auto half = picture.Bits.begin() + picture.SizeBytes / 2;
  // Half of 40 rows is 20, so this range holds rows 39 to 20, which text ending above row 20 must
  // not touch.
  EXPECT_TRUE(std::all_of(picture.Bits.begin(), half, [](uint8_t b) { return b == 0; }));
  EXPECT_FALSE(std::all_of(half, picture.Bits.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(QtCanvasTest, ThreeBytePicturesAndTheFourthByte) {
  // 30 pixels of 3 bytes: rows of 90 bytes, not a multiple of 4.
  Bitmap three = Picture(30, 20, 3, BitmapGroup::Document);
  // The row length of 90 bytes depends on Init keeping this width.
  ASSERT_EQ(three.Width, 30);
  Canvas().TextOut(three, 2, 2, Font(10, true), -1, kRed, "Hi");
  const Changed changed = ChangedPixels(three, 0, kRed);
  EXPECT_GT(changed.exact, 0);
  EXPECT_LE(changed.bottom, 2 + 17);

  Bitmap four = Picture(40, 20, 4, BitmapGroup::Document);
  // Black with 0x7F in the fourth byte, which both the background fill and the glyphs must leave
  // alone.
  four.FillRect(0, 0, 39, 19, static_cast<int32_t>(0x7F000000u));
  Canvas().TextOut(four, 2, 2, Font(10), kGreen, kRed, "Hi");
  for (std::size_t i = 3; i < four.Bits.size(); i += 4) ASSERT_EQ(four.Bits[i], 0x7F) << i;
  EXPECT_EQ(four.GetPixel(2, 2) & 0xFFFFFF, kGreen);

  // Text on a picture of one byte per pixel is ignored, background included.
  Bitmap one = Picture(40, 20, 1);
  Canvas().TextOut(one, 2, 2, Font(10), kGreen, kRed, "Hi");
  EXPECT_TRUE(std::all_of(one.Bits.begin(), one.Bits.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(QtCanvasTest, TextIsClippedToThePicture) {
  Bitmap picture = Picture(40, 20);
  // The box starts outside the picture, so pixel (0, 0) shows the background from 6 columns and 4
  // rows into it.
  Canvas().TextOut(picture, -6, -4, Font(12), kGreen, kWhite, "Clip");
  EXPECT_EQ(picture.GetPixel(0, 0), kGreen);
  Canvas().TextOut(picture, 30, 12, Font(12), kGreen, kWhite, "Clip");
  EXPECT_EQ(picture.GetPixel(39, 19), kGreen);
  Bitmap untouched = Picture(40, 20);
  // At the extreme positions, adding the text's size to INT32_MAX would overflow; the other three
  // lie just past the right edge, below the picture and far to the left.
  for (const auto& [x, y] : {std::pair{INT32_MIN, INT32_MIN}, std::pair{INT32_MAX, INT32_MAX},
                             std::pair{100, 0}, std::pair{0, 100}, std::pair{-500, 0}}) {
    Canvas().TextOut(untouched, x, y, Font(12), kGreen, kWhite, "Far away");
  }
  EXPECT_EQ(ChangedPixels(untouched, 0, 0).count, 0);
  Bitmap empty = Picture(0, 0);
  // There is no pixel to check here; the call only has to return.
  Canvas().TextOut(empty, 0, 0, Font(12), kGreen, kWhite, "Nothing");
}

TEST_F(QtCanvasTest, StylesChangeTheGlyphs) {
  const auto ink = [](TextStyle style) {
    Bitmap picture = Picture(120, 30);
    TextFont font = Font(12);
    font.Style = style;
    Canvas().TextOut(picture, 4, 4, font, -1, kWhite, "Style");
    return ChangedPixels(picture, 0, kWhite).count;
  };
  const int plain = ink({});
  EXPECT_GT(ink({.Bold = true}), plain);
  EXPECT_GT(ink({.Underline = true}), plain);
  EXPECT_GT(ink({.StrikeOut = true}), plain);
  // Slanting may add or remove pixels, so italic text only has to draw something.
  EXPECT_NE(ink({.Italic = true}), 0);
}

TEST_F(QtCanvasTest, WesternCodePageText) {
  // Bytes 0x80, 0x93 and 0x94 map to the euro sign and curly quotes as in Windows-1252, while
  // 0x81, which has no character there, becomes U+0081.
  EXPECT_EQ(FromWestern("A\x80\x93\x94\xE9\xFF\x81"),
            QString::fromUtf16(u"A\u20AC\u201C\u201D\u00E9\u00FF\u0081"));
  EXPECT_EQ(FromWestern(""), QString());
  // The explicit length keeps the zero byte and what follows it; a plain literal would end at "a".
  EXPECT_EQ(FromWestern(std::string("a\0b", 3)).size(), 3);
  // The euro sign has a glyph of its own, wider than nothing.
  EXPECT_GT(Canvas().TextSize(Font(10), "\x80").Width, 0);
  Bitmap picture = Picture(40, 20);
  Canvas().TextOut(picture, 2, 2, Font(10), -1, kWhite, "\x80");
  EXPECT_GT(ChangedPixels(picture, 0, kWhite).count, 0);
}

TEST_F(QtCanvasTest, InstalledCanvasDrawsThroughBitmap) {
  Bitmap picture = Picture(100, 30);
  picture.TextOut(2, 2, 10, TextStyle{}, kGreen, kWhite, "Via Bitmap");
  EXPECT_EQ(picture.GetPixel(2, 2), kGreen);
  EXPECT_GT(InstalledCanvas().TextSize(Font(10), "x").Width, 0);
  {
    // A second installer finds the application there and creates none; it uninstalls itself.
    QtCanvasInstaller second;
    EXPECT_EQ(&InstalledCanvas(), &second.Canvas());
  }
  // Destroying the second installer doesn't bring back the first one's canvas, even though that
  // installer still exists.
  EXPECT_EQ(InstalledCanvas().TextSize(Font(10), "x").Width, 0) << "the empty canvas is back";
  Bitmap blank = Picture(100, 30);
  blank.TextOut(2, 2, 10, TextStyle{}, kGreen, kWhite, "Nothing");
  EXPECT_EQ(ChangedPixels(blank, 0, 0).count, 0);
}

}  // namespace
}  // namespace vnr5
