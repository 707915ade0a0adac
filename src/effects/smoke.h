// Smoke: a particle emitter owned by a body (engine exhaust, gun tracers, wreck smoke). It owns
// a fixed number of particle slots; a slot holds at most one particle and particles never change
// slots. Positions are in world space, speeds in world units per step.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx_device.h"
#include "engine/vec_math.h"

namespace vnr5 {

// Emitter kinds.
inline constexpr int32_t kSmokeShipEngine = 1;
inline constexpr int32_t kSmokeGun = 2;
inline constexpr int32_t kSmokeWreck = 3;
inline constexpr int32_t kSmokeRocketEngine = 4;

// Two device vertices (a line from Prev to Pos) per particle slot.
inline constexpr int32_t kSmokeSlotBytes = 2 * kGfxVertexStride;

struct Tparticle {
  Vec3 Origin;    // where it was emitted
  Vec3 Velocity;  // direction of travel; its length is the speed of engine particles
  Vec3 Prev;      // position before the last move
  Vec3 Pos;
  int32_t Color = 0;  // red in the low byte
  int32_t Age = 0;
  int32_t LifeSpan = 0;  // removed once Age >= LifeSpan
  int32_t Owner = 0;     // slot of the body whose emitter made it
  int32_t Kind = 0;
  int32_t Power = 0;  // damage weight of gun particles, 0 for the others
};

class Smoke;

// The hit test gun tracers call for every live particle: the segment from a to b (the particle's
// previous and current positions), `result` preset to 0 and set above 0 on a hit, `value` =
// 10 x the particle's Power + 1, and the emitter that shot it.
using HitTestHookFn = void (*)(Vec3 a, Vec3 b, int32_t& result, int32_t value, Smoke& emitter);
// The sound events a gun raises for every tracer it fires: its own side's shot and the enemy's.
inline constexpr int kSoundFriendlyShot = 1;
inline constexpr int kSoundEnemyShot = 4;

// A positional sound event: the event number, where it is heard from, where it happens.
using SoundEventFn = void (*)(int event, Vec3 listener, Vec3 source);

// The values every emitter update shares. The world installs the hooks and sets EffectScale to
// the owning body's Scale before each body updates its emitters; the speeds follow EffectScale
// at the start of every update.
// The speeds at EffectScale 1.
inline constexpr double kExhaustSpeed = 30;   // engine particles: per unit of drift speed x 100
inline constexpr double kTracerSpeed = 500;   // step length of a tracer
inline constexpr double kSmokeRise = 2;       // step length of wreck smoke
inline constexpr double kTracerLaunch = 850;  // how far ahead of the muzzle a tracer starts

struct ParticleState {
  double EffectScale = 1.0;
  double ExhaustSpeed = kExhaustSpeed;
  double TracerSpeed = kTracerSpeed;
  double SmokeRise = kSmokeRise;
  double TracerLaunch = kTracerLaunch;
  HitTestHookFn HitTestHook = nullptr;
  SoundEventFn SoundEvent = nullptr;
};
extern ParticleState Particles;
void ResetParticles();

class Smoke {
 public:
  int32_t Kind = 0;
  // Edge of the random cube around Origin in which engine and smoke particles appear.
  double Spread = 0;
  // Slots that updates and drawing look at: 0 until the first emission, then Capacity.
  int32_t ActiveCount = 0;
  int32_t Capacity = 0;
  std::vector<std::optional<Tparticle>> Slots;
  int32_t Color = 0;  // red in the low byte
  Vec3 Origin;
  Vec3 Origin2;    // the second gun muzzle
  Vec3 Drift;      // velocity of new engine particles
  Vec3 Direction;  // direction of new tracers and smoke
  bool Emitting = false;
  // Lit by nothing but itself: emissive in the particle colour, power 1.
  GfxMaterial Material;
  int32_t FrameCounter = 0;
  // Capacity x kSmokeSlotBytes bytes staged for drawing.
  std::vector<uint8_t> VertexData;
  int32_t Owner = 0;  // slot of the owning body, set by the body before each update
  int32_t Team = 0;   // the owning body's team

  // An emitter of `capacity` empty slots (negative counts as 0). The colour is fixed by the
  // kind; `color` only serves kinds outside 1..4. Engine and smoke emitters start emitting.
  void Init(int32_t capacity, int32_t kind, double spread, int32_t color);
  // Frees the particles, the slots and the staging data.
  void Done();

  // One step: move and age the live particles, drop the expired ones, emit while Emitting, and
  // test the tracers of a gun against the ships through the hit test hook. In a Show game the
  // player's tracers live as long as the enemies'; gun sounds are heard from `listener`.
  void Update(bool showGame, Vec3 listener);

  // Stages every slot as a line from the particle's previous to its current position (two
  // 32-byte vertices, normals and texture coordinates zero); empty slots stage zeros.
  void FillVertexData();
  // Draws the active slots as independent lines in the emitter's material through
  // Graphics.Device; nothing while ActiveCount is 0. Returns the first failing call's result.
  GfxResult Draw();

 private:
  // ActiveCount kept within the slots that exist.
  int32_t ActiveSlots() const;
  void MoveParticle(Tparticle& particle) const;
  // Up to n new particles into the free slots, lowest first.
  void Emit(int32_t n, bool showGame, Vec3 listener);
};

}  // namespace vnr5
