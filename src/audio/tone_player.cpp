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

TonePlayer* installed = nullptr;

}  // namespace

TonePlayer& InstalledTonePlayer() {
  static SilentTonePlayer silent;
  return installed ? *installed : silent;
}

void InstallTonePlayer(TonePlayer* player) {
  installed = player;
}

}  // namespace vnr5
