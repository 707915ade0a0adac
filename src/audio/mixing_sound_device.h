// A sound device whose output is a track in memory instead of a loudspeaker: every buffer played
// is mixed into the track from the position its owner has moved the device to, sounds until its
// frames run out or it is stopped, and so frees its slot as a loudspeaker's buffer would. The
// owner moves the position on as its frames pass and takes the finished part of the track, so
// only the sounds still playing are held.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/sound_device.h"

namespace vnr5 {

struct MixingTrack;

class MixingSoundDevice final : public SoundDevice {
 public:
  MixingSoundDevice();
  ~MixingSoundDevice() override;
  MixingSoundDevice(const MixingSoundDevice&) = delete;
  MixingSoundDevice& operator=(const MixingSoundDevice&) = delete;

  SoundStatus Open() override;
  SoundStatus CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) override;
  void Close() override;

  // The track's frame at which buffers played from now on start; never moves back.
  void MoveTo(int64_t frame);
  // The track from the end of the last part taken up to the position: every sound played so far
  // mixed in, with saturation at +-32767.
  std::vector<StereoFrame> Take();

 private:
  std::shared_ptr<MixingTrack> track_;
};

}  // namespace vnr5
