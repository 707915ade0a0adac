// The mixing sound device and its buffers.
#include "audio/mixing_sound_device.h"

#include <algorithm>
#include <utility>

#include "audio/sound_track.h"

namespace vnr5 {

// One play of a buffer: its frames from Start, heard up to End (exclusive) unless stopped before.
struct PlayedSound {
  // A copy taken at Play, so writing to the buffer again or destroying it does not change what is
  // still to be mixed.
  std::vector<StereoFrame> Frames;
  int64_t Start = 0;
  int64_t End = 0;
};

// Shared by the device and its buffers, so a buffer may outlive the device. Position and Taken
// count frames of the track, and Taken never passes Position.
struct MixingTrack {
  bool IsOpen = false;
  int64_t Position = 0;
  int64_t Taken = 0;
  std::vector<std::shared_ptr<PlayedSound>> Playing;
};

namespace {

class MixingSoundBuffer final : public SoundBuffer {
 public:
  MixingSoundBuffer(std::shared_ptr<MixingTrack> track, int32_t frames)
      : track_(std::move(track)), frames_(static_cast<size_t>(frames)) {}
  ~MixingSoundBuffer() override { Stop(); }

  SoundStatus Lock(std::span<StereoFrame>& frames) override {
    frames = frames_;
    return kSoundOk;
  }
  SoundStatus Unlock() override { return kSoundOk; }
  SoundStatus Play() override {
    // Playing again cuts the earlier play off at the current position, so one buffer is never
    // heard twice at once.
    Stop();
    const int64_t start = track_->Position;
    played_ = std::make_shared<PlayedSound>(
        PlayedSound{frames_, start, start + static_cast<int64_t>(frames_.size())});
    track_->Playing.push_back(played_);
    return kSoundOk;
  }
  bool IsPlaying() override { return played_ && track_->Position < played_->End; }
  SoundStatus Stop() override {
    // The minimum keeps a late Stop from lengthening a sound: one played from 100 to 150 ends at
    // 120 when stopped there, but still at 150 when stopped at 200. The track keeps its entry, so
    // Take still mixes the part heard.
    if (played_) played_->End = std::min(played_->End, track_->Position);
    played_.reset();
    return kSoundOk;
  }

 private:
  std::shared_ptr<MixingTrack> track_;
  std::vector<StereoFrame> frames_;
  std::shared_ptr<PlayedSound> played_;
};

}  // namespace

MixingSoundDevice::MixingSoundDevice() : track_(std::make_shared<MixingTrack>()) {}

MixingSoundDevice::~MixingSoundDevice() = default;

SoundStatus MixingSoundDevice::Open() {
  track_->IsOpen = true;
  return kSoundOk;
}

SoundStatus MixingSoundDevice::CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) {
  if (!track_->IsOpen) return kSoundInvalidCall;
  if (frames < 1) return kSoundInvalidParameter;
  buffer = std::make_unique<MixingSoundBuffer>(track_, frames);
  return kSoundOk;
}

void MixingSoundDevice::Close() {
  track_->IsOpen = false;
}

void MixingSoundDevice::MoveTo(int64_t frame) {
  // Refusing to go back also keeps Position at or above Taken, which the length computed in Take
  // relies on.
  track_->Position = std::max(track_->Position, frame);
}

std::vector<StereoFrame> MixingSoundDevice::Take() {
  MixingTrack& t = *track_;
  std::vector<StereoFrame> part(static_cast<size_t>(t.Position - t.Taken));
  for (const auto& sound : t.Playing) {
    // The overlap of the sound with the part being taken. With Taken 100, Position 200 and a sound
    // from 150 to 260, its first 50 frames land at index 50 of the part; a next part up to 300
    // takes the other 60 from the sound's frame 50 on.
    const int64_t from = std::max(sound->Start, t.Taken);
    const int64_t to = std::min(sound->End, t.Position);
    if (from >= to) continue;
    MixInto(std::span(part).subspan(static_cast<size_t>(from - t.Taken)),
            std::span<const StereoFrame>(sound->Frames)
                .subspan(static_cast<size_t>(from - sound->Start), static_cast<size_t>(to - from)));
  }
  std::erase_if(t.Playing, [&t](const auto& sound) { return sound->End <= t.Position; });
  t.Taken = t.Position;
  return part;
}

}  // namespace vnr5
