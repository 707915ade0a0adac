// The world list: the 260 body slots, adding into the lowest free slot, removal, the
// housekeeping that retires finished bodies and counts the living ships, and the world step.
#include "world/world_list.h"

#include "effects/smoke.h"
#include "engine/random.h"
#include "engine/world_box.h"
#include "world/game_state.h"
#include "world/sound_events.h"
#include "world/weapons.h"
#include "world/wrecks.h"

namespace vnr5 {

WorldList World;

void ResetWorld() {
  World = WorldList();
}

namespace {

// Size of the wreck pieces a destroyed ship breaks into; 4 to 7 of them.
constexpr double kDestroyedShipPieceSize = 2.3;
constexpr int32_t kDestroyedShipLeastPieces = 4;
constexpr int32_t kDestroyedShipMorePieces = 4;

// Every world step starts from the same seed in a numbered game, so the battle replays.
void SeedStep() {
  if (Game.RandomGame) {
    SeedBattleFromClock();
  } else {
    Random.Seed = static_cast<uint32_t>(Game.GameNumber);
  }
}

bool Finished(const Body& body) {
  return (body.LifeSpan > 0 && body.Age > body.LifeSpan) || body.Health == 0;
}

void Destroy(std::unique_ptr<Body>& body) {
  body->Release();
  body.reset();
}

}  // namespace

void WorldList::Init() {
  SetupWorldBox();
  SlotCount = kSlotCount;
  for (auto& slot : Slots) slot.reset();
  Particles.HitTestHook = GunHitTest;
  Particles.SoundEvent = SoundEvent;
}

void WorldList::Done() {
  Particles.HitTestHook = nullptr;
  Particles.SoundEvent = nullptr;
  for (auto& slot : Slots) {
    if (slot) Destroy(slot);
  }
  SlotCount = 0;
}

void WorldList::Add(std::unique_ptr<Body>& body) {
  if (!body) return;
  for (int32_t s = 1; s <= SlotCount; ++s) {
    if (Slots[s - 1]) continue;
    body->Index = s;
    Slots[s - 1] = std::move(body);
    return;
  }
  Destroy(body);
}

void WorldList::Remove(int32_t slot) {
  Body* body = At(slot);
  if (!body) return;
  if (body->Kind == kKindRocket) {
    // The launcher may fire again; whatever now holds its slot is reset.
    if (Body* owner = At(body->Owner)) {
      owner->RocketCooldown = 0;
      owner->AimOk = false;
      owner->Target = 0;
    }
  }
  Destroy(Slots[slot - 1]);
}

void WorldList::Housekeep() {
  Game.FriendsAlive = 0;
  Game.EnemiesAlive = 0;
  for (int32_t s = 1; s <= SlotCount; ++s) {
    Body* body = At(s);
    if (!body) continue;
    if (Finished(*body)) {
      if (body->Kind == kKindShip && body->Health == 0) {
        // The destroyed ship stays in its slot as a fire billboard.
        SpawnWrecks(s, kDestroyedShipLeastPieces + RandomInt(kDestroyedShipMorePieces),
                    kDestroyedShipPieceSize);
        body->BecomeFire();
      } else {
        Remove(s);
      }
    }
    body = At(s);
    if (!body || body->Kind != kKindShip) continue;
    if (body->Team == kTeamPlayer) ++Game.FriendsAlive;
    if (body->Team == kTeamEnemy) ++Game.EnemiesAlive;
  }
}

void WorldList::Step(Camera& camera) {
  if (Game.GameResult == kResultOpen) ++Game.BattleSteps;
  SeedStep();
  Housekeep();
  for (int32_t s = 1; s <= SlotCount; ++s) {
    if (Body* body = At(s)) body->Step(camera);
  }
}

}  // namespace vnr5
