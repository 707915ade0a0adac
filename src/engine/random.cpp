// The linear congruential generator and its derived draws.
#include "engine/random.h"

#include "framework/clock.h"
#include "framework/numbers.h"

namespace vnr5 {

RandomState Random;

void ResetRandom() {
  // This also drops ClockSeedFilter, so a filter has to be installed after the reset.
  Random = RandomState();
}

void SeedFromClock() {
  Random.Seed = MillisecondsSinceMidnight(GameClock().UtcTimeOfDay());
}

void SeedBattleFromClock() {
  SeedFromClock();
  if (Random.ClockSeedFilter) Random.Seed = Random.ClockSeedFilter(Random.Seed);
}

namespace {

constexpr double kSteps = 10000;
constexpr double kFineSteps = 1000000;

double RandomStep(double x, double steps) {
  // For x = 0.5 and 10000 steps this draws from 0 to 4999, giving 0 to 0.4999.
  return RandomInt(RoundHalfEven(x * steps)) / steps;
}

Vec3 Jitter(Vec3 p, double x, double steps) {
  // One draw sets the spread shared by all three axes, so each point costs four draws; changing
  // that number shifts every later draw.
  const double t = RandomStep(x, steps);
  // Subtracting t / 2 centres the move: t = 0.4 shifts by -0.2 up to 0.1999.
  const auto move = [&](float c) { return static_cast<float>(c + RandomStep(t, steps) - t / 2); };
  // Drawn strictly in the order x, y, z.
  p.x = move(p.x);
  p.y = move(p.y);
  p.z = move(p.z);
  return p;
}

}  // namespace

double RandomReal(double x) {
  return RandomStep(x, kSteps);
}

double RandomRealFine(double x) {
  return RandomStep(x, kFineSteps);
}

Vec3 JitterPoint(Vec3 p, double x) {
  return Jitter(p, x, kSteps);
}

Vec3 JitterPointFine(Vec3 p, double x) {
  return Jitter(p, x, kFineSteps);
}

}  // namespace vnr5
