// The sound track of a game: every recorded sound mixed into one stereo track at the millisecond
// it started, for writing as a wave file after a won battle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "audio/audio_config.h"
#include "audio/sound_device.h"

namespace vnr5 {

// One played sound as the recording keeps it.
struct RecordedSound {
  std::vector<StereoFrame> Frames;
  // Milliseconds since the game started when it was played.
  int32_t StartMs = 0;
  int32_t Kind = 0;
  bool Mixed = false;
};

// Adds `add` to the first frames of `into`, sample by sample with saturation at +-32767; as many
// frames as both have.
void MixInto(std::span<StereoFrame> into, std::span<const StereoFrame> add);

// Mixes the recording into a track of Round(elapsedMs x 22050 / 1000) frames. Each millisecond
// m from 0 to elapsedMs - 1 takes up to 18 sounds: for j = 1..18 the unmixed sound numbered j or
// higher (1-based) that started by m, the earliest started, of equal starts the highest-numbered;
// it is placed from frame m x 22050 div 1000 on, even when it started earlier. Samples add with
// saturation at +-32767. Mixed sounds drop their frames and are marked. The track ends after the
// last frame any sound reached.
std::vector<StereoFrame> MixSoundTrack(std::vector<RecordedSound>& recording, int32_t elapsedMs);

}  // namespace vnr5
