// The tone player in use, with a silent stand-in.
#include "audio/tone_player.h"

namespace vnr5 {

namespace {

class SilentTonePlayer final : public TonePlayer {
 public:
  SoundStatus PlayTone(int, double, double, double, const ToneSettings&) override {
    return kSoundOk;
  }
};

}  // namespace

TonePlayerState TonePlayers;

void ResetTonePlayer() {
  TonePlayers = TonePlayerState();
}

TonePlayer& InstalledTonePlayer() {
  static SilentTonePlayer silent;
  return TonePlayers.Installed ? *TonePlayers.Installed : silent;
}

void InstallTonePlayer(TonePlayer* player) {
  TonePlayers.Installed = player;
}

}  // namespace vnr5
