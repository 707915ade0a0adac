// The sound device interface: static buffers of the game's one output format, filled whole, played
// once from the start, asked whether they still play. The OpenAL backend lives outside the core;
// the recording device beside it serves tests. No backend type appears here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vnr5 {

// Every sound is stereo, 16-bit signed samples, 22050 frames per second, left sample first.
inline constexpr int32_t kSoundFrameRate = 22050;
inline constexpr int32_t kSoundBytesPerFrame = 4;

struct StereoFrame {
  int16_t Left = 0;
  int16_t Right = 0;
  bool operator==(const StereoFrame&) const = default;
};

// Status of a device call: 0 for success, otherwise one of the codes the error texts know.
using SoundStatus = uint32_t;
inline constexpr SoundStatus kSoundOk = 0;
inline constexpr SoundStatus kSoundInvalidCall = 0x88780032;
inline constexpr SoundStatus kSoundBadFormat = 0x88780064;
inline constexpr SoundStatus kSoundNoDriver = 0x88780078;
inline constexpr SoundStatus kSoundGenericFailure = 0x80004005;
inline constexpr SoundStatus kSoundInvalidParameter = 0x80070057;
inline constexpr SoundStatus kSoundOutOfMemory = 0x8007000E;

// One static buffer. Destroying it releases it (a playing buffer stops first).
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  // The whole buffer for writing, as frames; the device takes them at Unlock.
  virtual SoundStatus Lock(std::span<StereoFrame>& frames) = 0;
  virtual SoundStatus Unlock() = 0;
  // Plays once from the first frame, no looping.
  virtual SoundStatus Play() = 0;
  virtual bool IsPlaying() = 0;
  virtual SoundStatus Stop() = 0;
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens the default output in the game's format.
  virtual SoundStatus Open() = 0;
  // A silent buffer of `frames` frames (at least 1), or a failure status and no buffer.
  virtual SoundStatus CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) = 0;
  // Closes the output; every buffer must have been released before.
  virtual void Close() = 0;
  // What a player can do when the output cannot be set up, shown under the error; empty when
  // the device knows of nothing.
  virtual std::string SetUpAdvice() const { return {}; }
};

}  // namespace vnr5
