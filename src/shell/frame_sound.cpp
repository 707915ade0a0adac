// The frame loop's calls into the sound slots and the sound-track writer.
#include "shell/frame_sound.h"

#include "audio/sound_player.h"
#include "shell/map_counters.h"
#include "shell/settings.h"
#include "world/game_state.h"

namespace vnr5 {

void SilenceSounds(Bitmap& map) {
  // Both sound backends stop a buffer at once, so the count drawn after stopping is final.
  StopAllSounds();
  DrawPlayingSoundCount(map);
}

void DrawPlayingSoundCount(Bitmap& map) {
  DrawSoundCount(map, CountPlayingSounds());
}

void WriteWonGameTrack(int32_t elapsedMs) {
  if (Settings.AudioCapture && Game.GameResult == kResultWon) WriteSoundTrack(elapsedMs);
}

}  // namespace vnr5
