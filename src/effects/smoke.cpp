// Creating and freeing particle emitters.
#include "effects/smoke.h"

#include <algorithm>

#include "engine/color.h"

namespace vnr5 {

// Init fixes an emitter's look from its kind and sizes its slots and staging bytes together;
// Update fills those slots later, and Done empties both until another Init.
ParticleState Particles;

void ResetParticles() {
  Particles = ParticleState();
}

namespace {

int32_t KindColor(int32_t kind, int32_t color) {
  switch (kind) {
    case kSmokeShipEngine:
      return ColorCompose(255, 255, 0);
    case kSmokeGun:
      return ColorCompose(255, 255, 160);
    case kSmokeWreck:
      return ColorCompose(255, 128, 128);
    case kSmokeRocketEngine:
      return ColorCompose(255, 144, 144);
    default:
      return color;
  }
}

}  // namespace

void Smoke::Init(int32_t capacity, int32_t kind, double spread, int32_t color) {
  Kind = kind;
  // Clamped before the sizes below are computed, since a negative count would convert to a huge
  // unsigned one.
  Capacity = std::max(capacity, 0);
  ActiveCount = 0;
  Origin = Origin2 = Drift = Direction = Vec3();
  Color = KindColor(kind, color);
  Spread = spread;
  Slots.assign(Capacity, std::nullopt);
  // Guns and rocket engines start silent: Update emits nothing for them until Emitting is set.
  Emitting = kind == kSmokeShipEngine || kind == kSmokeWreck;
  const ColorChannels channels = ColorSplit(Color);
  Material = GfxMaterial();
  // A gun's 255, 255, 160 becomes 1, 1 and about 0.63.
  Material.Emissive = {static_cast<float>(channels.Red / 255.0),
                       static_cast<float>(channels.Green / 255.0),
                       static_cast<float>(channels.Blue / 255.0), 0};
  Material.Power = 1;
  VertexData.assign(static_cast<std::size_t>(Capacity) * kSmokeSlotBytes, 0);
}

void Smoke::Done() {
  Slots = {};
  VertexData = {};
  ActiveCount = 0;
  Capacity = 0;
}

}  // namespace vnr5
