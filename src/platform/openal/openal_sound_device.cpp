// OpenAL Soft behind the game's sound buffers: the device and context opened once, a buffer and a
// source per game buffer, the frames uploaded at Unlock.
#include "platform/openal/openal_sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <vector>

namespace vnr5 {

// Opens the default OpenAL output and serves the game's sound buffers from it. Open must succeed
// before CreateBuffer, which makes one OpenAL buffer and source and hands both to an
// OpenAlSoundBuffer. The game writes frames into the memory Lock exposes, and Unlock uploads them
// for Play. Calls that report a status first empty OpenAL's error slot where an old error could
// linger, then translate what LastError finds.
static_assert(sizeof(StereoFrame) == kSoundBytesPerFrame, "frames go to OpenAL as they are");

namespace {

// The game's status for the last OpenAL error.
SoundStatus LastError() {
  // Reading the error also clears it, so a second call reports only what happened since.
  switch (alGetError()) {
    case AL_NO_ERROR:
      return kSoundOk;
    case AL_OUT_OF_MEMORY:
      return kSoundOutOfMemory;
    case AL_INVALID_NAME:
    case AL_INVALID_ENUM:
    case AL_INVALID_VALUE:
      return kSoundInvalidParameter;
    case AL_INVALID_OPERATION:
      return kSoundInvalidCall;
    default:
      return kSoundGenericFailure;
  }
}

class OpenAlSoundBuffer final : public SoundBuffer {
 public:
  OpenAlSoundBuffer(ALuint buffer, ALuint source, int32_t frames)
      : buffer_(buffer), source_(source), frames_(static_cast<size_t>(frames)) {}
  ~OpenAlSoundBuffer() override {
    // The source goes first: OpenAL refuses to delete a buffer that is still attached to a source.
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
  }
  OpenAlSoundBuffer(const OpenAlSoundBuffer&) = delete;
  OpenAlSoundBuffer& operator=(const OpenAlSoundBuffer&) = delete;

  SoundStatus Lock(std::span<StereoFrame>& frames) override {
    // The span views the object's own copy, which is never resized; writes to it are not heard
    // until Unlock uploads them.
    frames = frames_;
    return kSoundOk;
  }
  SoundStatus Unlock() override {
    alGetError();
    // A buffer attached to a source cannot take new data.
    alSourceStop(source_);
    // Buffer 0 detaches the current one, and the upload below needs that; the size passed there is
    // in bytes, not frames.
    alSourcei(source_, AL_BUFFER, 0);
    alBufferData(buffer_, AL_FORMAT_STEREO16, frames_.data(),
                 static_cast<ALsizei>(frames_.size() * sizeof(StereoFrame)), kSoundFrameRate);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    return LastError();
  }
  SoundStatus Play() override {
    alGetError();
    // On a source that is already playing, this starts again from the beginning.
    alSourcePlay(source_);
    return LastError();
  }
  bool IsPlaying() override {
    // Stays at stopped if the query fails; a paused or never started source also counts as not
    // playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  SoundStatus Stop() override {
    alGetError();
    alSourceStop(source_);
    return LastError();
  }

 private:
  ALuint buffer_;
  ALuint source_;
  std::vector<StereoFrame> frames_;
};

}  // namespace

// Exists only while the device is open, so a null output_ means closed.
struct OpenAlSoundDevice::Output {
  ALCdevice* Device = nullptr;
  ALCcontext* Context = nullptr;
  // Left and right go to their speakers unchanged, without any virtual-speaker processing.
  bool DirectChannels = false;
};

// Defined here because the unique_ptr member needs the complete Output type.
OpenAlSoundDevice::OpenAlSoundDevice() = default;

OpenAlSoundDevice::~OpenAlSoundDevice() {
  Close();
}

SoundStatus OpenAlSoundDevice::Open() {
  if (output_) return kSoundOk;
  auto output = std::make_unique<Output>();
  output->Device = alcOpenDevice(nullptr);
  if (!output->Device) return kSoundNoDriver;
  output->Context = alcCreateContext(output->Device, nullptr);
  if (!output->Context || !alcMakeContextCurrent(output->Context)) {
    if (output->Context) alcDestroyContext(output->Context);
    alcCloseDevice(output->Device);
    return kSoundGenericFailure;
  }
  // Asked only now because the query needs a current context.
  output->DirectChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
  output_ = std::move(output);
  return kSoundOk;
}

std::string OpenAlSoundDevice::SetUpAdvice() const {
  return "No sound output could be opened. For sound, start a sound server (PipeWire or "
         "PulseAudio) or give the user access to an ALSA device, then start the game again. To "
         "play silent without this message, start it with ALSOFT_DRIVERS=null in its environment, "
         "for example: ALSOFT_DRIVERS=null scripts/play";
}

SoundStatus OpenAlSoundDevice::CreateBuffer(int32_t frames, std::unique_ptr<SoundBuffer>& buffer) {
  if (!output_) return kSoundInvalidCall;
  if (frames < 1) return kSoundInvalidParameter;
  alGetError();
  ALuint name = 0;
  alGenBuffers(1, &name);
  if (const SoundStatus status = LastError(); status != kSoundOk) return status;
  ALuint source = 0;
  alGenSources(1, &source);
  if (const SoundStatus status = LastError(); status != kSoundOk) {
    alDeleteBuffers(1, &name);
    return status;
  }
  if (output_->DirectChannels) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // Drops any error from the optional setting above, so it cannot fail the creation.
  alGetError();
  buffer = std::make_unique<OpenAlSoundBuffer>(name, source, frames);
  return kSoundOk;
}

void OpenAlSoundDevice::Close() {
  if (!output_) return;
  // The context must stop being current before it is destroyed, and the device closes last.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output_->Context);
  alcCloseDevice(output_->Device);
  output_.reset();
}

}  // namespace vnr5
