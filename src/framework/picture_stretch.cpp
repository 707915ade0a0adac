// Area-averaging stretch of plain pixel rows: the core's smooth stretch, so loaded pictures come
// out byte for byte the same with or without a window.
#include <algorithm>
#include <vector>

#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

// Source pixel j spans [j * to, (j + 1) * to) and target pixel i spans [i * from, (i + 1) * from)
// on a common axis of from x to units, so every overlap is a whole number and the weights of one
// target pixel add up to `from`.
struct Span {
  int32_t First = 0;
  std::vector<uint32_t> Weights;
};

std::vector<Span> Spans(int32_t from, int32_t to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  for (int32_t i = 0; i < to; ++i) {
    const int64_t start = int64_t{i} * from;
    const int64_t end = start + from;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.First = static_cast<int32_t>(start / to);
    for (int64_t j = span.First; j * to < end; ++j) {
      const int64_t overlap = std::min(end, (j + 1) * to) - std::max(start, j * to);
      span.Weights.push_back(static_cast<uint32_t>(overlap));
    }
  }
  return spans;
}

// (sum + denominator / 2) / denominator for a mean of bytes (sum <= 255 x denominator), through a
// floating-point quotient (`reciprocal` = 1 / denominator) set right by whole numbers: a 64-bit
// division for every byte would be the slowest part of a large stretch.
uint8_t RoundedQuotient(uint64_t sum, uint64_t denominator, double reciprocal) {
  const uint64_t numerator = sum + denominator / 2;
  auto quotient = static_cast<uint64_t>(static_cast<double>(numerator) * reciprocal);
  if (quotient * denominator > numerator) --quotient;
  if ((quotient + 1) * denominator <= numerator) ++quotient;
  return static_cast<uint8_t>(quotient);
}

}  // namespace

void StretchPixels(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                   uint8_t* target, int32_t targetWidth, int32_t targetHeight,
                   int32_t bytesPerPixel) {
  if (targetWidth <= 0 || targetHeight <= 0 || bytesPerPixel <= 0) return;
  const auto pixel = static_cast<std::size_t>(bytesPerPixel);
  const auto targetRow = static_cast<std::size_t>(targetWidth) * pixel;
  if (sourceWidth <= 0 || sourceHeight <= 0) {
    std::fill_n(target, targetRow * static_cast<std::size_t>(targetHeight), uint8_t{0});
    return;
  }
  const std::vector<Span> columns = Spans(sourceWidth, targetWidth);
  const std::vector<Span> rows = Spans(sourceHeight, targetHeight);
  const auto sourceRow = static_cast<std::size_t>(sourceWidth) * pixel;
  const uint64_t denominator =
      uint64_t{static_cast<uint32_t>(sourceWidth)} * static_cast<uint32_t>(sourceHeight);
  // One target row at a time. The weights separate: the source rows it covers are first summed
  // down into one row (at most sourceHeight x 255 per byte; a contiguous loop the compiler
  // vectorises), then that row across into the target's pixels.
  const double reciprocal = 1.0 / static_cast<double>(denominator);
  std::vector<uint32_t> down(sourceRow);
  for (int32_t y = 0; y < targetHeight; ++y) {
    std::fill(down.begin(), down.end(), uint32_t{0});
    const Span& rowSpan = rows[static_cast<std::size_t>(y)];
    for (std::size_t r = 0; r < rowSpan.Weights.size(); ++r) {
      const uint8_t* in = source + (rowSpan.First + r) * sourceRow;
      const uint32_t rowWeight = rowSpan.Weights[r];
      for (std::size_t i = 0; i < sourceRow; ++i) down[i] += rowWeight * in[i];
    }
    uint8_t* out = target + static_cast<std::size_t>(y) * targetRow;
    for (int32_t x = 0; x < targetWidth; ++x) {
      const Span& columnSpan = columns[static_cast<std::size_t>(x)];
      for (std::size_t b = 0; b < pixel; ++b) {
        const uint32_t* column = down.data() + columnSpan.First * pixel + b;
        uint64_t sum = 0;
        for (std::size_t c = 0; c < columnSpan.Weights.size(); ++c) {
          sum += uint64_t{columnSpan.Weights[c]} * column[c * pixel];
        }
        *out++ = RoundedQuotient(sum, denominator, reciprocal);
      }
    }
  }
}

}  // namespace vnr5
