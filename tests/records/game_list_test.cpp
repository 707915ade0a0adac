/*
 * Checks how the lines of the game list are read, written and sorted, and how a choice among them
 * becomes a game number. Lines stay text throughout and are turned into numbers when a choice is
 * taken over. TakeOverShowChoice keeps the mode in the shared GameList and puts the number and the
 * random flag into the variables passed to it. The list, the random state and the clock are
 * global, so the fixture resets them around each test.
 */
#include "records/game_list.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "framework/clock.h"
#include "support/fixed_clock.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::FixedClock;
using testing::ReadAll;
using testing::TempFolder;

class GameListTest : public ::testing::Test {
 protected:
  GameListTest() {
    ResetGameList();
    ResetRandom();
    SetGameClock(&clock_);
  }
  ~GameListTest() override {
    // clock_ is destroyed right after this body, so the global pointer to it has to go first.
    SetGameClock(nullptr);
    ResetGameList();
    ResetRandom();
  }
  // Takes over the choice into GameNumber and RandomGame.
  void TakeOver(int32_t mode, const std::vector<std::string>& lines, int32_t selected) {
    TakeOverShowChoice(mode, lines, selected, GameNumber, RandomGame);
  }
  FixedClock clock_;
  int32_t GameNumber = 0;
  bool RandomGame = true;
};

TEST_F(GameListTest, FileLinesEndInAnyOfTheThreeWays) {
  TempFolder folder;
  // A carriage return with its line feed ends one line, not two. The second of two line feeds
  // makes an empty line that is kept, while the ending after 5 adds none.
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
  // The result is the index from 0 at which the line landed: a10 follows A1 at 4, so it gets 5.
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
  // The whole text must be a number that fits in 32 bits; 2147483648 is one too large and reads as
  // 0, like plain text.
  for (const char* text : {"", "x1", "12a", " 12", "2147483648", "1.5"}) {
    EXPECT_EQ(GameNumberOf(text), 0) << text;
  }
}

TEST_F(GameListTest, SelectedGameIsTakenWhenALineIsSelected) {
  const std::vector<std::string> lines = {"10", "77", "x"};
  TakeOver(kShowSelected, lines, 1);
  EXPECT_EQ(GameList.ShowGameMode, kShowSelected);
  EXPECT_EQ(GameNumber, 77);
  EXPECT_FALSE(RandomGame);
  TakeOver(kShowSelected, lines, 2);
  EXPECT_EQ(GameNumber, 0);
  // Values that no line here would give, so that a write without a selection would show.
  GameNumber = 5;
  RandomGame = true;
  TakeOver(kShowSelected, lines, -1);
  EXPECT_EQ(GameNumber, 5);
  EXPECT_TRUE(RandomGame);
}

TEST_F(GameListTest, RandomChoicesLeaveTheGamesSequenceAlone) {
  Random.Seed = 99;
  TakeOver(kShowRandomFromList, {"10", "20", "30"}, -1);
  // The choice must not draw from Random, or opening the list would change what the game does
  // next.
  EXPECT_EQ(Random.Seed, 99u);
  EXPECT_TRUE(GameNumber == 10 || GameNumber == 20 || GameNumber == 30);
  EXPECT_FALSE(RandomGame);
  TakeOver(kShowRandom, {}, -1);
  EXPECT_EQ(Random.Seed, 99u);
  EXPECT_TRUE(RandomGame);
  EXPECT_GE(GameNumber, 0);
  EXPECT_EQ(GameList.ShowGameMode, kShowRandom);
}

TEST_F(GameListTest, NothingToChooseFromChangesNothing) {
  GameNumber = 42;
  RandomGame = true;
  TakeOver(kShowRandomFromList, {}, -1);
  EXPECT_EQ(GameNumber, 42);
  EXPECT_TRUE(RandomGame);
  // The mode is stored even when it names no way to choose, but the selected line is then ignored.
  TakeOver(-1, {"1"}, 0);
  EXPECT_EQ(GameList.ShowGameMode, -1);
  EXPECT_EQ(GameNumber, 42);
  EXPECT_TRUE(RandomGame);
}

}  // namespace
}  // namespace vnr5
