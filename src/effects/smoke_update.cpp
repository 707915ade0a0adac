// One step of a particle emitter: moving and ageing the particles, emission into free slots and
// the hit test of gun tracers. Every random draw comes from the game's generator in a fixed order
// (move draws, then emission draws), so a numbered battle replays particle for particle.
#include <algorithm>

#include "effects/smoke.h"
#include "engine/random.h"

namespace vnr5 {

namespace {

// Engine particles are emitted on every third update only.
constexpr int32_t kEngineEmissionPeriod = 3;
// Reach of the random start of a wreck smoke particle's every move around its origin.
constexpr double kSmokeWander = 47;
constexpr double kSmokeJitter = 10;
constexpr double kSmokeDriftSpeed = 5.0;
// Step length of particles of kinds outside 1..4, and how long they live.
constexpr double kPlainStep = 5;
constexpr int32_t kPlainLife = 250;
// The Team of the player's side.
constexpr int32_t kPlayerSide = 1;
// Damage weights of the player's side's tracers and the enemies'.
constexpr int32_t kPlayerTracerPower = 40;
constexpr int32_t kEnemyTracerPower = 20;
// Sound events are heard where the listener is, from three times the particle's position.
constexpr double kSoundDistanceFactor = 3;

bool IsEngine(int32_t kind) {
  return kind == kSmokeShipEngine || kind == kSmokeRocketEngine;
}

}  // namespace

int32_t Smoke::ActiveSlots() const {
  return std::clamp(ActiveCount, 0, static_cast<int32_t>(Slots.size()));
}

void Smoke::MoveParticle(Tparticle& particle) const {
  double length = kPlainStep;
  double jitter = 0;
  int32_t ageStep = 1;
  if (IsEngine(particle.Kind)) {
    length = VecLength(particle.Velocity) * Particles.ExhaustSpeed * 0.01;
    jitter = length / 8;
  } else if (particle.Kind == kSmokeGun) {
    length = Particles.TracerSpeed;
    ageStep = RandomInt(10);
  } else if (particle.Kind == kSmokeWreck) {
    length = Particles.SmokeRise;
    jitter = kSmokeJitter;
    ageStep = RandomInt(20);
    particle.Pos = JitterPoint(particle.Origin, kSmokeWander);
  }
  particle.Prev = particle.Pos;
  particle.Pos = VecAdd(particle.Prev, VecScale(VecNormalize(particle.Velocity), length));
  if (jitter > 0) particle.Pos = JitterPoint(particle.Pos, jitter);
  particle.Age += ageStep;
}

void Smoke::Emit(int32_t n, bool showGame, Vec3 listener) {
  int32_t emitted = 0;
  int32_t shots = 0;
  for (auto& slot : Slots) {
    if (emitted >= n) break;
    if (slot) continue;
    Tparticle p;
    Vec3 start = Origin;
    int32_t life = kPlainLife;
    if (IsEngine(Kind)) {
      start = JitterPoint(Origin, Spread);
      p.Velocity = Drift;
      life = RandomInt(7) + 3;
    } else if (Kind == kSmokeGun) {
      // The muzzles take turns, the second one first.
      ++shots;
      start = shots % 2 == 1 ? Origin2 : Origin;
      life = RandomInt(10) + 50;
      if (!showGame && Team == kPlayerSide) life = RandomInt(10) + 60;
      p.Velocity = VecScale(Direction, Particles.TracerLaunch);
      start = VecAdd(start, p.Velocity);
      p.Power = Team == kPlayerSide ? kPlayerTracerPower : kEnemyTracerPower;
    } else if (Kind == kSmokeWreck) {
      start = JitterPoint(Origin, Spread);
      p.Velocity = VecScale(Direction, kSmokeDriftSpeed);
      life = RandomInt(40);
    }
    p.Origin = p.Prev = p.Pos = start;
    p.Color = Color;
    p.LifeSpan = life;
    p.Kind = Kind;
    p.Owner = Owner;
    slot = p;
    ++emitted;
    if (Kind == kSmokeGun && Particles.SoundEvent) {
      const int event = Team == kPlayerSide ? kSoundFriendlyShot : kSoundEnemyShot;
      Particles.SoundEvent(event, listener, VecScale(start, kSoundDistanceFactor));
    }
  }
  ActiveCount = Capacity;
}

void Smoke::Update(bool showGame, Vec3 listener) {
  ++FrameCounter;
  ParticleState& fx = Particles;
  fx.ExhaustSpeed = kExhaustSpeed * fx.EffectScale;
  fx.TracerSpeed = kTracerSpeed * fx.EffectScale;
  fx.SmokeRise = kSmokeRise * fx.EffectScale;
  fx.TracerLaunch = kTracerLaunch * fx.EffectScale;

  for (int32_t k = 0; k < ActiveSlots(); ++k) {
    if (Slots[k]) MoveParticle(*Slots[k]);
  }
  for (int32_t k = 0; k < ActiveSlots(); ++k) {
    if (Slots[k] && Slots[k]->Age >= Slots[k]->LifeSpan) Slots[k].reset();
  }
  if (Emitting) {
    if (IsEngine(Kind)) {
      if (FrameCounter % kEngineEmissionPeriod == 0) Emit(Capacity / 2, showGame, listener);
    } else if (Kind == kSmokeGun) {
      Emit(Capacity, showGame, listener);
    } else if (Kind == kSmokeWreck) {
      Emit(Capacity / 4, showGame, listener);
    }
  }
  if (Kind != kSmokeGun || ActiveCount == 0 || !fx.HitTestHook) return;
  for (int32_t k = 0; k < ActiveSlots(); ++k) {
    if (!Slots[k] || Slots[k]->Age <= 0) continue;
    Tparticle& p = *Slots[k];
    int32_t result = 0;
    fx.HitTestHook(p.Prev, p.Pos, result, p.Power * 10 + 1, *this);
    // A hit tracer moves once more before it is dropped.
    if (result > 0) p.Age = p.LifeSpan;
  }
}

}  // namespace vnr5
