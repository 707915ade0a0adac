// A sound device without an output for tests: it writes down what the game asks of it, keeps
// every buffer playing until told that the sounds have ended, and can be made to refuse a call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/sound_device.h"

namespace vnr5 {

// Shared by the device and its buffers, so it outlives whichever goes first.
struct SoundDeviceLog {
  bool IsOpen = false;
  int32_t BuffersCreated = 0;
  int32_t BuffersReleased = 0;
  // The frames of every buffer at the moment it was played, in order.
  std::vector<std::vector<StereoFrame>> Played;
  // Calls of these kinds fail with the status given, kSoundOk lets them succeed.
  SoundStatus OpenFails = kSoundOk;
  SoundStatus CreateFails = kSoundOk;
  SoundStatus LockFails = kSoundOk;
  // Raised by FinishPlaying: buffers played before it have ended.
  int32_t Ending = 0;
  // What SetUpAdvice gives.
  std::string Advice;
};

class RecordingSoundDevice final : public SoundDevice {
 public:
  SoundStatus Open() override;
  SoundStatus CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) override;
  void Close() override;
  std::string SetUpAdvice() const override { return Log->Advice; }
  // Every sound playing now plays to its end.
  void FinishPlaying() { ++Log->Ending; }

  std::shared_ptr<SoundDeviceLog> Log = std::make_shared<SoundDeviceLog>();
};

}  // namespace vnr5
