// The game's one random generator: a 32-bit linear congruential seed shared by everything that
// draws. A numbered game replays because every world step reseeds it with the game number.
#pragma once

#include <cstdint>

#include "engine/vec_math.h"

namespace vnr5 {

struct RandomState {
  uint32_t Seed = 0;
  // Sees every seed the clock gives a battle (SeedBattleFromClock) and may give another in its
  // place: a recorded battle keeps them, a replay gives back the recorded ones. None: the clock's
  // seed as it is.
  uint32_t (*ClockSeedFilter)(uint32_t fromClock) = nullptr;
};
extern RandomState Random;
void ResetRandom();

// Seeds the generator from the game clock's time of day: milliseconds since midnight, UTC.
void SeedFromClock();
// The same for the battle's own draws, through ClockSeedFilter. The other draws from the clock
// (a sound's noise, a random pick from the game list) keep the battle's seed out of them.
void SeedBattleFromClock();

// Advances `seed` (seed x 134775813 + 1 mod 2^32), then returns the upper 32 bits of the unsigned
// product seed x n: a value in [0, n) for n > 0, and 0 for n = 0.
inline int32_t NextRandomInt(uint32_t& seed, int32_t n) {
  constexpr uint32_t kMultiplier = 134775813u;
  seed = seed * kMultiplier + 1u;
  const uint64_t product = uint64_t{seed} * static_cast<uint32_t>(n);
  return static_cast<int32_t>(static_cast<uint32_t>(product >> 32));
}

// The next draw of the game's generator. A loop drawing for every pixel may take the seed into a
// local, draw with NextRandomInt and put it back: the same draws, kept in a register.
inline int32_t RandomInt(int32_t n) {
  return NextRandomInt(Random.Seed, n);
}

// RandomInt(round(x x 10000)) / 10000: [0, x) in steps of 0.0001.
double RandomReal(double x);
// The finer twin used for roughening shapes: steps of 0.000001.
double RandomRealFine(double x);
// t = RandomReal(x), then each of x, y, z in turn moves by RandomReal(t) - t/2.
Vec3 JitterPoint(Vec3 p, double x);
Vec3 JitterPointFine(Vec3 p, double x);

}  // namespace vnr5
