// The recording sound device and its buffers.
#include "audio/recording_sound_device.h"

#include <utility>

namespace vnr5 {

namespace {

// Hands out buffers that make no sound and write each play into a log shared with the device,
// which a test reads and steers. A failure status set in the log makes the matching call return it
// before anything else happens. A buffer counts as playing from Play until Stop, or until the
// log's Ending moves past the number noted at Play.
class RecordingSoundBuffer final : public SoundBuffer {
 public:
  RecordingSoundBuffer(std::shared_ptr<SoundDeviceLog> log, int32_t frames)
      : log_(std::move(log)), frames_(static_cast<size_t>(frames)) {}
  ~RecordingSoundBuffer() override { ++log_->BuffersReleased; }

  SoundStatus Lock(std::span<StereoFrame>& frames) override {
    if (log_->LockFails != kSoundOk) return log_->LockFails;
    frames = frames_;
    return kSoundOk;
  }
  SoundStatus Unlock() override { return kSoundOk; }
  SoundStatus Play() override {
    log_->Played.push_back(frames_);
    playing_ = true;
    // Noting the number lets one increment end all earlier plays: a buffer played at 2 stops
    // counting once Ending is 3, while one played afterwards notes 3 and goes on.
    ending_ = log_->Ending;
    return kSoundOk;
  }
  bool IsPlaying() override { return playing_ && ending_ == log_->Ending; }
  SoundStatus Stop() override {
    playing_ = false;
    return kSoundOk;
  }

 private:
  std::shared_ptr<SoundDeviceLog> log_;
  std::vector<StereoFrame> frames_;
  bool playing_ = false;
  int32_t ending_ = 0;
};

}  // namespace

SoundStatus RecordingSoundDevice::Open() {
  if (Log->OpenFails != kSoundOk) return Log->OpenFails;
  Log->IsOpen = true;
  return kSoundOk;
}

SoundStatus RecordingSoundDevice::CreateBuffer(int32_t frames,
                                               std::unique_ptr<SoundBuffer>& buffer) {
  // A failure asked for wins over the open and length checks; no refused call touches `buffer` or
  // the count of created ones.
  if (Log->CreateFails != kSoundOk) return Log->CreateFails;
  if (!Log->IsOpen) return kSoundInvalidCall;
  if (frames < 1) return kSoundInvalidParameter;
  buffer = std::make_unique<RecordingSoundBuffer>(Log, frames);
  ++Log->BuffersCreated;
  return kSoundOk;
}

void RecordingSoundDevice::Close() {
  Log->IsOpen = false;
}

}  // namespace vnr5
