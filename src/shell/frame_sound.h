// The frame loop's sound duties: silence while no game runs, the count of playing sounds on the
// map panel, and the sound track of a won game when its end countdown runs out.
#pragma once

#include <cstdint>

#include "framework/bitmap.h"

namespace vnr5 {

// Stops every sound and shows the count (0 once they have stopped) on the map panel.
void SilenceSounds(Bitmap& map);
// The number of playing sounds followed by " snd" on the map panel.
void DrawPlayingSoundCount(Bitmap& map);
// With the sound-track capture on and the game won, writes "m/snd.wav" from the sounds played in
// the first `elapsedMs` milliseconds of the game.
void WriteWonGameTrack(int32_t elapsedMs);

}  // namespace vnr5
