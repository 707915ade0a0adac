#include "records/game_list.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "framework/clock.h"
#include "support/fixed_clock.h"
#include "support/read_all.h"
#include "support/temp_folder.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

using testing::FixedClock;
using testing::ReadAll;
using testing::TempFolder;

class GameListTest : public ::testing::Test {
 protected:
  GameListTest() {
    ResetGameList();
    ResetGameState();
    ResetRandom();
    SetGameClock(&clock_);
  }
  ~GameListTest() override {
    SetGameClock(nullptr);
    ResetGameList();
    ResetGameState();
    ResetRandom();
  }
  FixedClock clock_;
};

TEST_F(GameListTest, FileLinesEndInAnyOfTheThreeWays) {
  TempFolder folder;
  folder.WriteText("GameList.dat", "12\r\n7\n\n300\r5\r\n");
  EXPECT_EQ(ReadGameListFile(folder.File("GameList.dat")),
            (std::vector<std::string>{"12", "7", "", "300", "5"}));
  EXPECT_TRUE(ReadGameListFile(folder.File("missing.dat")).empty());
}

TEST_F(GameListTest, WrittenWithCarriageReturnAndLineFeed) {
  TempFolder folder;
  const std::string file = folder.File("GameList.dat");
  ASSERT_TRUE(WriteGameListFile(file, {"10", "9"}));
  EXPECT_EQ(ReadAll(file), "10\r\n9\r\n");
  ASSERT_TRUE(WriteGameListFile(file, {}));
  EXPECT_EQ(ReadAll(file), "");
}

TEST_F(GameListTest, SortedAsTextWithoutRegardToCase) {
  std::vector<std::string> lines = {"9", "b2", "10", "A1", "100", "-4"};
  SortGameLines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"-4", "10", "100", "9", "A1", "b2"}));
  EXPECT_EQ(InsertGameLine(lines, "a10"), 5);
  EXPECT_EQ(InsertGameLine(lines, "0"), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"-4", "0", "10", "100", "9", "A1", "a10", "b2"}));
  EXPECT_TRUE(HasGameLine(lines, "B2"));
  EXPECT_FALSE(HasGameLine(lines, "b"));
}

TEST_F(GameListTest, LinesReadAsNumbers) {
  EXPECT_EQ(GameNumberOf("1234"), 1234);
  EXPECT_EQ(GameNumberOf("-5"), -5);
  EXPECT_EQ(GameNumberOf("2147483647"), 2147483647);
  for (const char* text : {"", "x1", "12a", " 12", "2147483648", "1.5"}) {
    EXPECT_EQ(GameNumberOf(text), 0) << text;
  }
}

TEST_F(GameListTest, SelectedGameIsTakenWhenALineIsSelected) {
  const std::vector<std::string> lines = {"10", "77", "x"};
  TakeOverShowChoice(kShowSelected, lines, 1);
  EXPECT_EQ(GameList.ShowGameMode, kShowSelected);
  EXPECT_EQ(Game.GameNumber, 77);
  EXPECT_FALSE(Game.RandomGame);
  TakeOverShowChoice(kShowSelected, lines, 2);
  EXPECT_EQ(Game.GameNumber, 0);
  Game.GameNumber = 5;
  Game.RandomGame = true;
  TakeOverShowChoice(kShowSelected, lines, -1);
  EXPECT_EQ(Game.GameNumber, 5);
  EXPECT_TRUE(Game.RandomGame);
}

TEST_F(GameListTest, RandomChoicesLeaveTheGamesSequenceAlone) {
  Random.Seed = 99;
  TakeOverShowChoice(kShowRandomFromList, {"10", "20", "30"}, -1);
  EXPECT_EQ(Random.Seed, 99u);
  EXPECT_TRUE(Game.GameNumber == 10 || Game.GameNumber == 20 || Game.GameNumber == 30);
  EXPECT_FALSE(Game.RandomGame);
  TakeOverShowChoice(kShowRandom, {}, -1);
  EXPECT_EQ(Random.Seed, 99u);
  EXPECT_TRUE(Game.RandomGame);
  EXPECT_GE(Game.GameNumber, 0);
  EXPECT_EQ(GameList.ShowGameMode, kShowRandom);
}

TEST_F(GameListTest, NothingToChooseFromChangesNothing) {
  Game.GameNumber = 42;
  Game.RandomGame = true;
  TakeOverShowChoice(kShowRandomFromList, {}, -1);
  EXPECT_EQ(Game.GameNumber, 42);
  EXPECT_TRUE(Game.RandomGame);
  TakeOverShowChoice(-1, {"1"}, 0);
  EXPECT_EQ(GameList.ShowGameMode, -1);
  EXPECT_EQ(Game.GameNumber, 42);
  EXPECT_TRUE(Game.RandomGame);
}

}  // namespace
}  // namespace vnr5
