#include "shell/championship_result.h"

#include <gtest/gtest.h>

#include "records/password.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

TEST(ChampionshipResult, AWinOfTheLoggedOnPlayerEndsThePendingResult) {
  Passwords.Cost = {1, 8192};
  ResetGameState();
  tclist table;
  ASSERT_TRUE(table.AddPlayer("Vega", "pw"));
  Game.ResultPending = true;
  RecordGameResult(table, 0, 1, true);
  EXPECT_TRUE(Game.ResultPending);
  EXPECT_EQ(Game.LastPoints, 0);
  EXPECT_EQ(table.Records[1].Games, 0);

  table.CurrentName = "Vega";
  Game.ResultPending = true;
  RecordGameResult(table, 7, 0, false);
  EXPECT_FALSE(Game.ResultPending);
  EXPECT_EQ(Game.LastPoints, -10);
  RecordGameResult(table, 0, 1, false);
  EXPECT_EQ(Game.LastPoints, 100);
  EXPECT_EQ(table.Records[1].Score, 100);
  ResetGameState();
  ResetPasswords();
}

}  // namespace
}  // namespace vnr5
