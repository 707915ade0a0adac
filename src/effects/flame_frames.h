// The explosion animation every fire billboard plays: frames of the fire simulation rendered once
// when a game is prepared, as 4-byte pictures of the shell, black where there is no fire.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/bmfast.h"

namespace vnr5 {

constexpr int32_t kFlameFrameCapacity = 40;
// The size and length the game prepares: 352 x 352 pixels, 40 frames of two steps each.
constexpr int32_t kFlameFrameSize = 352;
constexpr int32_t kFlameFramesPerGame = 40;

struct FlameFrameState {
  // Frame f (1-based) is FlameFrames[f - 1]; a frame not built yet is null.
  std::array<std::unique_ptr<BMFast>, kFlameFrameCapacity> FlameFrames;
  int32_t FlameFrameCount = 0;
};
extern FlameFrameState FlameCache;

// Frees the previous frames, then runs a burst fed for its first 40 steps, two steps per frame.
// A count beyond the capacity builds as many frames as fit.
void BuildFlameFrames(int32_t width, int32_t height, int32_t count);
// Frees the frames, last first, and sets the count to 0: the state a run starts with.
void FreeFlameFrames();
// Frame f (1-based), or null when f is outside the frames or that frame is not built.
const BMFast* FlameFrame(int32_t f);

}  // namespace vnr5
