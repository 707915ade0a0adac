// The game's sound: the device opened at start-up, 18 buffer slots that play synthesised tones,
// the caches that let gun sounds be synthesised once per game, and the recording of every played
// sound from which the sound track of a won game is written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "audio/audio_config.h"
#include "audio/sound_device.h"
#include "audio/sound_track.h"
#include "audio/tone_player.h"

namespace vnr5 {

inline constexpr int32_t kSoundKinds = 4;
inline constexpr char kSoundTrackFile[] = "m/snd.wav";

// The frames of the last sound of a kind. Guns (kinds 1 and 4) replay their first synthesis,
// with its pan and volume, until the caches are reset; rockets and explosions synthesise anew.
struct KindCache {
  std::vector<StereoFrame> Frames;
  bool Regenerate = false;
};

std::array<KindCache, kSoundKinds> EmptyCaches();

struct SoundState {
  // Not owned; null before set-up and after shutdown.
  SoundDevice* Device = nullptr;
  // The buffer set-up made to prove the longest sound fits; never played.
  std::unique_ptr<SoundBuffer> Spare;
  // Each slot keeps the buffer it last played until the slot is reused.
  std::array<std::unique_ptr<SoundBuffer>, kSoundSlotCount> Slots;
  std::array<KindCache, kSoundKinds> Caches = EmptyCaches();
  std::vector<RecordedSound> Recording;
  // Milliseconds since the game started, stamped on each recorded sound.
  std::function<int32_t()> ElapsedMs;
  // No device could be opened: tones are made and recorded for the sound track, never played.
  bool Silent = false;
};
extern SoundState Sound;
// Releases every buffer and forgets the device without closing it.
void ResetSound();

// Opens `device` (not owned) and proves a buffer of the longest sound can be made (a message box
// with the error text when not). On success installs the tone player; `elapsedMs` gives the
// game's milliseconds for the recording. Any failure returns its status, for the start-up error
// report.
SoundStatus SetUpSound(SoundDevice& device, std::function<int32_t()> elapsedMs);
// Without a device: installs a tone player that only records, so the sound track can still be
// written.
void SetUpSilentSound(std::function<int32_t()> elapsedMs);
// Stops and releases every buffer, closes the device and puts the silent tone player back.
void ShutdownSound();

// Plays one tone in the lowest slot not playing, records it, and leaves the game's random seed as
// it found it. With all slots playing the tone is dropped; a buffer the device refuses shows its
// error text in a message box and drops the tone. Silent, the tone is only recorded.
SoundStatus PlayTone(int kind, double frequency, double amplitude, double duration,
                     const ToneSettings& settings);

// Every kind cache becomes empty: the next gun sounds take the current pan and volume.
void ResetSoundCaches();
// Forgets every recorded sound.
void ClearSoundRecording();
void StopAllSounds();
int32_t CountPlayingSounds();
// Mixes the recording up to `elapsedMs` into "m/snd.wav". A file that cannot be written shows the
// system's input/output error in a message box and returns false.
bool WriteSoundTrack(int32_t elapsedMs);

}  // namespace vnr5
