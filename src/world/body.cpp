// The body record: set-up per kind, team colours, rocket mounts, release of what a body owns,
// the speed and turn operations, the per-step vertex transform, staging memory and emitters.
#include "world/body.h"

#include <algorithm>
#include <numbers>

#include "effects/flame_frames.h"
#include "effects/smoke.h"
#include "engine/random.h"
#include "engine/vertex_transform.h"
#include "framework/errors.h"
#include "framework/numbers.h"
#include "framework/text.h"

namespace vnr5 {

namespace {

// pi/2 as a 32-bit float.
constexpr float kHalfPi = PiOver(2);
// Muzzles sit this far to either side of a ship, in model units before scaling.
constexpr double kMuzzleOffset = 100;

// Colour and team are copied here, once: SetTeam changes only the body, so it has to run before
// the emitters are made for them to match.
std::unique_ptr<Smoke> MakeEmitter(int32_t capacity, int32_t kind, double spread,
                                   const Body& body) {
  auto emitter = std::make_unique<Smoke>();
  emitter->Init(capacity, kind, spread, static_cast<int32_t>(body.Colour));
  emitter->Team = body.Team;
  return emitter;
}

void FreeEmitter(std::unique_ptr<Smoke>& emitter) {
  if (emitter) emitter->Done();
  emitter.reset();
}

}  // namespace

// Defaulted here and not in the header, because the header only declares Smoke and a unique_ptr
// needs the complete type to destroy it.
Body::Body() = default;
Body::~Body() = default;
Body::Body(Body&&) noexcept = default;
Body& Body::operator=(Body&&) noexcept = default;

// Orientation is reset but Forward, Up and Left are not, so UpdateAxes has to follow before any
// speed operation uses Forward. Colour also goes back to white, so SetTeam belongs after this
// call.
void Body::Setup(int32_t kind, const std::string& name) {
  Kind = kind;
  Name = CutTo(name, kBodyNameMax);
  InitialAngles = {0, kHalfPi, kHalfPi};
  Orientation = RotationFromAngles(InitialAngles);
  MaxSpeed = 100;
  Index = -1;
  Colour = 0xFFFFFF;
  Radius = 10;
  Elements.clear();
  Flyer = kind == kKindShip || kind == kKindRocket;
  Launched = kind != kKindRocket;
  FillMode = GfxFillMode::Solid;
  ShadeMode = GfxShadeMode::Smooth;
  CullMode = GfxCullMode::Clockwise;
  Scale = kind == kKindShip ? 0.3 : kind == kKindPlain ? 0.1 : 1.0;
  Health = 100;
  if (kind == kKindFire) {
    // The flame frames are shared by every fire; the body keeps only the size it shows them at.
    Flame = FlameSize{kFlameFrameSize, kFlameFrameSize};
    FlameCountdown = kFlameFramesPerGame;
    LifeSpan = kFlameFramesPerGame;
    // Shifts the draw down by a quarter turn: a draw of 0 gives -pi/2, a draw of pi/2 gives no
    // roll.
    const double roll = RandomReal(std::numbers::pi);
    FlameAngles = {0, 0, static_cast<float>(roll - std::numbers::pi / 2)};
  }
  // Comes after Kind is set, since the layout depends on it; the model code itself is kept.
  UpdateMounts(ModelCode);
}

void Body::SetTeam(int32_t team) {
  Team = team;
  Colour = team == kTeamPlayer ? 0x00FFFF : team == kTeamEnemy ? 0x806080 : 0xFFFFFF;
}

void Body::UpdateMounts(int32_t code) {
  ModelCode = code;
  // Cleared first, so that a body that is not a ship ends with all mounts at the origin.
  Mounts.fill(Vec3());
  if (Kind != kKindShip) return;
  const bool swept = code == kMountsCross || code == kMounts2109;
  const Vec3 right = swept ? Vec3{40, 0, -20} : Vec3{35, 0, 0};
  Mounts.fill(right);
  // Mount 2 mirrors mount 1 across x: the swept layout gives {40, 0, -20} and {-40, 0, -20}.
  Mounts[1] = {-right.x, right.y, right.z};
}

void Body::ReleaseEmitters() {
  FreeEmitter(Gun);
  FreeEmitter(Exhaust);
  Flame.reset();
}

// FreeBuffers comes before the elements are cleared because it stops the program on a body without
// any. The same holds for each hanging rocket, so a body must still have its elements when
// released.
void Body::Release() {
  FreeBuffers();
  Elements.clear();
  ReleaseEmitters();
  for (int32_t i = std::min(AttachedCount, kMaxAttached); i > 0; --i) {
    if (Attached[i - 1]) Attached[i - 1]->Release();
    Attached[i - 1].reset();
  }
  AttachedCount = 0;
}

void Body::UpdateAxes() {
  Forward = MatMulVec(Orientation, ForwardBase);
  Up = MatMulVec(Orientation, UpBase);
  Left = MatMulVec(Orientation, LeftBase);
}

void Body::SetSpeed(double speed) {
  const double s = std::min(std::max(speed, 0.0), MaxSpeed);
  Speed = s;
  Velocity = VecScale(Forward, s);
}

// Starts from the length of Velocity, not from Speed. With MaxSpeed 100, 95 plus 10 gives 100, and
// 5 minus 10 gives 0.
void Body::ChangeSpeed(double delta) {
  const double s = std::max(std::min(VecLength(Velocity) + delta, MaxSpeed), 0.0);
  Speed = s;
  Velocity = VecScale(Forward, s);
}

void Body::AlignVelocity() {
  const double s = std::min(VecLength(Velocity), MaxSpeed);
  Speed = s;
  Velocity = VecScale(Forward, s);
}

// The new turn is multiplied on the right, which makes it act in the body's own axes; on the left
// it would turn about the world's. Velocity keeps its old direction until a speed operation such
// as AlignVelocity runs.
void Body::RotateBy(Vec3 angles) {
  Orientation = MatMul(Orientation, RotationFromAngles(angles));
  UpdateAxes();
}

void Body::TransformVertices() {
  for (auto& element : Elements) {
    TransformElement(Orientation, Position, element);
  }
  if (Gun) {
    // Needs Left up to date. A ship at scale 0.3 gets muzzles 30 units to either side; without a
    // gun both offsets keep their old values.
    Muzzle1 = VecScale(Left, kMuzzleOffset * Scale);
    Muzzle2 = VecScale(Left, -kMuzzleOffset * Scale);
  }
}

// Reads WorldPos, so TransformVertices has to run first after a move or turn. Face indices count
// from 1, hence the subtraction.
void Body::ComputeFaceNormals() {
  for (auto& element : Elements) {
    const auto world = [&](int32_t index) { return element.Vertices[index - 1].WorldPos; };
    for (auto& face : element.Faces) {
      face.Normal =
          TriangleNormal(world(face.Index[0]), world(face.Index[1]), world(face.Index[2]));
    }
  }
}

void Body::AllocateBuffers() {
  for (auto& element : Elements) {
    // Data already present is kept at its old size, so an element whose vertices or faces change
    // in number needs FreeBuffers first.
    if (!element.VertexData.empty()) continue;
    element.VertexData.assign(element.Vertices.size() * kDeviceVertexBytes, 0);
    element.IndexData.assign(element.Faces.size() * kDeviceFaceBytes, 0);
  }
}

void Body::FreeBuffers() {
  // Every body the game makes has at least one element; one without is a fault of its maker.
  if (Elements.empty()) StopProgram("pstr is nil done vibuffers");
  for (auto& element : Elements) {
    element.VertexData = {};
    element.IndexData = {};
  }
}

void Body::CreateEmitters() {
  const double smokeSpread = 45 * Scale;
  switch (Kind) {
    case kKindShip: {
      const int32_t gunParticles =
          Level == kLevelPlayer ? EmitterParticles.GunEx : EmitterParticles.Gun;
      Gun = MakeEmitter(gunParticles, kSmokeGun, 10 * Scale, *this);
      Exhaust = MakeEmitter(EmitterParticles.ShipEngine, kSmokeShipEngine, smokeSpread, *this);
      break;
    }
    case kKindRocket:
      Exhaust = MakeEmitter(EmitterParticles.RocketEngine, kSmokeRocketEngine, smokeSpread, *this);
      break;
    case kKindPlain:
      Exhaust = MakeEmitter(EmitterParticles.WreckSmoke, kSmokeWreck, smokeSpread, *this);
      break;
    default:
      break;
  }
}

}  // namespace vnr5
