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
  // One target row at a time: the weighted sums of every byte over the rows it covers.
  std::vector<uint64_t> sums(targetRow);
  for (int32_t y = 0; y < targetHeight; ++y) {
    std::fill(sums.begin(), sums.end(), uint64_t{0});
    const Span& rowSpan = rows[static_cast<std::size_t>(y)];
    for (std::size_t r = 0; r < rowSpan.Weights.size(); ++r) {
      const uint8_t* in = source + (rowSpan.First + r) * sourceRow;
      const uint64_t rowWeight = rowSpan.Weights[r];
      for (int32_t x = 0; x < targetWidth; ++x) {
        const Span& columnSpan = columns[static_cast<std::size_t>(x)];
        uint64_t* sum = sums.data() + static_cast<std::size_t>(x) * pixel;
        for (std::size_t c = 0; c < columnSpan.Weights.size(); ++c) {
          const uint8_t* p = in + (columnSpan.First + c) * pixel;
          const uint64_t weight = rowWeight * columnSpan.Weights[c];
          for (std::size_t b = 0; b < pixel; ++b) sum[b] += weight * p[b];
        }
      }
    }
    uint8_t* out = target + static_cast<std::size_t>(y) * targetRow;
    for (std::size_t i = 0; i < targetRow; ++i) {
      out[i] = static_cast<uint8_t>((sums[i] + denominator / 2) / denominator);
    }
  }
}

}  // namespace vnr5
