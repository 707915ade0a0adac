// Wave files of the game's sound format: the 44-byte RIFF header of 16-bit stereo PCM at
// 22050 Hz followed by the frames.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "audio/sound_device.h"

namespace vnr5 {

inline constexpr size_t kWaveHeaderSize = 44;

std::array<uint8_t, kWaveHeaderSize> WaveHeader(uint32_t frameCount);

// Writes header and frames to `path`, replacing any old file. On failure returns false with the
// system's description of the input/output error in `error`.
bool WriteWaveFile(const std::string& path, std::span<const StereoFrame> frames,
                   std::string& error);

}  // namespace vnr5
