// Area-averaging stretch of plain pixel rows: the core's smooth stretch, so loaded pictures come
// out byte for byte the same with or without a window.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

// Source pixel j spans [j * to, (j + 1) * to) and target pixel i spans [i * from, (i + 1) * from)
// on a common axis of from x to units, so every overlap is a whole number and the weights of one
// target pixel add up to `from`. Target pixel i takes the source pixels from First[i] on, with
// the weights Weights[Start[i]] up to Weights[Start[i + 1]].
struct Spans {
  std::vector<int32_t> First;
  std::vector<std::size_t> Start;
  std::vector<uint32_t> Weights;
};

Spans MakeSpans(int32_t from, int32_t to) {
  Spans spans;
  spans.First.reserve(static_cast<std::size_t>(to));
  spans.Start.reserve(static_cast<std::size_t>(to) + 1);
  for (int32_t i = 0; i < to; ++i) {
    const int64_t start = int64_t{i} * from;
    const int64_t end = start + from;
    spans.First.push_back(static_cast<int32_t>(start / to));
    spans.Start.push_back(spans.Weights.size());
    for (int64_t j = spans.First.back(); j * to < end; ++j) {
      const int64_t overlap = std::min(end, (j + 1) * to) - std::max(start, j * to);
      spans.Weights.push_back(static_cast<uint32_t>(overlap));
    }
  }
  spans.Start.push_back(spans.Weights.size());
  return spans;
}

// (sum + denominator / 2) / denominator for a mean of bytes (sum <= 255 x denominator). Below
// 2^24 source pixels the numerator has 32 bits, and its product with the 64-bit reciprocal
// ceil(2^64 / denominator) holds the exact quotient in its high 64 bits (Lemire, Kaser and
// Kurz, "Faster remainder by direct computation", 2019): a division for every byte would be the
// slowest part of a large stretch. Larger pictures divide.
class RoundedMean {
 public:
  explicit RoundedMean(uint64_t denominator)
      : denominator_(denominator),
        half_(denominator / 2),
        reciprocal_(denominator > 1 && denominator < (uint64_t{1} << 24)
                        ? UINT64_MAX / denominator + 1
                        : 0) {}

  uint8_t operator()(uint64_t sum) const {
    const uint64_t numerator = sum + half_;
    if (reciprocal_ == 0) return static_cast<uint8_t>(numerator / denominator_);
    using Wide = unsigned __int128;
    return static_cast<uint8_t>((Wide{reciprocal_} * numerator) >> 64);
  }

 private:
  uint64_t denominator_;
  uint64_t half_;
  uint64_t reciprocal_;
};

// One target row from the row `down` (source rows already summed down into it): every byte of
// every target pixel summed across its source columns and averaged, up to four bytes of a pixel
// at a time. `pixel` is the byte count of a pixel, a compile-time constant for the usual 4 so the
// byte loops unroll into one sum of four lanes.
template <typename PixelBytes>
void SumAcross(const uint32_t* down, const Spans& columns, PixelBytes pixel,
               const RoundedMean& mean, uint8_t* out) {
  constexpr std::size_t kLanes = 4;
  const std::size_t targetWidth = columns.First.size();
  const uint32_t* weights = columns.Weights.data();
  for (std::size_t x = 0; x < targetWidth; ++x) {
    const uint32_t* row = down + static_cast<std::size_t>(columns.First[x]) * pixel;
    const std::size_t first = columns.Start[x];
    const std::size_t count = columns.Start[x + 1] - first;
    for (std::size_t lane0 = 0; lane0 < pixel; lane0 += kLanes) {
      const std::size_t lanes = std::min<std::size_t>(kLanes, pixel - lane0);
      uint64_t sums[kLanes] = {};
      for (std::size_t c = 0; c < count; ++c) {
        const uint64_t weight = weights[first + c];
        const uint32_t* in = row + c * pixel + lane0;
        for (std::size_t b = 0; b < lanes; ++b) sums[b] += weight * in[b];
      }
      for (std::size_t b = 0; b < lanes; ++b) *out++ = mean(sums[b]);
    }
  }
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
  const Spans columns = MakeSpans(sourceWidth, targetWidth);
  const Spans rows = MakeSpans(sourceHeight, targetHeight);
  const auto sourceRow = static_cast<std::size_t>(sourceWidth) * pixel;
  const RoundedMean mean(uint64_t{static_cast<uint32_t>(sourceWidth)} *
                         static_cast<uint32_t>(sourceHeight));
  // One target row at a time. The weights separate: the source rows it covers are first summed
  // down into one row (at most sourceHeight x 255 per byte; a contiguous loop the compiler
  // vectorises), then that row across into the target's pixels.
  // Every target row covers at least one source row: the first is written into `down`, the
  // others added, so the row needs no clearing.
  std::vector<uint32_t> down(sourceRow);
  for (int32_t y = 0; y < targetHeight; ++y) {
    const auto r = static_cast<std::size_t>(y);
    for (std::size_t w = rows.Start[r]; w < rows.Start[r + 1]; ++w) {
      const uint8_t* in =
          source + (static_cast<std::size_t>(rows.First[r]) + w - rows.Start[r]) * sourceRow;
      const uint32_t rowWeight = rows.Weights[w];
      if (w == rows.Start[r]) {
        for (std::size_t i = 0; i < sourceRow; ++i) down[i] = rowWeight * in[i];
      } else {
        for (std::size_t i = 0; i < sourceRow; ++i) down[i] += rowWeight * in[i];
      }
    }
    uint8_t* out = target + r * targetRow;
    if (pixel == 4) {
      SumAcross(down.data(), columns, std::integral_constant<std::size_t, 4>(), mean, out);
    } else {
      SumAcross(down.data(), columns, pixel, mean, out);
    }
  }
}

}  // namespace vnr5
