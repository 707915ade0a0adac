// Rockets: built and hung under their ship when the ship is made, then launched from the last
// mount filled.
#include <string>
#include <utility>

#include "effects/smoke.h"
#include "engine/random.h"
#include "world/body.h"
#include "world/needed_models.h"
#include "world/pilot_tuning.h"
#include "world/sound_events.h"
#include "world/weapons.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

struct RocketLook {
  int32_t Row;  // of the pilot tuning table
  int32_t LifeSpan;
  uint32_t Group1;  // colours of the model's first two colour groups (red in bits 16..23)
  uint32_t Group2;
};
constexpr RocketLook kPlayerRocket{kRowPlayerRocket, 350, 0x6060FF, 0x408040};
constexpr RocketLook kEnemyRocket{kRowEnemyRocket, 250, 0x4040FF, 0x804040};

// Where a new rocket waits until its ship places it under a mount.
constexpr Vec3 kBuildPosition{50, 10, 0};
constexpr uint32_t kRocketColour = 0x0000FF;
// The enemies' rockets aim off the target by up to this much (world units).
constexpr double kEnemyAimError = 400;
constexpr char kWithoutRockets[] = "The ships carry no rockets.";

}  // namespace

std::unique_ptr<Body> BuildRocket(int32_t level) {
  auto rocket = std::make_unique<Body>();
  if (!LoadNeededModel(*rocket, kRocketModelFile, kWithoutRockets)) return nullptr;
  if (rocket->Kind != kKindRocket) {
    ReportModelFailure(kRocketModelFile,
                       std::string(kRocketModelFile) + ": the model \"" + rocket->Name +
                           "\" is no rocket (its name holds neither ROCKET nor R2)",
                       kWithoutRockets);
    rocket->Release();
    return nullptr;
  }
  rocket->Position = kBuildPosition;
  rocket->UpdateAxes();
  rocket->Radius = 1.0;
  rocket->ComputeFaceNormals();
  rocket->AllocateBuffers();
  rocket->Level = level;
  const RocketLook& look = level == kLevelPlayer ? kPlayerRocket : kEnemyRocket;
  rocket->ModelCode = look.Row;
  rocket->LifeSpan = look.LifeSpan;
  // A model with fewer than two colour groups keeps what it has coloured.
  auto& groups = rocket->Elements[0].Groups;
  if (groups.size() > 1) groups[1].Color = look.Group2;
  if (!groups.empty()) groups[0].Color = look.Group1;
  rocket->MaxSpeed = PilotTuningRow(look.Row).TopSpeed;
  rocket->Velocity = Vec3();
  rocket->Flyer = false;
  rocket->Colour = kRocketColour;
  rocket->Place();
  rocket->Health = 100;
  return rocket;
}

void Body::AttachRocket() {
  std::unique_ptr<Body> rocket = BuildRocket(Level);
  if (!rocket) return;
  rocket->Team = Team;
  rocket->Owner = Index;
  if (AttachedCount >= kMaxAttached) {
    rocket->Release();
    return;
  }
  Attached[AttachedCount] = std::move(rocket);
  ++AttachedCount;
}

void Body::LaunchRocket() {
  const int32_t n = AttachedCount;
  if (n <= 0 || n > kMaxAttached || !Attached[n - 1]) return;
  std::unique_ptr<Body> rocket = std::move(Attached[n - 1]);
  rocket->SetSpeed(rocket->MaxSpeed);
  rocket->Age = 0;
  rocket->Health = 100;
  AttachedCount = n - 1;
  rocket->Launched = true;
  rocket->Piloted = true;
  rocket->Target = -1;
  rocket->AimOk = false;
  if (rocket->Level != kLevelPlayer) rocket->AimOffset = JitterPoint(Vec3(), kEnemyAimError);
  rocket->Owner = Index;
  World.Add(rocket);
  RocketCooldown = kRocketCooldownSteps;
  if (Particles.SoundEvent)
    Particles.SoundEvent(kSoundRocketLaunch, SoundEvents.ListenerPos, Position);
}

}  // namespace vnr5
