// Bitmap pixel operations: every write is bounds-tested against the picture.
#include "framework/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/byte_stream.h"
#include "framework/canvas.h"
#include "framework/numbers.h"
#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

// Steps above this are not drawn by the shell's pictures (a wild coordinate from a far body).
constexpr int32_t kShellLineLimit = 9999;

// Far-away coordinates computed in 64 bits, brought back into 32 bits: still outside the picture.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A pixel of 3 or 4 bytes in memory order: blue, green, red, then bits 24..31 of the colour.
std::array<uint8_t, 4> PixelBytes(int32_t color) {
  const auto bits = static_cast<uint32_t>(color);
  // The colour 0x00FF8040 gives the bytes FF, 80, 40, 00. GetPixel puts them together again in the
  // same order.
  return {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
          static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 24)};
}

}  // namespace

int32_t Bitmap::RoundedWidth(int32_t width) const {
  const int32_t multiple = Group == BitmapGroup::Document ? 2 : 4;
  // The integer division drops the remainder: 103 becomes 102 in the Document group and 100 in the
  // others, and a width below the multiple becomes 0.
  return std::max(width, 0) / multiple * multiple;
}

void Bitmap::Init(int32_t width, int32_t height, int32_t bytesPerPixel) {
  Ready = false;
  Width = RoundedWidth(width);
  Height = std::max(height, 0);
  BytesPerPixel = std::clamp(bytesPerPixel, 1, 4);
  // The product is formed in 64 bits so that the cap to INT32_MAX shows as a difference: 40000 x
  // 20000 x 4 is 3200000000, above the cap, and the picture becomes empty. A size that passes lets
  // Offset work in 32 bits for each pixel inside the picture.
  const int64_t size = int64_t{Width} * Height * BytesPerPixel;
  SizeBytes = static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
  if (SizeBytes != size) {
    // Too large to address: keep an empty picture rather than a wrong one.
    Width = Height = SizeBytes = 0;
  }
  Bits.assign(static_cast<std::size_t>(SizeBytes), 0);
  // An empty picture is Ready too. Contains is false for every point of it, so SetPixel and
  // GetPixel never reach the empty Bits.
  Ready = true;
}

void Bitmap::Done() {
  Bits.clear();
  Bits.shrink_to_fit();
  Width = Height = SizeBytes = BytesPerPixel = 0;
  Ready = false;
}

void Bitmap::Draw(Bitmap& target, int32_t x, int32_t y) const {
  DrawPart(target, x, y, Width, Height, 0, 0);
}

void Bitmap::DrawPart(Bitmap& target, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t sourceX, int32_t sourceY) const {
  // Pixels are copied as raw bytes without conversion, so pictures of different pixel sizes are
  // left alone.
  if (target.BytesPerPixel != BytesPerPixel) return;
  for (int32_t row = 0; row < height; ++row) {
    const int32_t fromY = sourceY + row;
    const int32_t toY = y + row;
    if (fromY < 0 || fromY >= Height || toY < 0 || toY >= target.Height) continue;
    // The run of columns inside both pictures.
    const int32_t first = std::max({0, -sourceX, -x});
    // Both limits count columns from the left edge of the part, so one index serves source and
    // target. A part 10 wide from sourceX 0 of a picture 10 wide, drawn at x -3, has first 3 and
    // last 10: seven pixels land at target columns 0 to 6.
    const int32_t last = std::min({width, Width - sourceX, target.Width - x});
    if (last <= first) continue;
    std::memcpy(target.Bits.data() + target.Offset(x + first, toY),
                Bits.data() + Offset(sourceX + first, fromY),
                static_cast<std::size_t>(last - first) * BytesPerPixel);
  }
}

// No bounds are tested here. The offset must belong to a pixel of the picture: SetPixel asks
// Contains first, and Fill clamps its corners.
void Bitmap::WritePixel(int32_t offset, int32_t color, bool allFourBytes) {
  uint8_t* pixel = Bits.data() + offset;
  if (BytesPerPixel >= 3) {
    const std::array<uint8_t, 4> bytes = PixelBytes(color);
    pixel[0] = bytes[0];
    pixel[1] = bytes[1];
    pixel[2] = bytes[2];
    if (BytesPerPixel == 4 && allFourBytes) pixel[3] = bytes[3];
  } else {
    pixel[0] = static_cast<uint8_t>(color);
  }
}

void Bitmap::SetPixel(int32_t x, int32_t y, int32_t color) {
  if (!Contains(x, y)) return;
  WritePixel(Offset(x, y), color, Group == BitmapGroup::Document);
}

int32_t Bitmap::GetPixel(int32_t x, int32_t y) const {
  if (!Contains(x, y)) return -1;
  const uint8_t* pixel = Bits.data() + Offset(x, y);
  if (BytesPerPixel < 3) return pixel[0];
  uint32_t color = pixel[0] * 65536u + pixel[1] * 256u + pixel[2];
  // Only here does the fourth byte count, so a value of 0x80 or more in it makes the returned
  // colour negative. In the other groups bits 24..31 read as 0.
  if (BytesPerPixel == 4 && Group == BitmapGroup::Document) color += pixel[3] * 16777216u;
  return static_cast<int32_t>(color);
}

void Bitmap::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  // The longer of the two distances sets the number of steps, so one coordinate moves by exactly 1
  // a step and the line has no gaps. From (0, 0) to (3, 1) there are three steps with stepY 1/3,
  // which draw (0, 0), (1, 0) and (2, 1).
  const double n = std::max(std::abs(dx), std::abs(dy));
  if (n <= 0) return;
  if (Group == BitmapGroup::Shell && n > kShellLineLimit) return;
  const double stepX = dx / n;
  const double stepY = dy / n;
  const auto steps = static_cast<int64_t>(n);
  // Only the steps that can land inside the picture are taken (with a step to spare at either
  // end), so a line from a wild coordinate costs no more than one across the picture; the pixels
  // drawn are the same.
  int64_t first = 0;
  int64_t last = steps - 1;
  // Narrows first..last to the steps whose coordinate on one axis can lie in 0..size-1. It is
  // called once for each axis, and the loop runs over what both calls leave.
  const auto keepInside = [&](int32_t start, double step, int32_t size) {
    if (step == 0) {
      // A coordinate that never changes and lies outside rules out the whole line; last = -1
      // leaves the loop nothing to do.
      if (start < 0 || start >= size) last = -1;
      return;
    }
    // start + round(k * step) lies in [0, size - 1] only if k * step lies in this range.
    double low = (-0.5 - start) / step;
    double high = (size - 0.5 - start) / step;
    // A negative step turns the two bounds round.
    if (low > high) std::swap(low, high);
    // With start -1000, step 1 and size 100, low is 999.5 and high 1099.5, so steps 998 to 1101
    // are tried and 1000 to 1099 draw. The clamp must come before the cast to int64_t: a tiny step
    // can make the quotient too large for that type.
    low = std::clamp(std::floor(low) - 1, -1.0, static_cast<double>(steps));
    high = std::clamp(std::ceil(high) + 1, -1.0, static_cast<double>(steps));
    first = std::max(first, static_cast<int64_t>(low));
    last = std::min(last, static_cast<int64_t>(high));
  };
  keepInside(x1, stepX, Width);
  keepInside(y1, stepY, Height);
  for (int64_t k = first; k <= last; ++k) {
    // In 64 bits: a line may be more than 2^31 steps long. Between two 32-bit ends k * step
    // stays within +-2^33.
    const int64_t x = x1 + RoundHalfEvenSmall(k * stepX);
    const int64_t y = y1 + RoundHalfEvenSmall(k * stepY);
    // The spare steps can fall outside, and x and y may not fit 32 bits. Testing before the cast
    // keeps a wrapped value from landing inside the picture.
    if (x >= 0 && x < Width && y >= 0 && y < Height) {
      SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), color);
    }
  }
}

void Bitmap::HLine(int32_t x1, int32_t x2, int32_t y, int32_t color) {
  if (x2 < x1) return;
  if (BytesPerPixel >= 2) {
    // Only x is limited here; SetPixel turns away a row outside the picture. The one-byte path
    // below writes with memset and so has to test y itself.
    for (int32_t x = std::max(x1, 0); x <= std::min(x2, Width - 1); ++x) SetPixel(x, y, color);
    return;
  }
  if (y < 0 || y >= Height) return;
  const int32_t first = std::max(x1, 0);
  const int32_t last = std::min(x2, Width - 1);
  if (last < first) return;
  std::memset(Bits.data() + Offset(first, y), static_cast<uint8_t>(color), last - first + 1);
}

void Bitmap::Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color,
                  bool allFourBytes) {
  // On an empty picture the upper limit of the clamps below would be -1, under the lower limit 0,
  // which std::clamp does not allow.
  if (Width == 0 || Height == 0) return;
  x1 = std::clamp(x1, 0, Width - 1);
  x2 = std::clamp(x2, 0, Width - 1);
  y1 = std::clamp(y1, 0, Height - 1);
  y2 = std::clamp(y2, 0, Height - 1);
  // Corners are inclusive and are compared only after clamping. In a picture 100 wide, x from 150
  // to 200 becomes 99 to 99, so one column is painted.
  if (x2 < x1 || y2 < y1) return;
  const int32_t run = x2 - x1 + 1;
  if (BytesPerPixel == 4) {
    // A row at a time, four bytes per pixel as one word; a fourth byte not written is kept.
    uint32_t pixel = 0;
    uint32_t kept = 0;
    // The mask has FF where the old byte must survive. It is built from bytes in memory order, as
    // the pixel is, so the two match whatever the machine's byte order.
    const std::array<uint8_t, 4> keptBytes = {0, 0, 0, allFourBytes ? uint8_t{0} : uint8_t{0xFF}};
    std::memcpy(&pixel, PixelBytes(color).data(), 4);
    std::memcpy(&kept, keptBytes.data(), 4);
    pixel &= ~kept;
    for (int32_t y = y1; y <= y2; ++y) {
      uint8_t* at = Bits.data() + Offset(x1, y);
      for (int32_t x = 0; x < run; ++x, at += 4) {
        uint32_t old = 0;
        std::memcpy(&old, at, 4);
        const uint32_t now = (old & kept) | pixel;
        std::memcpy(at, &now, 4);
      }
    }
    return;
  }
  for (int32_t y = y1; y <= y2; ++y) {
    const int32_t offset = Offset(x1, y);
    if (BytesPerPixel == 1) {
      std::memset(Bits.data() + offset, static_cast<uint8_t>(color), run);
      continue;
    }
    for (int32_t x = 0; x < run; ++x) WritePixel(offset + x * BytesPerPixel, color, allFourBytes);
  }
}

void Bitmap::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  Fill(x1, y1, x2, y2, color, Group == BitmapGroup::Document);
}

void Bitmap::FillRect32(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  if (BytesPerPixel == 4) Fill(x1, y1, x2, y2, color, true);
}

void Bitmap::FillSquare(int32_t x, int32_t y, int32_t color, int32_t side) {
  // An even side reaches one pixel further left and up: side 4 at x 10 covers 8 to 11, side 3
  // covers 9 to 11. Being 64-bit, half also keeps the sums below from overflowing before Clamp32.
  const int64_t half = side / 2;
  Fill(Clamp32(x - half), Clamp32(y - half), Clamp32(x - half + side - 1),
       Clamp32(y - half + side - 1), color, false);
}

// Lets Ellipse and Circle give up before loops whose length grows with the radius. The sums are
// 64-bit because centre plus reach may pass INT32_MAX.
bool Bitmap::Reaches(int32_t cx, int32_t cy, int32_t reachX, int32_t reachY) const {
  return int64_t{cx} + reachX + 1 >= 0 && int64_t{cx} - reachX - 1 < Width &&
         int64_t{cy} + reachY + 1 >= 0 && int64_t{cy} - reachY - 1 < Height;
}

// Mind the order of the radii: ry comes before rx. One quarter of the outline is computed, and
// plot mirrors it into the other three.
void Bitmap::Ellipse(int32_t cx, int32_t cy, bool filled, int32_t color, int32_t ry, int32_t rx) {
  if (!Reaches(cx, cy, std::max(rx, 0), std::max(ry, 0))) return;
  const auto plot = [&](int64_t px, int64_t py) {
    if (filled) {
      // Several px can give the same row; each later run is wider and covers the earlier one.
      HLine(Clamp32(cx - px), Clamp32(cx + px), Clamp32(cy - py), color);
      HLine(Clamp32(cx - px), Clamp32(cx + px), Clamp32(cy + py), color);
    } else {
      SetPixel(Clamp32(cx + px), Clamp32(cy + py), color);
      SetPixel(Clamp32(cx - px), Clamp32(cy + py), color);
      SetPixel(Clamp32(cx + px), Clamp32(cy - py), color);
      SetPixel(Clamp32(cx - px), Clamp32(cy - py), color);
    }
  };
  if (rx < 1 || ry < 1) {
    if (rx >= 1) {
      // Line leaves out its end point, hence the + 1: cx 10 and rx 3 give a line from 7 to 14 that
      // draws 7 to 13.
      Line(Clamp32(int64_t{cx} - rx), cy, Clamp32(int64_t{cx} + rx + 1), cy, color);
    } else if (ry < 1) {
      SetPixel(cx, cy, color);
    } else {
      Line(cx, Clamp32(int64_t{cy} - ry), cx, Clamp32(int64_t{cy} + ry + 1), color);
    }
    return;
  }
  const double rx2 = static_cast<double>(rx) * rx;
  const double ry2 = static_cast<double>(ry) * ry;
  // First phase: step x while the curve is flat.
  int32_t g = ry;
  int32_t px = 0;
  int32_t py = 0;
  for (;;) {
    // The height of the curve above column px. The division is sound because rx is at least 1
    // here.
    py = RoundHalfEven(std::sqrt((rx2 - static_cast<double>(px) * px) * ry2 / rx2));
    const int32_t d = std::abs(py - g);
    if (d < 2) {
      plot(px, py);
      ++px;
    }
    if (px >= rx || d > 1) {
      // Goes back to g, the row of the column before, so the second phase starts where the first
      // left off. With rx 2 and ry 20, column 1 gives py 17, three rows below 20; py returns to 20
      // and the rows from there down are plotted one by one, closing the gap.
      py += d;
      break;
    }
    g = py;
  }
  // Second phase: step y down to the horizontal axis.
  for (; py >= 0; --py) {
    const double inside = std::max(0.0, (ry2 - static_cast<double>(py) * py) * rx2 / ry2);
    plot(RoundHalfEven(std::sqrt(inside)), py);
  }
}

void Bitmap::Circle(int32_t cx, int32_t cy, int32_t color, int32_t r) {
  if (r <= 0) {
    SetPixel(cx, cy, color);
    return;
  }
  if (!Reaches(cx, cy, r, r)) return;
  const double r2 = static_cast<double>(r) * r;
  // Walks one eighth of the circle and mirrors it by signs and by swapping i and y, until the two
  // meet at the diagonal. Radius 5 gives (0, 5), (1, 5), (2, 5) and (3, 4), then stops because 3 +
  // 1 >= 4.
  for (int32_t i = 0;; ++i) {
    const int32_t y = RoundHalfEven(std::sqrt(std::max(0.0, r2 - static_cast<double>(i) * i)));
    for (const int32_t sx : {-1, 1}) {
      for (const int32_t sy : {-1, 1}) {
        SetPixel(Clamp32(cx + int64_t{sx} * i), Clamp32(cy + int64_t{sy} * y), color);
        if (i != y) SetPixel(Clamp32(cx + int64_t{sx} * y), Clamp32(cy + int64_t{sy} * i), color);
      }
    }
    if (i + 1 >= y) break;
  }
}

void Bitmap::FlipVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t x = x1; x <= x2; ++x) {
    // Runs only to the middle row, since going further would swap the pairs back: for rows 2 to 5,
    // row 2 changes with 5 and row 3 with 4.
    for (int32_t y = y1; y <= (y1 + y2) / 2; ++y) {
      const int32_t mirror = y1 + y2 - y;
      // A pair with either pixel outside the picture is left as it is.
      if (!Contains(x, y) || !Contains(x, mirror)) continue;
      std::swap_ranges(Bits.begin() + Offset(x, y), Bits.begin() + Offset(x, y) + BytesPerPixel,
                       Bits.begin() + Offset(x, mirror));
    }
  }
}

void Bitmap::TextOut(int32_t x, int32_t y, int32_t pointSize, TextStyle style, int32_t background,
                     int32_t textColor, std::string_view text) {
  if (BytesPerPixel < 3) return;
  InstalledCanvas().TextOut(*this, x, y, TextFont{"", pointSize, style}, background, textColor,
                            text);
}

void Bitmap::LoadFromStream(ByteStream& stream) {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytesPerPixel = 0;
  stream.ReadInt32(width);
  stream.ReadInt32(height);
  stream.ReadInt32(bytesPerPixel);
  // Width, height and pixel size are limited just as Init limits them, so the byte count checked
  // here is the one read at the end. The record must therefore hold rows of the rounded width.
  const int32_t keptWidth = RoundedWidth(width);
  const int32_t keptHeight = std::max(height, 0);
  const int64_t bytes = int64_t{keptWidth} * keptHeight * std::clamp(bytesPerPixel, 1, 4);
  std::string why;
  if (!PictureSizeAllowed(keptWidth, keptHeight, why) ||
      int64_t{stream.Position} + bytes > stream.Capacity) {
    // The text in why is dropped; the caller learns of the failure only from the stream's
    // ErrorCode.
    Init(0, 0, bytesPerPixel);
    stream.ErrorCode = kStreamReadDidNotFit;
    return;
  }
  Init(width, height, bytesPerPixel);
  stream.ReadBytes(Bits.data(), SizeBytes);
}

void Bitmap::Assign(const Bitmap& other) {
  // Group is not taken over, so the width is rounded again for this picture's own group. A width
  // that is a multiple of 4 passes unchanged into any group.
  Init(other.Width, other.Height, other.BytesPerPixel);
  const auto count = static_cast<std::size_t>(std::min(SizeBytes, other.SizeBytes));
  std::copy_n(other.Bits.begin(), count, Bits.begin());
}

void Bitmap::CopyPixels(const Bitmap& other) {
  // Does nothing, without a report, unless byte count and pixel size agree. Width and Height are
  // neither compared nor changed.
  if (SizeBytes != other.SizeBytes || BytesPerPixel != other.BytesPerPixel) return;
  Bits = other.Bits;
}

}  // namespace vnr5
