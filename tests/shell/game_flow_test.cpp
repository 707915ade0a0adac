/*
 * Drives the creation of ships, the loading of models and the change of game modes on the real
 * global world, with small model files in a temporary current folder and a fixed clock. Tests set
 * fields of the shared game state, call the flow functions and then read the world's slots, the
 * generator's seed or the recorded message boxes. Since all of that state is global, the fixture
 * resets it before each test, and a test that loops over cases must clear the world or the load
 * state itself.
 */
#include "shell/game_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/sound_player.h"
#include "effects/smoke.h"
#include "engine/random.h"
#include "engine/world_box.h"
#include "framework/canvas.h"
#include "framework/clock.h"
#include "shell/cameras.h"
#include "shell/settings.h"
#include "shell/status_text.h"
#include "support/battle_models.h"
#include "support/current_folder.h"
#include "support/fixed_clock.h"
#include "support/message_box_recorder.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/pilot_tuning.h"
#include "world/world_list.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::FixedClock;
using testing::TempFolder;
using testing::WriteBattleModels;

class GameFlow : public ::testing::Test {
 protected:
  // The current folder changes in the initializer list, before the body runs, so bare model file
  // names resolve inside the temporary folder.
  GameFlow() : here_(folder_.File("")) {
    WriteBattleModels(folder_);
    ResetGameState();
    ResetRandom();
    ResetSettings();
    ResetEmitterParticles();
    ResetModelTemplates();
    ResetNeededModels();
    ResetApplication();
    InitPilotTuning();
    SetGameClock(&clock_);
    CreateCameras(800, 600, &InstalledCanvas());
    World.Init();
    ResetSound();
  }
  ~GameFlow() override {
    ResetSound();
    World.Done();
    // The global clock points at a member of this fixture and must be let go before that member is
    // destroyed.
    SetGameClock(nullptr);
  }

  // Gives the positions in slot order and skips empty slots, so comparing two results compares two
  // worlds ship by ship, and the size is the number of occupied slots.
  static std::vector<Vec3> ShipPositions() {
    std::vector<Vec3> positions;
    for (int32_t s = 1; s <= kSlotCount; ++s) {
      if (const Body* body = World.At(s)) positions.push_back(body->Position);
    }
    return positions;
  }

  TempFolder folder_;
  CurrentFolder here_;
  FixedClock clock_;
};

TEST_F(GameFlow, ThePlayerTakesSlotOneAndTheEnemiesFollow) {
  CreateShips();
  const Body& player = *World.At(PlayerIndex);
  EXPECT_EQ(player.Kind, kKindShip);
  EXPECT_EQ(player.Team, kTeamPlayer);
  EXPECT_EQ(player.Level, 3);
  EXPECT_FALSE(player.Piloted);
  EXPECT_EQ(player.MaxSpeed, PilotTuningRow(3).TopSpeed);
  EXPECT_NEAR(player.Speed, PilotTuningRow(3).CruiseSpeed, 1e-3);
  EXPECT_EQ(player.AttachedCount, 2);
  EXPECT_EQ(player.Gun->Capacity, EmitterParticles.GunEx);
  // With the enemy count left as the reset sets it, ten enemies fill slots 2 to 11, and slot 12
  // stays empty.
  for (int32_t s = 2; s <= 11; ++s) {
    SCOPED_TRACE(s);
    const Body& enemy = *World.At(s);
    EXPECT_EQ(enemy.Team, kTeamEnemy);
    EXPECT_TRUE(enemy.Piloted);
    EXPECT_EQ(enemy.Level, 2);
    EXPECT_EQ(enemy.AttachedCount, 2);
    EXPECT_EQ(enemy.Gun->Capacity, EmitterParticles.Gun);
    EXPECT_GT(VecLength(VecFromTo(player.Position, enemy.Position)), 200);
    EXPECT_EQ(BoxSide(enemy.Position, WorldBox), 0);
  }
  EXPECT_EQ(World.At(12), nullptr);
}

TEST_F(GameFlow, AnEnemyDrawnNearThePlayerIsPlacedAgain) {
  CreateShip(kShipPlayer);
  // With the player at the origin, the length of an enemy's position is also its distance from the
  // player, which the check on the placed ship relies on.
  ASSERT_EQ(World.At(PlayerIndex)->Position, Vec3{});
  // From this seed the first place drawn is (-130.03, 71.94, -117.31), 189.3 from the player.
  Random.Seed = 257;
  CreateShip(kShipEnemy);
  const Vec3 placed = World.At(2)->Position;
  EXPECT_GT(VecLength(placed), 200);
  EXPECT_GT(VecLength(VecFromTo(placed, {-130.03f, 71.94f, -117.31f})), 1);
}

TEST_F(GameFlow, EasyAndCadetEnemiesFlyAtLevelOne) {
  for (const GameLevel level : {GameLevel::Easy, GameLevel::Cadet}) {
    // Emptying the world puts the next level's player back in slot 1 and its three enemies in 2 to
    // 4; otherwise the first level's ships would still hold those slots.
    World.Done();
    World.Init();
    Game.Level = level;
    Game.EnemyCount = 3;
    CreateShips();
    for (int32_t s = 2; s <= 4; ++s) {
      EXPECT_EQ(World.At(s)->Level, 1);
      EXPECT_EQ(World.At(s)->MaxSpeed, PilotTuningRow(1).TopSpeed);
    }
    EXPECT_EQ(World.At(5), nullptr);
  }
}

TEST_F(GameFlow, AMissingShipModelMakesNoShipOfItsType) {
  std::filesystem::remove(folder_.File("SHIP2.DES"));
  Game.EnemyCount = 2;
  CreateShips();
  // Slot 1 is not held back for the player: with no player ship made, the two enemies move up into
  // slots 1 and 2.
  EXPECT_EQ(World.At(1)->Team, kTeamEnemy);
  EXPECT_EQ(World.At(2)->Team, kTeamEnemy);
  EXPECT_EQ(World.At(3), nullptr);
}

TEST_F(GameFlow, NoBattleStartsWithoutBothSidesAndThePlayerIsToldWhy) {
  struct Case {
    const char* file;
    std::vector<uint8_t> bytes;  // none: the file is missing
    std::string loadMessage;
    std::string refusal;
  };
  // In the second case the first four bytes hold 12, the number of bytes after them, so loading
  // gets past the length and stops at the model name.
  const Case cases[] = {
      {"SHIP2.DES",
       {},
       "Cannot load the model file SHIP2.DES: no such file. No battle can start without the "
       "player's ship.",
       "No battle can start without the player's ship: the model file SHIP2.DES: no such file."},
      {"SHIP2.DES",
       {12, 0, 0, 0, 'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l', '!'},
       "Cannot load the model file SHIP2.DES: the file ends before the model name. No battle "
       "can start without the player's ship.",
       "No battle can start without the player's ship: the model file SHIP2.DES: the file ends "
       "before the model name."},
      {"SHIP2109_1.DES",
       {},
       "Cannot load the model file SHIP2109_1.DES: no such file. No battle can start without "
       "enemy ships.",
       "No battle can start without enemy ships: the model file SHIP2109_1.DES: no such file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadMessage);
    // Writes the full set again, so that each case lacks or damages just its own file and not the
    // one from the case before.
    WriteBattleModels(folder_);
    std::filesystem::remove(c.file);
    if (!c.bytes.empty()) folder_.Write(c.file, c.bytes);
    ResetApplication();
    ResetNeededModels();
    testing::MessageBoxRecorder recorder;
    // N, then Enter on the waiting world: neither battle runs.
    NewGame(false, kModeRunning);
    EXPECT_EQ(Game.GameMode, kModeWaiting);
    SetMode(kModeRunning);
    EXPECT_EQ(Game.GameMode, kModeWaiting);
    // Enter again says nothing more: the waiting text tells what is missing.
    SetMode(kModeRunning);
    // Three attempts to start give exactly two messages, one for the failed load and one for the
    // refusal.
    EXPECT_EQ(recorder.Texts, (std::vector<std::string>{c.loadMessage, c.refusal}));
    const std::vector<std::string>& missing = StatusText.MissingSide;
    ASSERT_EQ(missing.size(), 2u);
    // The waiting text keeps the refusal in two parts: "No battle can start without enemy ships"
    // and "the model file SHIP2109_1.DES: no such file" join with a colon and a full stop into the
    // message box's sentence.
    EXPECT_EQ(missing[0] + ": " + missing[1] + ".", c.refusal);
  }
  // Nothing is reset after the last refused case, so this shows that a new game recovers by itself
  // once the files are back, and clears the waiting text.
  WriteBattleModels(folder_);
  NewGame(true, kModeRunning);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  EXPECT_TRUE(StatusText.MissingSide.empty());
}

TEST_F(GameFlow, ATemplateThatCannotLoadIsToldOnce) {
  std::filesystem::remove(kWreckModelFile);
  folder_.Write(kFireModelFile, {1, 2, 3});
  testing::MessageBoxRecorder recorder;
  LoadTemplates();
  // The second call meets the same two bad files, yet the list below holds one message for each.
  LoadTemplates();
  EXPECT_EQ(recorder.Texts,
            (std::vector<std::string>{
                "Cannot load the model file CUBE128.DES: no such file. Wreck pieces are not drawn.",
                "Cannot load the model file TEXAM2.DES: the length field does not fit the file. "
                "Fires are not drawn."}));
  EXPECT_TRUE(ModelTemplates.WreckTemplate.Vertices.empty());
  EXPECT_TRUE(ModelTemplates.FireTemplate.Vertices.empty());
}

TEST_F(GameFlow, ReseedingTakesTheClockOrTheGameNumber) {
  Game.RandomGame = false;
  // With the game number still as the reset left it, the seed comes from the clock and the game is
  // marked random, although the flag was off. With 4242 chosen below, the number itself becomes
  // the seed and the flag stays off.
  ReseedGame();
  EXPECT_EQ(Random.Seed, MillisecondsSinceMidnight({1, 2, 3, 4}));
  EXPECT_TRUE(Game.RandomGame);
  Game.GameNumber = 4242;
  Game.RandomGame = false;
  ReseedGame();
  EXPECT_EQ(Random.Seed, 4242u);
  EXPECT_FALSE(Game.RandomGame);
}

TEST_F(GameFlow, ANewGameReplacesTheWorldAndEntersTheMode) {
  CreateShips();
  // These leftovers of a finished battle all differ from what a new game must show, so the checks
  // below cannot pass on values that were merely never touched.
  Game.ResultPending = true;
  Game.GameResult = kResultWon;
  Game.Cause = LossCause::Rammed;
  Game.BattleSteps = 900;
  Game.EndCountdown = 12;
  NewGame(false, kModeWaiting);
  EXPECT_EQ(Game.GameResult, kResultOpen);
  EXPECT_EQ(Game.Cause, LossCause::None);
  EXPECT_EQ(Game.BattleSteps, 0);
  EXPECT_EQ(Game.EndCountdown, 0);
  // Eleven ships, one player and ten enemies, means the ships created at the start were replaced
  // and not added to.
  EXPECT_EQ(ShipPositions().size(), 11u);
  EXPECT_FALSE(Game.ShowMode);
  EXPECT_FALSE(Game.ShowView);
  EXPECT_FALSE(Game.ResultPending);
  EXPECT_TRUE(Game.GameRunning);
  EXPECT_EQ(Game.GameMode, kModeWaiting);
  // The first argument ends up in ShowMode, so the same call is made with both values.
  NewGame(true, kModeRunning);
  EXPECT_TRUE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
}

TEST_F(GameFlow, ModesAndNewGamesForgetTheRecordedSounds) {
  Sound.Recording.resize(3);
  SetMode(kModeEnded);
  EXPECT_TRUE(Sound.Recording.empty());
  // The mode change has just emptied the recording, so it is filled again to give the new game
  // something to forget.
  Sound.Recording.resize(3);
  NewGame(true, kModeRunning);
  EXPECT_TRUE(Sound.Recording.empty());
}

TEST_F(GameFlow, ANumberedGamePlacesItsShipsTheSameEveryTime) {
  Game.GameNumber = 77;
  Game.RandomGame = false;
  NewGame(true, kModeRunning);
  const auto first = ShipPositions();
  // Moves the generator on between the two battles, so equal positions can only come from seeding
  // it again with the game number.
  RandomInt(1000);
  NewGame(true, kModeRunning);
  EXPECT_EQ(ShipPositions(), first);
  EXPECT_EQ(Game.LastNumberedBattle, 77);
  Game.GameNumber = 78;
  NewGame(true, kModeRunning);
  EXPECT_NE(ShipPositions(), first);
  // A number drawn at random does not replay: the last numbered battle stays.
  Game.RandomGame = true;
  NewGame(true, kModeRunning);
  EXPECT_EQ(Game.LastNumberedBattle, 78);
}

TEST_F(GameFlow, CadetEnemiesStartFarFromThePlayer) {
  struct Case {
    GameLevel level;
    double nearest;
    // Normal battles place enemies well inside the Cadet distance.
    double nearestBelow;
  };
  // For Normal the nearest enemy must lie between 200 and 3000, for Cadet beyond 3000, where 1e9
  // serves as no real upper limit. The Normal row shows that the Cadet distance comes from the
  // level and not from luck with the seeds.
  for (const Case c : {Case{GameLevel::Normal, 200, 3000}, Case{GameLevel::Cadet, 3000, 1e9}}) {
    Game.Level = c.level;
    double least = 1e9;
    // Twenty seeds with ten enemies each give 200 placements per level, and the least distance
    // among them is what gets checked. The seeds are set directly, so each run draws the same
    // places.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      World.Done();
      World.Init();
      Random.Seed = seed;
      CreateShips();
      const Vec3 player = World.At(PlayerIndex)->Position;
      for (int32_t s = 2; s <= 11; ++s) {
        least = std::min(least, VecLength(VecFromTo(player, World.At(s)->Position)));
      }
    }
    EXPECT_GT(least, c.nearest);
    EXPECT_LT(least, c.nearestBelow);
  }
}

TEST_F(GameFlow, TemplatesComeFromTheirModelFiles) {
  // Both model files are intact in the fixture's folder here, so this is the counterpart of the
  // test with a missing and a damaged one, where the templates stay empty.
  LoadTemplates();
  EXPECT_FALSE(ModelTemplates.WreckTemplate.Vertices.empty());
  EXPECT_FALSE(ModelTemplates.FireTemplate.Vertices.empty());
}

}  // namespace
}  // namespace vnr5
