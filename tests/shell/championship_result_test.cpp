/*
 * Books finished games into a championship table and reads back the pending flag, the points of
 * the last game and the totals of the player's record. The table and the global game state change
 * together, so the flag is raised again before every booking and both globals are reset at the
 * end.
 */
#include "shell/championship_result.h"

#include <gtest/gtest.h>

#include "records/password.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

TEST(ChampionshipResult, AWinOfTheLoggedOnPlayerEndsThePendingResult) {
  Passwords.Cost = {1, 8192};
  ResetGameState();
  ChampionshipTable table;
  ASSERT_TRUE(table.AddPlayer("Vega", "pw"));
  Game.ResultPending = true;
  RecordGameResult(table, true, GameLevel::Easy);
  EXPECT_TRUE(Game.ResultPending);
  EXPECT_EQ(Game.LastPoints, 0);
  EXPECT_EQ(table.Records[1].Games, 0);

  table.CurrentName = "Vega";
  Game.ResultPending = true;
  RecordGameResult(table, false, GameLevel::Normal);
  EXPECT_FALSE(Game.ResultPending);
  EXPECT_EQ(Game.LastPoints, 0);
  EXPECT_EQ(table.Records[1].Loses, 1);
  struct Case {
    GameLevel level;
    int32_t points;
  };
  for (const Case c :
       {Case{GameLevel::Normal, 100}, {GameLevel::Easy, 10}, {GameLevel::Cadet, 5}}) {
    Game.ResultPending = true;
    RecordGameResult(table, true, c.level);
    EXPECT_FALSE(Game.ResultPending);
    EXPECT_EQ(Game.LastPoints, c.points);
  }
  // 100 + 10 + 5 from the three wins; the loss adds a game but no points.
  EXPECT_EQ(table.Records[1].Score, 115);
  EXPECT_EQ(table.Records[1].Games, 4);
  ResetGameState();
  ResetPasswords();
}

}  // namespace
}  // namespace vnr5
