// The V capture's shrink of the whole window into the capture picture, at the start size (the
// window's frame taken as large as its client area).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "framework/bitmap.h"
#include "framework/picture_codecs.h"
#include "shell/shell_config.h"
#include "shell/view_layout.h"

namespace vnr5::bench {
namespace {

void BM_CaptureShrink(benchmark::State& state) {
  Bitmap window(BitmapGroup::Shell);
  window.Init(kStartClientWidth, kStartClientHeight, 4);
  // Bytes that differ from pixel to pixel and row to row, so no sum is trivially the same.
  for (std::size_t i = 0; i < window.Bits.size(); ++i) {
    window.Bits[i] = static_cast<uint8_t>(i * 7 + i / 4093);
  }
  CreateCaptureBitmap(kStartClientWidth, kStartClientHeight);
  Bitmap& capture = Layout.CaptureBitmap;
  for (auto _ : state) {
    StretchPixels(window.Bits.data(), window.Width, window.Height, capture.Bits.data(),
                  capture.Width, capture.Height, 4);
    benchmark::DoNotOptimize(capture.Bits.data());
  }
}
BENCHMARK(BM_CaptureShrink)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vnr5::bench
