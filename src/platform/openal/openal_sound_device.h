// The sound device over OpenAL Soft: each game buffer is an OpenAL buffer with its own source.
// With ALSOFT_DRIVERS=null the same code runs on OpenAL's silent output (tests, CI, a machine
// without a sound card).
#pragma once

#include <memory>

#include "audio/sound_device.h"

namespace vnr5 {

class OpenAlSoundDevice final : public SoundDevice {
 public:
  OpenAlSoundDevice();
  ~OpenAlSoundDevice() override;
  OpenAlSoundDevice(const OpenAlSoundDevice&) = delete;
  OpenAlSoundDevice& operator=(const OpenAlSoundDevice&) = delete;

  // Opens the system's default output; kSoundNoDriver when there is none.
  SoundStatus Open() override;
  SoundStatus CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) override;
  void Close() override;
  // Starting with OpenAL Soft's silent output.
  std::string SetUpAdvice() const override;

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};

}  // namespace vnr5
