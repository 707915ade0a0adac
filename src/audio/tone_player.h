// The tone player the world's sound events call: one short synthesised sound per event, played
// with the stereo gains of the event. Sound set-up installs the real one; until then, and in
// headless runs, tones are silently dropped.
#pragma once

#include "audio/sound_device.h"

namespace vnr5 {

// What a tone takes from the game besides its own parameters.
struct ToneSettings {
  // Factors of the left and right channel.
  double LeftGain = 1.0;
  double RightGain = 1.0;
  // The volume setting (0..50); it scales the noise mixed into the tone.
  double Volume = 10.0;
  // A random game draws the noise from a clock seed; a numbered game from the game's own seed,
  // so that it sounds the same every time.
  bool ReseedFromClock = false;
};

class TonePlayer {
 public:
  virtual ~TonePlayer() = default;
  // kind is the sound event (1 to 4); frequency in Hz, duration in seconds. Returns kSoundOk
  // unless the device failed.
  virtual SoundStatus PlayTone(int kind, double frequency, double amplitude, double duration,
                               const ToneSettings& settings) = 0;
};

struct TonePlayerState {
  TonePlayer* Installed = nullptr;  // not owned
};
extern TonePlayerState TonePlayers;
void ResetTonePlayer();

// The installed tone player, or one that plays nothing.
TonePlayer& InstalledTonePlayer();
// Installs `player` (not owned); nullptr puts the silent one back.
void InstallTonePlayer(TonePlayer* player);

}  // namespace vnr5
