// Pre-rendering the flame frames from one burst simulation.
#include "effects/flame_frames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "effects/flame.h"
#include "engine/random.h"

namespace vnr5 {

FlameFrameState FlameCache;

namespace {

// The simulation is fed at the centre for this many steps: the first half of the animation.
constexpr int32_t kFeedSteps = 40;
constexpr int32_t kStepsPerFrame = 2;
// A frame's pixel for each intensity: the palette's colour, fourth byte set.
std::array<std::array<uint8_t, 4>, 256> OpaquePalettePixels() {
  const FlamePalette palette = MakeFlamePalette();
  std::array<std::array<uint8_t, 4>, 256> pixels{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    pixels[i] = {palette[i].Blue, palette[i].Green, palette[i].Red, 0xFF};
  }
  return pixels;
}

// Frees the frames from index `first` on, last first.
void FreeFramesFrom(int32_t first) {
  for (int32_t i = kFlameFrameCapacity - 1; i >= first; --i) {
    std::unique_ptr<Bitmap>& frame = FlameCache.FlameFrames[i];
    if (frame) frame->Done();
    frame.reset();
  }
}

}  // namespace

void BuildFlameFrames(int32_t width, int32_t height, int32_t count) {
  const FlameFrameSource source{Random.Seed, width, height,
                                std::clamp(count, 0, kFlameFrameCapacity)};
  if (FlameCache.Source == source) {
    Random.Seed = FlameCache.SeedAfter;
    return;
  }
  // The frames held up to the new count are made again in place: their memory is already the
  // program's, where 20 MB of fresh memory costs a page fault for every 4 KB.
  FlameCache.Source.reset();
  FreeFramesFrom(source.Count);
  FlameField flame;
  flame.Init(width, height, kFlameBurst);
  FlameCache.FlameFrameCount = source.Count;
  flame.Feed = kFeedSteps;
  for (int32_t i = 0; i < FlameCache.FlameFrameCount; ++i) {
    for (int32_t s = 0; s < kStepsPerFrame; ++s) flame.Step();
    std::unique_ptr<Bitmap>& frame = FlameCache.FlameFrames[i];
    if (!frame) frame = std::make_unique<Bitmap>(BitmapGroup::Shell);
    frame->Init(width, height, 1);
    if (frame->SizeBytes == flame.Intensity.SizeBytes) frame->Bits = flame.Intensity.Bits;
  }
  flame.Done();
  FlameCache.Source = source;
  FlameCache.SeedAfter = Random.Seed;
}

void FreeFlameFrames() {
  FreeFramesFrom(0);
  FlameCache.FlameFrameCount = 0;
  FlameCache.Source.reset();
}

const Bitmap* FlameFrame(int32_t f) {
  if (f < 1 || f > kFlameFrameCapacity) return nullptr;
  return FlameCache.FlameFrames[f - 1].get();
}

bool PaintFlameFrame(int32_t f, Bitmap& target) {
  const Bitmap* frame = FlameFrame(f);
  if (!frame || frame->BytesPerPixel != 1 || target.BytesPerPixel != 4) return false;
  static const std::array<std::array<uint8_t, 4>, 256> pixels = OpaquePalettePixels();
  const int32_t width = std::min(frame->Width, target.Width);
  const int32_t height = std::min(frame->Height, target.Height);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* from = frame->Bits.data() + frame->Offset(0, y);
    uint8_t* to = target.Bits.data() + target.Offset(0, y);
    for (int32_t x = 0; x < width; ++x) std::memcpy(to + 4 * x, pixels[from[x]].data(), 4);
  }
  return true;
}

Bitmap FlameFramePicture(int32_t f) {
  Bitmap picture(BitmapGroup::Shell);
  const Bitmap* frame = FlameFrame(f);
  if (!frame) return picture;
  picture.Init(frame->Width, frame->Height, 4);
  if (!PaintFlameFrame(f, picture)) picture.Done();
  return picture;
}

}  // namespace vnr5
