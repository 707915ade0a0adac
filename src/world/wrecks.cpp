// Making wreck pieces and fire bodies: pieces from the wreck template, scaled, roughened and
// thrown out at random; fires from the fire template, in a destroyed ship's own slot or on the
// fire command.
#include "world/wrecks.h"

#include <memory>
#include <string>

#include "effects/smoke.h"
#include "engine/random.h"
#include "framework/numbers.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/sound_events.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// How torn a piece looks (RoughenElement).
constexpr double kPieceRoughness = 0.1;
// Edge of the random cube of a piece's velocity (world units per step x 10).
constexpr double kPieceThrow = 550;
// A piece tumbles by Euler angles from a cube of edge 2 plus up to 3 more (radians per step).
constexpr double kLeastTumble = 2;
constexpr double kExtraTumble = 3;
constexpr double kPieceTopSpeed = 300;
constexpr double kFireTopSpeed = 5.0;
// A destroyed ship's fire square is this much larger than the template.
constexpr double kShipFireScale = 3.0;
// The fire command's square lies flat, turned half round.
constexpr Vec3 kSpawnedFireTurn{-PiOver(2), 0, PiOver(1)};
// The player's ship turning into fire loses the game after this many idle calls.
constexpr int32_t kLossCountdown = 50;

void RaiseExplosion(Vec3 where) {
  if (Particles.SoundEvent) Particles.SoundEvent(kSoundExplosion, SoundEvents.ListenerPos, where);
}

// One element: a deep copy of a template.
void TakeTemplate(Body& body, const ShapeElement& source) {
  body.Elements.assign(1, ShapeElement());
  CopyElement(source, body.Elements[0]);
}

// What wreck pieces and fires share: standing still or drifting, dark grey, placed.
void Settle(Body& body, double maxSpeed) {
  body.MaxSpeed = maxSpeed;
  body.Flyer = false;
  body.Colour = kWreckColour;
  body.Place();
}

}  // namespace

void SpawnWrecks(int32_t slot, int32_t count, double size) {
  const Body* source = World.At(slot);
  if (!source) return;
  const Vec3 from = source->Position;
  for (int32_t k = 1; k <= count; ++k) {
    auto piece = std::make_unique<Body>();
    piece->Setup(kKindPlain, "wreck " + std::to_string(k));
    TakeTemplate(*piece, ModelTemplates.WreckTemplate);
    ScaleElement(piece->Elements[0], size * 2 / 3 + RandomReal(size / 3));
    RoughenElement(piece->Elements[0], kPieceRoughness);
    piece->Position = from;
    piece->ComputeFaceNormals();
    piece->LifeSpan = kWreckLifeSpan;
    piece->Radius = 1.0;
    piece->AllocateBuffers();
    piece->Velocity = JitterPoint(Vec3(), kPieceThrow);
    const double tumble = kLeastTumble + RandomReal(kExtraTumble);
    piece->Spin = JitterPoint(Vec3(), tumble);
    Settle(*piece, kPieceTopSpeed);
    piece->CreateEmitters();
    World.Add(piece);
  }
}

void Body::BecomeFire() {
  if (Index == PlayerIndex) {
    Game.EndCountdown = kLossCountdown;
    Game.GameResult = kResultLost;
  }
  const Vec3 p = Position;
  Release();
  Setup(kKindFire, "f");
  TakeTemplate(*this, ModelTemplates.FireTemplate);
  ScaleElement(Elements[0], kShipFireScale);
  Position = p;
  ComputeFaceNormals();
  Velocity = Vec3();
  Settle(*this, kFireTopSpeed);
  // A fire square is seen from behind: its forward and left axes are mirrored.
  ForwardBase = Forward = {0, 0, -1};
  UpBase = Up = {0, 1, 0};
  LeftBase = Left = {1, 0, 0};
  Orientation = MatIdentity();
  // A fire is hit over the whole of its square.
  Radius = ElementsDiagonal(Elements);
  UpdateAxes();
  AlignVelocity();
  AllocateBuffers();
  Age = 0;
  Dead = 1;
  RaiseExplosion(p);
}

void SpawnFire(int32_t number) {
  if (number != kSpawnFireNumber) return;
  auto fire = std::make_unique<Body>();
  fire->Setup(kKindFire, "fire " + std::to_string(number));
  TakeTemplate(*fire, ModelTemplates.FireTemplate);
  if (const Body* there = World.At(number)) fire->Position = there->Position;
  fire->ComputeFaceNormals();
  fire->ForwardBase = {0, 0, 1};
  fire->LeftBase = {1, 0, 0};
  fire->UpBase = {0, 1, 0};
  fire->UpdateAxes();
  fire->Radius = 1.0;
  fire->AllocateBuffers();
  fire->Velocity = Vec3();
  Settle(*fire, kFireTopSpeed);
  fire->RotateBy(kSpawnedFireTurn);
  // Heard even when a full world has thrown the fire away.
  const Vec3 where = fire->Position;
  World.Add(fire);
  RaiseExplosion(where);
}

}  // namespace vnr5
