// The particle counts of new emitters.
#include "world/particle_counts.h"

namespace vnr5 {

ParticleCounts EmitterParticles;

void ResetEmitterParticles() {
  EmitterParticles = ParticleCounts();
}

}  // namespace vnr5
