// The tone synthesiser: a sine that drifts in pitch, with noise by kind, shaped by an attack and
// an exponential decay, and panned by the two channel gains.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/sound_device.h"
#include "audio/tone_player.h"

namespace vnr5 {

// Longer sounds are cut to this many seconds.
inline constexpr double kLongestSound = 3.24;

// Round(22050 x duration) frames, the duration cut to the longest sound; 0 for no duration.
int32_t ToneFrameCount(double duration);

// The frames of one sound. Kinds 1 and 4 (guns) fall in pitch steps with light noise added after
// clipping; kinds 2 (rocket) and 3 (explosion) jitter in pitch with heavy noise before clipping.
// Draws its noise from the game's random generator; saving its seed is the caller's business.
std::vector<StereoFrame> SynthesizeTone(int kind, double frequency, double amplitude,
                                        double duration, const ToneSettings& settings);

}  // namespace vnr5
