// Pre-rendering the flame frames from one burst simulation.
#include "effects/flame_frames.h"

#include <algorithm>

#include "effects/flame.h"
#include "engine/random.h"

namespace vnr5 {

FlameFrameState FlameCache;

namespace {

// The simulation is fed at the centre for this many steps: the first half of the animation.
constexpr int32_t kFeedSteps = 40;
constexpr int32_t kStepsPerFrame = 2;
// Opaque black: the fourth byte set, colour 0.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// A bitwise OR block copy of `source` onto `target` of the same size and pixel layout.
void PaintOver(BMFast& target, const BMFast& source) {
  if (target.SizeBytes != source.SizeBytes || target.BytesPerPixel != source.BytesPerPixel) return;
  std::transform(target.Bits.begin(), target.Bits.end(), source.Bits.begin(), target.Bits.begin(),
                 [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a | b); });
}

// Frees the frames from index `first` on, last first.
void FreeFramesFrom(int32_t first) {
  for (int32_t i = kFlameFrameCapacity - 1; i >= first; --i) {
    std::unique_ptr<BMFast>& frame = FlameCache.FlameFrames[i];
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
  FLClass flame;
  flame.Init(width, height, kFlameBurst);
  FlameCache.FlameFrameCount = source.Count;
  flame.Feed = kFeedSteps;
  for (int32_t i = 0; i < FlameCache.FlameFrameCount; ++i) {
    for (int32_t s = 0; s < kStepsPerFrame; ++s) flame.Step();
    std::unique_ptr<BMFast>& frame = FlameCache.FlameFrames[i];
    if (!frame) frame = std::make_unique<BMFast>(BMFastGroup::Shell);
    frame->Init(width, height, 4);
    frame->FillRect32(0, 0, frame->Width - 1, frame->Height - 1,
                      static_cast<int32_t>(kOpaqueBlack));
    PaintOver(*frame, flame.Output);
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

const BMFast* FlameFrame(int32_t f) {
  if (f < 1 || f > kFlameFrameCapacity) return nullptr;
  return FlameCache.FlameFrames[f - 1].get();
}

}  // namespace vnr5
