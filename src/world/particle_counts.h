// The particle counts of the emitters bodies make: engine exhaust, guns and wreck smoke.
#pragma once

namespace vnr5 {

// How many particles the emitters of new bodies get; the shell sets them from the settings file.
struct ParticleCounts {
  int ShipEngine = 14;
  int RocketEngine = 14;
  int Gun = 6;
  // The gun of the player's ship (pilot level 3).
  int GunEx = 14;
  int WreckSmoke = 8;
  bool operator==(const ParticleCounts&) const = default;
};
extern ParticleCounts EmitterParticles;
void ResetEmitterParticles();

}  // namespace vnr5
