// Distance and direction gains of the world's sound events, and the tones they play.
#include "world/sound_events.h"

#include <array>
#include <cmath>

#include "audio/tone_player.h"
#include "framework/numbers.h"
#include "world/game_state.h"

namespace vnr5 {

SoundEventState SoundEvents;

void ResetSoundEvents() {
  SoundEvents = SoundEventState();
}

namespace {

struct EventTone {
  double Duration;  // seconds
  double VolumeFactor;
  double Frequency;  // Hz
};

constexpr std::array<EventTone, 4> kEventTones{{
    {0.1, 20, 3000},
    {2, 200, 1000},
    {2, 100, 1500},
    {0.1, 80, 5000},
}};

// A sound is heard at full strength from kNearDistance to kFarDistance units; nearer it is muted
// to kNearGain, farther it falls as kFalloff / r.
constexpr double kNearDistance = 400;
constexpr double kFarDistance = 900;
constexpr double kNearGain = 0.3;
constexpr double kFalloff = 2500;

double DistanceGain(double r) {
  if (r > kFarDistance) return kFalloff / r;
  if (r < kNearDistance) return kNearGain;
  return 1.0;
}

}  // namespace

void SoundEvent(int event, Vec3 listener, Vec3 source) {
  SoundEventState& s = SoundEvents;
  if (!s.SoundOn) return;
  const Vec3 d = VecFromTo(listener, source);
  const double g = DistanceGain(VecLength(d));
  const Vec3 left = MatMulVec(s.ListenerAxes, {-1, 0, 0});
  const double c = VecDot(VecNormalize(d), left);
  if (c >= 0) {
    s.LeftGain = std::sqrt(c);
    s.RightGain = 1 - s.LeftGain;
  } else {
    s.RightGain = std::sqrt(-c);
    s.LeftGain = 1 - s.RightGain;
  }
  s.LeftGain *= g;
  s.RightGain *= g;
  if (event < kSoundFriendlyShot || event > kSoundEnemyShot) return;
  const EventTone& tone = kEventTones[event - 1];
  const ToneSettings settings{s.LeftGain, s.RightGain, s.SoundVolume, Game.RandomGame};
  InstalledTonePlayer().PlayTone(event, tone.Frequency,
                                 RoundHalfEven(s.SoundVolume * tone.VolumeFactor), tone.Duration,
                                 settings);
}

}  // namespace vnr5
