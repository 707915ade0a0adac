// The explosion animation every fire billboard plays: frames of the fire simulation run once when
// a game is prepared. A frame is kept as the simulation's 8-bit intensity field, a quarter of its
// picture's memory; the fire palette turns it into an opaque 4-byte picture, black where there is
// no fire, when it is painted.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "effects/effects_config.h"
#include "framework/bitmap.h"

namespace vnr5 {

// The size and length the game prepares: 352 x 352 pixels, 40 frames of two steps each.
constexpr int32_t kFlameFrameSize = 352;
constexpr int32_t kFlameFramesPerGame = 40;

// The picture size a fire shows the frames at; frames of another size are stretched to it.
struct FlameSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// What a set of frames was built from: the frames depend on nothing else.
struct FlameFrameSource {
  uint32_t Seed = 0;  // the generator's seed when the building began
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Count = 0;  // kept to the capacity
  bool operator==(const FlameFrameSource&) const = default;
};

struct FlameFrameState {
  // Frame f (1-based) is FlameFrames[f - 1], one byte per pixel; a frame beyond the count is null.
  std::array<std::unique_ptr<Bitmap>, kFlameFrameCapacity> FlameFrames;
  int32_t FlameFrameCount = 0;
  // The source of the frames held, and the generator's seed their building left behind.
  std::optional<FlameFrameSource> Source;
  uint32_t SeedAfter = 0;
};
extern FlameFrameState FlameCache;

// Runs a burst fed for its first 40 steps, two steps per frame, into the frames (those held
// beyond the count are freed). A count beyond the capacity builds as many frames as fit. When the
// frames held were built from the same seed, size and count (a numbered game prepared again), they
// are kept and the generator only jumps to the seed that building them again would leave: the same
// frames and the same later draws without 80 steps of the burst.
void BuildFlameFrames(int32_t width, int32_t height, int32_t count);
// Frees the frames, last first, and sets the count to 0 with no source: the state a run starts
// with.
void FreeFlameFrames();
// Frame f's (1-based) intensity field, or null when f is outside the frames or that frame is not
// built.
const Bitmap* FlameFrame(int32_t f);
// Paints frame f's colours into the top-left corner of a 4-byte picture, cut off at its edges.
// False, with nothing painted, when there is no frame f or the picture is not 4-byte.
bool PaintFlameFrame(int32_t f, Bitmap& target);
// Frame f as a picture of its own size (of the shell's group); empty when there is no frame f.
Bitmap FlameFramePicture(int32_t f);

}  // namespace vnr5
