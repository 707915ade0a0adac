// Positional sound events: gun shots, rocket launches and explosions are heard louder near the
// listener and balanced left and right by their direction as the main view sees them.
#pragma once

#include "effects/smoke.h"
#include "engine/vec_math.h"

namespace vnr5 {

// The four events the world raises; the guns' shots (1 and 4) are the emitters' own.
inline constexpr int kSoundRocketLaunch = 2;
inline constexpr int kSoundExplosion = 3;

struct SoundEventState {
  // The viewed ship's position and the rotation part of a view matrix, set every frame.
  Vec3 ListenerPos;
  Mat3 ListenerAxes = MatIdentity();
  bool SoundOn = true;
  double SoundVolume = 10.0;
  // Factors of the left and right channel of every tone, read by the tone player.
  double LeftGain = 1.0;
  double RightGain = 1.0;
};
extern SoundEventState SoundEvents;
void ResetSoundEvents();

// Sets the gains for a sound at `source` heard at `listener` and plays the event's tone; any
// other event number only sets the gains. Nothing happens while sound is off.
void SoundEvent(int event, Vec3 listener, Vec3 source);

}  // namespace vnr5
