#include "world/world_list.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/random.h"
#include "shell/settings.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

class WorldList : public ::testing::Test {
 protected:
  WorldList() {
    ResetRandom();
    ResetSettings();
    ResetGameState();
    Game.RandomGame = false;
    Game.GameNumber = 7;
    World.Init();
  }
  ~WorldList() override { World.Done(); }

  static std::unique_ptr<TTialo> Made(int32_t kind, int32_t team = kTeamNone) {
    auto body = std::make_unique<TTialo>();
    body->Setup(kind, "body");
    if (team != kTeamNone) body->SetTeam(team);
    return body;
  }

  // Adds a body and returns its slot.
  static int32_t Listed(int32_t kind, int32_t team = kTeamNone) {
    auto body = Made(kind, team);
    TTialo* raw = body.get();
    World.Add(body);
    return raw->Index;
  }

  static int32_t Occupied() {
    int32_t n = 0;
    for (int32_t s = 1; s <= kSlotCount; ++s) n += World.At(s) != nullptr;
    return n;
  }

  TCamera camera{CameraRole::Main};
};

TEST_F(WorldList, AddTakesTheLowestEmptySlot) {
  EXPECT_EQ(Listed(kKindPlain), 1);
  EXPECT_EQ(Listed(kKindPlain), 2);
  EXPECT_EQ(Listed(kKindPlain), 3);
  World.Remove(2);
  EXPECT_EQ(Listed(kKindPlain), 2);
  EXPECT_EQ(World.At(2)->Index, 2);
}

TEST_F(WorldList, AddIntoAFullListDestroysTheBodyAndLeavesTheWorldAlone) {
  for (int32_t s = 1; s <= kSlotCount; ++s) Listed(kKindPlain);
  auto piece = Made(kKindPlain);
  World.Add(piece);
  EXPECT_EQ(piece, nullptr);
  EXPECT_EQ(Occupied(), kSlotCount);
  for (int32_t s = 1; s <= kSlotCount; ++s) EXPECT_EQ(World.At(s)->Index, s);
}

TEST_F(WorldList, RemoveIgnoresSlotsOutOfRangeAndEmptySlots) {
  Listed(kKindPlain);
  Listed(kKindPlain);
  World.Remove(2);
  for (int32_t slot : {0, -1, 261, 2, 200}) {
    World.Remove(slot);
    EXPECT_EQ(Occupied(), 1) << slot;
  }
  EXPECT_EQ(World.At(0), nullptr);
  EXPECT_EQ(World.At(261), nullptr);
}

TEST_F(WorldList, RemovingARocketResetsWhateverHoldsItsOwnersSlot) {
  const int32_t ship = Listed(kKindShip, kTeamPlayer);
  const int32_t rocket = Listed(kKindRocket);
  World.At(rocket)->Owner = ship;
  // The launcher died and another body took its slot: that body is reset all the same.
  World.Remove(ship);
  EXPECT_EQ(Listed(kKindShip, kTeamEnemy), ship);
  TTialo& newcomer = *World.At(ship);
  newcomer.RocketCooldown = 30;
  newcomer.AimOk = true;
  newcomer.Target = 5;
  newcomer.Health = 55;
  World.Remove(rocket);
  EXPECT_EQ(World.At(rocket), nullptr);
  EXPECT_EQ(newcomer.RocketCooldown, 0);
  EXPECT_FALSE(newcomer.AimOk);
  EXPECT_EQ(newcomer.Target, 0);
  EXPECT_EQ(newcomer.Health, 55);
}

TEST_F(WorldList, RemovingARocketWithoutOwnerTouchesNothingElse) {
  for (int32_t owner : {0, 261, 3}) {
    SCOPED_TRACE(owner);
    const int32_t other = Listed(kKindShip);
    World.At(other)->RocketCooldown = 9;
    const int32_t rocket = Listed(kKindRocket);
    World.At(rocket)->Owner = owner;
    World.Remove(rocket);
    EXPECT_EQ(World.At(other)->RocketCooldown, 9);
    World.Remove(other);
  }
}

TEST_F(WorldList, HousekeepCountsShipsPerTeamAndRetiresFinishedBodies) {
  Listed(kKindShip, kTeamPlayer);
  Listed(kKindShip, kTeamEnemy);
  Listed(kKindShip, kTeamEnemy);
  const int32_t old = Listed(kKindPlain);
  const int32_t young = Listed(kKindPlain);
  const int32_t endless = Listed(kKindPlain);
  World.At(old)->LifeSpan = 40;
  World.At(old)->Age = 41;
  World.At(young)->LifeSpan = 40;
  World.At(young)->Age = 40;
  World.At(endless)->Age = 1000;
  World.Housekeep();
  EXPECT_EQ(Game.FriendsAlive, 1);
  EXPECT_EQ(Game.EnemiesAlive, 2);
  EXPECT_EQ(World.At(old), nullptr);
  EXPECT_NE(World.At(young), nullptr);
  EXPECT_NE(World.At(endless), nullptr);
}

TEST_F(WorldList, AFinishedShipWithHealthLeftIsRemovedWithoutPieces) {
  const int32_t ship = Listed(kKindShip, kTeamEnemy);
  World.At(ship)->LifeSpan = 5;
  World.At(ship)->Age = 6;
  World.Housekeep();
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(Game.EnemiesAlive, 0);
}

TEST_F(WorldList, DoneEmptiesTheListAndInitStartsAFreshOne) {
  Listed(kKindShip);
  Listed(kKindPlain);
  World.Done();
  EXPECT_EQ(World.SlotCount, 0);
  EXPECT_EQ(World.At(1), nullptr);
  World.Init();
  EXPECT_EQ(World.SlotCount, kSlotCount);
  EXPECT_EQ(Occupied(), 0);
}

TEST_F(WorldList, EveryStepReseedsANumberedGame) {
  World.Step(camera);
  EXPECT_EQ(Random.Seed, 7u);
  RandomInt(10);
  World.Step(camera);
  EXPECT_EQ(Random.Seed, 7u);
}

}  // namespace
}  // namespace vnr5
