/*
 * Checks how the shared World list hands out and frees slots, what Housekeep counts and retires,
 * and in which order Step does its work. Bodies go in through Listed or ListShip, the test acts on
 * World, and the results are read back from the slots, the Game counters and the bodies' own
 * fields. Slot numbers carry much of the meaning: a rocket names its owner by slot, and the order
 * of listing decides which slot a ship gets. The random generator is shared too, so a test that
 * predicts a draw sets the seed first.
 */
#include "world/world_list.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "support/combat_fixture.h"

namespace vnr5 {
namespace {

class WorldListTest : public testing::CombatTest {
 protected:
  WorldListTest() {
    // A numbered game makes World.Step set the seed to the game number, here 7, so the steps below
    // run the same way every time.
    Game.RandomGame = false;
    Game.GameNumber = 7;
  }

  // Lists a fresh body of the kind and returns its slot.
  static int32_t Listed(int32_t kind, int32_t team = kTeamNone) {
    auto body = std::make_unique<Body>();
    body->Setup(kind, "body");
    body->Elements.resize(1);
    body->SetTeam(team);
    return List(std::move(body));
  }

  Camera camera{CameraRole::Main};
};

TEST_F(WorldListTest, AddTakesTheLowestEmptySlot) {
  EXPECT_EQ(Listed(kKindPlain), 1);
  EXPECT_EQ(Listed(kKindPlain), 2);
  EXPECT_EQ(Listed(kKindPlain), 3);
  // The hole at 2 must be filled before slot 4 is used, and the new body's Index must follow its
  // slot.
  World.Remove(2);
  EXPECT_EQ(Listed(kKindPlain), 2);
  EXPECT_EQ(World.At(2)->Index, 2);
}

TEST_F(WorldListTest, AddIntoAFullListDestroysTheBodyAndLeavesTheWorldAlone) {
  FillWorld();
  auto piece = std::make_unique<Body>();
  piece->Setup(kKindPlain, "wreck 1");
  piece->Elements.resize(1);
  // Add takes the pointer by reference and empties it even when no slot is free, so a caller must
  // not use the body afterwards.
  World.Add(piece);
  EXPECT_EQ(piece, nullptr);
  EXPECT_EQ(Occupied(), kSlotCount);
  for (int32_t s = 1; s <= kSlotCount; ++s) EXPECT_EQ(World.At(s)->Index, s);
}

TEST_F(WorldListTest, RemoveIgnoresSlotsOutOfRangeAndEmptySlots) {
  Listed(kKindPlain);
  Listed(kKindPlain);
  World.Remove(2);
  // 0, -1 and 261 lie outside the list, 2 was filled and then emptied, and 200 was never filled.
  for (int32_t slot : {0, -1, 261, 2, 200}) {
    World.Remove(slot);
    EXPECT_EQ(Occupied(), 1) << slot;
  }
  EXPECT_EQ(World.At(0), nullptr);
  EXPECT_EQ(World.At(261), nullptr);
}

TEST_F(WorldListTest, RemovingARocketResetsWhateverHoldsItsOwnersSlot) {
  const int32_t ship = ListShip(kTeamPlayer);
  const int32_t rocket = Listed(kKindRocket);
  // Owner is a slot number, not a pointer, so on removal it leads to whichever body is in that
  // slot by then.
  World.At(rocket)->Owner = ship;
  // The launcher died and another body took its slot: that body is reset all the same.
  World.Remove(ship);
  EXPECT_EQ(Listed(kKindPlain), ship);
  Body& newcomer = *World.At(ship);
  newcomer.RocketCooldown = 30;
  newcomer.AimOk = true;
  newcomer.Target = 5;
  newcomer.Health = 55;
  World.Remove(rocket);
  EXPECT_EQ(World.At(rocket), nullptr);
  EXPECT_EQ(newcomer.RocketCooldown, 0);
  EXPECT_FALSE(newcomer.AimOk);
  EXPECT_EQ(newcomer.Target, 0);
  // The reset covers the rocket cooldown, the aim and the target; health stays as it was.
  EXPECT_EQ(newcomer.Health, 55);
}

TEST_F(WorldListTest, RemovingARocketWithoutOwnerTouchesNothingElse) {
  // 0 and 261 are no slots, and 3 is empty because the ship and the rocket take 1 and 2. Both are
  // removed again in each pass, so the next pass gets the same slots.
  for (int32_t owner : {0, 261, 3}) {
    SCOPED_TRACE(owner);
    const int32_t other = ListShip(kTeamEnemy);
    World.At(other)->RocketCooldown = 9;
    const int32_t rocket = Listed(kKindRocket);
    World.At(rocket)->Owner = owner;
    World.Remove(rocket);
    EXPECT_EQ(World.At(other)->RocketCooldown, 9);
    World.Remove(other);
  }
}

TEST_F(WorldListTest, HousekeepCountsShipsPerTeamAndRetiresFinishedBodies) {
  ListShip(kTeamPlayer);
  ListShip(kTeamEnemy);
  ListShip(kTeamEnemy);
  // An enemy rocket does not count as an enemy ship, so EnemiesAlive stays at 2.
  Listed(kKindRocket, kTeamEnemy);
  const int32_t old = Listed(kKindPlain);
  const int32_t young = Listed(kKindPlain);
  const int32_t endless = Listed(kKindPlain);
  World.At(old)->LifeSpan = 40;
  // Age must exceed LifeSpan: 41 against 40 retires the body, 40 against 40 does not. The third
  // body keeps the LifeSpan it was set up with, and even an age of 1000 does not end it.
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

TEST_F(WorldListTest, ADestroyedShipTurnsIntoFireInItsSlotAndThrowsOutFourToSevenPieces) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    World.Done();
    World.Init();
    ListShip(kTeamPlayer);
    const int32_t enemy = ListShip(kTeamEnemy, {500, 0, 0});
    ListShip(kTeamEnemy, {-500, 0, 0});
    World.At(enemy)->Health = 0;
    // The piece count is the first draw of the explosion. RandomInt(4) gives 0 to 3, so 4 to 7
    // pieces; the seed is then put back so that Housekeep makes the same draw.
    Random.Seed = seed;
    const int32_t pieces = 4 + RandomInt(4);
    Random.Seed = seed;
    World.Housekeep();
    const Body& fire = *World.At(enemy);
    EXPECT_EQ(fire.Kind, kKindFire);
    EXPECT_EQ(fire.Name, "f");
    EXPECT_EQ(fire.Dead, 1);
    EXPECT_EQ(fire.Position, (Vec3{500, 0, 0}));
    EXPECT_EQ(static_cast<int32_t>(Named("wreck ").size()), pieces);
    // The three ships' slots stay occupied, one of them now by the fire, and the pieces come on
    // top.
    EXPECT_EQ(Occupied(), 3 + pieces);
    EXPECT_EQ(Game.FriendsAlive, 1);
    EXPECT_EQ(Game.EnemiesAlive, 1);
  }
}

TEST_F(WorldListTest, AFinishedShipWithHealthLeftIsRemovedWithoutPieces) {
  const int32_t ship = ListShip(kTeamEnemy);
  // Old age alone retires this ship, 6 being past 5. With health left it neither burns nor throws
  // out pieces.
  World.At(ship)->LifeSpan = 5;
  World.At(ship)->Age = 6;
  World.Housekeep();
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(Game.EnemiesAlive, 0);
}

TEST_F(WorldListTest, AShipDestroyedInAStepCountsUntilTheNextHousekeeping) {
  ListShip(kTeamPlayer);
  // Two enemies on top of each other collide in their own steps and destroy each other.
  ListShip(kTeamEnemy, {3000, 0, 0});
  ListShip(kTeamEnemy, {3000, 0, 0});
  World.Step(camera);
  EXPECT_EQ(World.At(2)->Health, 0);
  EXPECT_EQ(World.At(3)->Health, 0);
  // Housekeeping counts before the bodies move, so ships that die during the step are still in the
  // count. The next step turns them into fire first and then counts none.
  EXPECT_EQ(Game.EnemiesAlive, 2);
  World.Step(camera);
  EXPECT_EQ(Game.EnemiesAlive, 0);
  EXPECT_EQ(World.At(2)->Kind, kKindFire);
  EXPECT_EQ(World.At(3)->Kind, kKindFire);
}

TEST_F(WorldListTest, TheLastEnemyDyingWinsInThatStepAndTheLostPlayerOverridesIt) {
  // The player's ship and the last enemy ram each other in the same step.
  ListShip(kTeamPlayer, {3000, 0, 0});
  ListShip(kTeamEnemy, {3000, 0, 0});
  World.Step(camera);
  // The win is set during the collision itself, while the player's ship is also down to 0. The
  // loss follows only when the next housekeeping turns that ship into fire, and it replaces both
  // the result and the countdown.
  EXPECT_EQ(Game.GameResult, kResultWon);
  EXPECT_EQ(Game.EndCountdown, 40);
  EXPECT_EQ(World.At(PlayerIndex)->Health, 0);
  World.Step(camera);
  EXPECT_EQ(Game.GameResult, kResultLost);
  EXPECT_EQ(Game.EndCountdown, 50);
  EXPECT_EQ(Game.FriendsAlive, 0);
}

TEST_F(WorldListTest, ABodyAddedDuringAStepIsSteppedAtOnceOnlyInALaterSlot) {
  // The enemies collide in slots 2 and 3 and throw out pieces: the first piece takes the empty
  // slot 1 and waits for the next step, the others go after slot 3 and are stepped at once.
  Listed(kKindPlain);
  ListShip(kTeamEnemy, {3000, 0, 0});
  ListShip(kTeamEnemy, {3000, 0, 0});
  World.Remove(1);
  World.Step(camera);
  ASSERT_NE(World.At(1), nullptr);
  EXPECT_EQ(World.At(1)->Kind, kKindPlain);
  EXPECT_EQ(World.At(1)->Age, 0);
  for (int32_t s = 4; s <= kSlotCount && World.At(s); ++s) {
    EXPECT_EQ(World.At(s)->Kind, kKindPlain);
    EXPECT_EQ(World.At(s)->Age, 1) << s;
  }
}

TEST_F(WorldListTest, DoneEmptiesTheListAndRemovesTheHooks) {
  EXPECT_EQ(Particles.HitTestHook, &GunHitTest);
  ListShip(kTeamPlayer);
  Listed(kKindPlain);
  World.Done();
  EXPECT_EQ(World.SlotCount, 0);
  EXPECT_EQ(World.At(1), nullptr);
  EXPECT_EQ(Particles.HitTestHook, nullptr);
  EXPECT_EQ(Particles.SoundEvent, nullptr);
  World.Init();
  EXPECT_EQ(World.SlotCount, kSlotCount);
  EXPECT_EQ(Occupied(), 0);
}

TEST_F(WorldListTest, EveryStepReseedsANumberedGame) {
  World.Step(camera);
  EXPECT_EQ(Random.Seed, 7u);
  // This draw moves the seed away from 7, so finding 7 again proves that the second step set it
  // anew.
  RandomInt(10);
  World.Step(camera);
  EXPECT_EQ(Random.Seed, 7u);
}

}  // namespace
}  // namespace vnr5
