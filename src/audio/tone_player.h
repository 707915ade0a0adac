// The tone player the world's sound events call: one short synthesised sound per event, played
// with the current stereo gains. The sound device's backend installs the real one; until then,
// and in headless runs, tones are silently dropped.
#pragma once

namespace vnr5 {

class TonePlayer {
 public:
  virtual ~TonePlayer() = default;
  // kind is the sound event (1 to 4); frequency in Hz, duration in seconds; returns a status
  // (0 when the tone was handed to the device).
  virtual int PlayTone(int kind, double frequency, double amplitude, double duration) = 0;
};

// The installed tone player, or one that plays nothing.
TonePlayer& InstalledTonePlayer();
// Installs `player` (not owned); nullptr puts the silent one back.
void InstallTonePlayer(TonePlayer* player);

}  // namespace vnr5
