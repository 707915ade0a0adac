// The small grey counters at the right edge of the map panel: frames drawn, milliseconds since
// the battle started and sounds playing.
#pragma once

#include <cstdint>

#include "framework/bitmap.h"

namespace vnr5 {

// The frame number and the elapsed milliseconds followed by "ms".
void DrawFrameCounters(Bitmap& map, int32_t frameNumber, int32_t elapsedMs);
// The number of playing sounds followed by " snd".
void DrawSoundCount(Bitmap& map, int32_t playing);

}  // namespace vnr5
