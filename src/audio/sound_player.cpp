// The sound slots, kind caches and recording behind the tone player.
#include "audio/sound_player.h"

#include <algorithm>
#include <string>

#include "audio/sound_errors.h"
#include "audio/tone_synth.h"
#include "audio/wave_file.h"
#include "engine/random.h"
#include "framework/game_folders.h"
#include "framework/message_box.h"

namespace vnr5 {

// Plays synthesised tones through a fixed set of buffer slots and records them for a sound track.
// All state sits in this one global, and SetUpSound or SetUpSilentSound has to run before
// PlayTone, which otherwise returns kSoundInvalidCall. A tone takes a free slot, gets its kind's
// frames, cached or new, fitted to its length, is recorded and then played; in silent mode it is
// only recorded. ShutdownSound ends either mode but leaves caches and recording in place.
SoundState Sound;

namespace {

class SlotTonePlayer final : public TonePlayer {
 public:
  SoundStatus PlayTone(int kind, double frequency, double amplitude, double duration,
                       const ToneSettings& settings) override {
    // The qualified name reaches the free function; a plain PlayTone would call this method again
    // without end.
    return vnr5::PlayTone(kind, frequency, amplitude, duration, settings);
  }
};

SlotTonePlayer slotPlayer;

// Sounds never change the game's random sequence: whatever synthesis draws, the seed goes back.
class SeedKeeper {
 public:
  SeedKeeper() : seed_(Random.Seed) {}
  ~SeedKeeper() { Random.Seed = seed_; }
  SeedKeeper(const SeedKeeper&) = delete;
  SeedKeeper& operator=(const SeedKeeper&) = delete;

 private:
  uint32_t seed_;
};

void ReleaseBuffers() {
  Sound.Spare.reset();
  for (auto& slot : Sound.Slots) slot.reset();
}

void ShowSoundError(SoundStatus status) {
  ShowMessage(SoundErrorText(status));
}

// The lowest slot that is empty or whose sound has ended.
std::unique_ptr<SoundBuffer>* FreeSlot() {
  for (auto& slot : Sound.Slots) {
    // A sound that has ended keeps its buffer in the slot until a later tone takes the slot over.
    if (!slot || !slot->IsPlaying()) return &slot;
  }
  return nullptr;
}

// The kind's frames for this tone: the cached ones when the kind keeps them, else a new synthesis
// that becomes the cache.
const std::vector<StereoFrame>& KindFrames(int kind, double frequency, double amplitude,
                                           double duration, const ToneSettings& settings) {
  KindCache& cache = Sound.Caches[static_cast<size_t>(kind - 1)];
  // A kind that does not regenerate keeps its first frames whatever pitch, amplitude or gains
  // later tones ask for, until ResetSoundCaches. Frames left empty by a synthesis are made again
  // next time.
  if (cache.Frames.empty() || cache.Regenerate) {
    cache.Frames = SynthesizeTone(kind, frequency, amplitude, duration, settings);
  }
  return cache.Frames;
}

void Record(std::vector<StereoFrame> played, int kind) {
  // Once the recording is full, later tones still play but are left out of the track.
  if (Sound.Recording.size() >= kRecordedSoundsMax) return;
  const int32_t start = Sound.ElapsedMs ? Sound.ElapsedMs() : 0;
  Sound.Recording.push_back({std::move(played), start, kind, false});
}

// The kind's frames cut or padded to the tone's own length.
std::vector<StereoFrame> ToneFrames(int kind, double frequency, double amplitude, double duration,
                                    const ToneSettings& settings, int32_t n) {
  // A cached gun sound may come from a tone of another length: it fills what fits.
  const std::vector<StereoFrame>& source =
      KindFrames(kind, frequency, amplitude, duration, settings);
  // The frames start as silence: 1000 cached frames in a tone of 1500 leave the last 500 silent,
  // and in a tone of 600 only the first 600 are used.
  std::vector<StereoFrame> played(static_cast<size_t>(n));
  std::copy_n(source.begin(), std::min(source.size(), played.size()), played.begin());
  return played;
}

}  // namespace

std::array<KindCache, kSoundKinds> EmptyCaches() {
  // Kinds 2 and 3 are synthesised anew for each tone; kinds 1 and 4 are made once and then reused.
  return {{{{}, false}, {{}, true}, {{}, true}, {{}, false}}};
}

void ResetSound() {
  Sound = SoundState();
  InstallTonePlayer(nullptr);
}

SoundStatus SetUpSound(SoundDevice& device, std::function<int32_t()> elapsedMs) {
  SoundStatus status = device.Open();
  if (status != kSoundOk) return status;
  // Asking for a buffer of the longest sound here shows at set-up whether the device can make one.
  // The device, the clock and the player are stored only after it succeeds.
  status = device.CreateBuffer(ToneFrameCount(kLongestSound), Sound.Spare);
  if (status != kSoundOk) {
    ShowSoundError(status);
    device.Close();
    return status;
  }
  Sound.Device = &device;
  Sound.ElapsedMs = std::move(elapsedMs);
  InstallTonePlayer(&slotPlayer);
  return kSoundOk;
}

void SetUpSilentSound(std::function<int32_t()> elapsedMs) {
  Sound.Silent = true;
  Sound.ElapsedMs = std::move(elapsedMs);
  InstallTonePlayer(&slotPlayer);
}

void ShutdownSound() {
  if (Sound.Silent) {
    Sound.Silent = false;
    InstallTonePlayer(nullptr);
  }
  if (!Sound.Device) return;
  if (Sound.Spare) Sound.Spare->Stop();
  // The buffers are stopped and released before Close, as the device interface demands.
  StopAllSounds();
  ReleaseBuffers();
  Sound.Device->Close();
  Sound.Device = nullptr;
  InstallTonePlayer(nullptr);
}

SoundStatus PlayTone(int kind, double frequency, double amplitude, double duration,
                     const ToneSettings& settings) {
  if (!Sound.Device && !Sound.Silent) return kSoundInvalidCall;
  if (kind < 1 || kind > kSoundKinds) return kSoundInvalidParameter;
  // Stands before the reseeding from the clock, so that the seed is put back on every way out,
  // reseeded or not.
  const SeedKeeper keeper;
  if (settings.ReseedFromClock) SeedFromClock();
  const int32_t n = ToneFrameCount(duration);
  if (!Sound.Device) {
    Record(ToneFrames(kind, frequency, amplitude, duration, settings, n), kind);
    return kSoundOk;
  }
  std::unique_ptr<SoundBuffer>* slot = FreeSlot();
  // With every slot busy the tone is dropped without being recorded, and the caller still sees
  // success.
  if (!slot) return kSoundOk;
  slot->reset();
  SoundStatus status = Sound.Device->CreateBuffer(n, *slot);
  std::span<StereoFrame> locked;
  if (status == kSoundOk) status = (*slot)->Lock(locked);
  if (status != kSoundOk) {
    ShowSoundError(status);
    return status;
  }
  std::vector<StereoFrame> played = ToneFrames(kind, frequency, amplitude, duration, settings, n);
  std::copy_n(played.begin(), std::min(played.size(), locked.size()), locked.begin());
  // The frames are moved away here, so this has to follow the copy into the buffer. The tone stays
  // recorded even if Unlock or Play then fails.
  Record(std::move(played), kind);
  status = (*slot)->Unlock();
  if (status == kSoundOk) status = (*slot)->Play();
  return status;
}

void ResetSoundCaches() {
  Sound.Caches = EmptyCaches();
}

void ClearSoundRecording() {
  Sound.Recording.clear();
}

void StopAllSounds() {
  for (auto& slot : Sound.Slots) {
    // The buffers stay in their slots, which count as free again because nothing plays in them.
    if (slot) slot->Stop();
  }
}

int32_t CountPlayingSounds() {
  return static_cast<int32_t>(std::ranges::count_if(
      Sound.Slots, [](const auto& slot) { return slot && slot->IsPlaying(); }));
}

bool WriteSoundTrack(int32_t elapsedMs) {
  const std::vector<StereoFrame> track = MixSoundTrack(Sound.Recording, elapsedMs);
  std::string error;
  // A failed write is shown to the player here, so the caller only learns of it through false.
  if (WriteWaveFile(SavesFile(kSoundTrackFile), track, error)) return true;
  ShowMessage(error);
  return false;
}

}  // namespace vnr5
