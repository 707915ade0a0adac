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

TAll World;

void ResetWorld() {
  World = TAll();
}

namespace {

// Size of the wreck pieces a destroyed ship breaks into; 4 to 7 of them.
constexpr double kDestroyedShipPieceSize = 2.3;
constexpr int32_t kDestroyedShipLeastPieces = 4;
constexpr int32_t kDestroyedShipMorePieces = 4;

// Every world step starts from the same seed in a numbered game, so the battle replays.
void SeedStep() {
  if (Game.RandomGame) {
    SeedFromClock();
  } else {
    Random.Seed = static_cast<uint32_t>(Game.GameNumber);
  }
}

bool Finished(const TTialo& body) {
  return (body.LifeSpan > 0 && body.Age > body.LifeSpan) || body.Health == 0;
}

void Destroy(std::unique_ptr<TTialo>& body) {
  body->Release();
  body.reset();
}

}  // namespace

void TAll::Init() {
  SetupWorldBox();
  SlotCount = kSlotCount;
  for (auto& slot : Slots) slot.reset();
  Particles.HitTestHook = GunHitTest;
  Particles.SoundEvent = SoundEvent;
}

void TAll::Done() {
  Particles.HitTestHook = nullptr;
  Particles.SoundEvent = nullptr;
  for (auto& slot : Slots) {
    if (slot) Destroy(slot);
  }
  SlotCount = 0;
}

void TAll::Add(std::unique_ptr<TTialo>& body) {
  if (!body) return;
  for (int32_t s = 1; s <= SlotCount; ++s) {
    if (Slots[s - 1]) continue;
    body->Index = s;
    Slots[s - 1] = std::move(body);
    return;
  }
  Destroy(body);
}

void TAll::Remove(int32_t slot) {
  TTialo* body = At(slot);
  if (!body) return;
  if (body->Kind == kKindRocket) {
    // The launcher may fire again; whatever now holds its slot is reset.
    if (TTialo* owner = At(body->Owner)) {
      owner->RocketCooldown = 0;
      owner->AimOk = false;
      owner->Target = 0;
    }
  }
  Destroy(Slots[slot - 1]);
}

void TAll::Housekeep() {
  Game.FriendsAlive = 0;
  Game.EnemiesAlive = 0;
  for (int32_t s = 1; s <= SlotCount; ++s) {
    TTialo* body = At(s);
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

void TAll::Step(TCamera& camera) {
  if (Game.GameResult == kResultOpen) ++Game.BattleSteps;
  SeedStep();
  Housekeep();
  for (int32_t s = 1; s <= SlotCount; ++s) {
    if (TTialo* body = At(s)) body->Step(camera);
  }
}

}  // namespace vnr5
