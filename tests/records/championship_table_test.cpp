/*
 * Exercises the championship table in memory: adding, finding, scoring, sorting, deleting and
 * listing players. Records count from slot 1 to Count, and CurrentName says whose record a result,
 * a caption or a deletion concerns. The tests set that name directly instead of logging on. They
 * also write scores straight into records, which moves nobody, so a sort follows where the order
 * matters. Changes is cleared after the setup where Modified has to report the tested step alone.
 */
#include "records/championship_table.h"

#include <gtest/gtest.h>

#include "records/registration.h"
#include "records/table_fixture.h"

namespace vnr5 {
namespace {

using testing::TableTest;

// The names in slot order; slots start at 1, so the loop includes Count itself.
std::vector<std::string> Names(const ChampionshipTable& table) {
  std::vector<std::string> names;
  for (int32_t slot = 1; slot <= table.Count; ++slot) names.push_back(table.Records[slot].Name);
  return names;
}

TEST_F(TableTest, NamesAreUniqueWithoutRegardToCase) {
  ChampionshipTable table;
  ASSERT_TRUE(table.AddPlayer("Orion", "a"));
  // In the Western code page \xE9 and \xC9 are the small and capital e acute, and folding turns
  // \xFF into \xDF. The fourth name below is therefore this one again.
  ASSERT_TRUE(table.AddPlayer("\xE9toile \xFF", "b"));
  EXPECT_FALSE(table.AddPlayer("oRION", "c"));
  EXPECT_FALSE(table.AddPlayer("\xC9TOILE \xDF", "d"));
  EXPECT_EQ(table.FindPlayer("ORION"), table.FindPlayer("orion"));
  EXPECT_NE(table.FindPlayer("orion"), 0);
  EXPECT_EQ(table.FindPlayer("Orio"), 0);
  EXPECT_EQ(table.Count, 2);
  EXPECT_TRUE(table.Modified());
}

TEST_F(TableTest, LongNamesAndPasswordsAreCutToThirty) {
  ChampionshipTable table;
  const std::string name(40, 'n');
  ASSERT_TRUE(table.AddPlayer(name, std::string(35, 'p')));
  EXPECT_EQ(table.Records[1].Name, std::string(30, 'n'));
  // The search cuts its name as the add does: forty letters find the thirty stored, and thirty-one
  // count as a duplicate.
  EXPECT_EQ(table.FindPlayer(name), 1);
  EXPECT_FALSE(table.AddPlayer(std::string(31, 'n'), "x"));
  EXPECT_TRUE(table.PasswordMatches(1, std::string(30, 'p')));
  // A password is cut when it is stored but not when it is checked, so the very text given to
  // AddPlayer fails here.
  EXPECT_FALSE(table.PasswordMatches(1, std::string(35, 'p')));
}

// A full table refuses the fifty-first player, naming its limit, unless the player in the last
// place is to make room.
TEST_F(TableTest, TheFiftyFirstPlayerReplacesSlotFiftyOnlyWhenAsked) {
  ChampionshipTable table;
  for (int32_t i = 1; i <= kMaxPlayers; ++i) {
    ASSERT_EQ(table.AddRefusal(testing::PlayerName(i), WhenFull::Refuse), "");
    ASSERT_TRUE(table.AddPlayer(testing::PlayerName(i), "pw"));
    // Scores fall from 999 for P1 to 950 for P50, so the sort puts P50 in slot 50, the place a
    // newcomer may take.
    table.Records[table.FindPlayer(testing::PlayerName(i))].Score = 1000 - i;
  }
  table.SortByScore();
  table.Changes.clear();
  ASSERT_EQ(table.Records[50].Name, "P50");
  EXPECT_TRUE(table.Full());
  EXPECT_EQ(table.AddRefusal("Newcomer", WhenFull::Refuse), kTableFull);
  EXPECT_NE(kTableFull.find("50 players"), std::string::npos) << kTableFull;
  EXPECT_FALSE(table.AddPlayer("Newcomer", "pw"));
  EXPECT_EQ(table.FindPlayer("Newcomer"), 0);
  EXPECT_EQ(table.Records[50].Name, "P50");
  EXPECT_FALSE(table.Modified());

  EXPECT_EQ(table.AddRefusal("Newcomer", WhenFull::ReplaceLast), "");
  // Permission to replace the last player does not excuse a duplicate: p7 folds to the listed P7,
  // and the refusal quotes the name as typed.
  EXPECT_EQ(table.AddRefusal("p7", WhenFull::ReplaceLast),
            "Cannot add player because a player \"p7\" already exists in the player list");
  ASSERT_TRUE(table.AddPlayer("Newcomer", "pw", WhenFull::ReplaceLast));
  EXPECT_EQ(table.Count, 50);
  EXPECT_EQ(table.Records[50].Name, "Newcomer");
  EXPECT_EQ(table.FindPlayer("P50"), 0);
  // P49 still in slot 49 shows that the newcomer displaced the last player alone.
  EXPECT_EQ(table.Records[49].Name, "P49");
}

TEST_F(TableTest, AWinScoresItsPointsAndALossCountsWithoutPoints) {
  struct Case {
    bool won;
    int32_t winPoints;
    int32_t points;
  };
  const Case cases[] = {
      {true, 100, 100}, {true, 10, 10}, {true, 5, 5}, {false, 100, 0}, {false, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.winPoints) + (c.won ? " won" : " lost"));
    ChampionshipTable table;
    ASSERT_TRUE(table.AddPlayer("Pilot", "pw"));
    // The small first letter differs from the listed name on purpose: the current player is found
    // without regard to case.
    table.CurrentName = "pilot";
    table.Records[1].Score = 1000;
    // RecordResult returns the points it gave. A loss gives 0 whatever winPoints says, so 1000
    // stays 1000, while Loses and Games still go up.
    EXPECT_EQ(table.RecordResult(c.won, c.winPoints), c.points);
    EXPECT_EQ(table.Records[1].Score, 1000 + c.points);
    EXPECT_EQ(table.Records[1].Wins, c.won ? 1 : 0);
    EXPECT_EQ(table.Records[1].Loses, c.won ? 0 : 1);
    EXPECT_EQ(table.Records[1].Games, 1);
  }
}

TEST_F(TableTest, ALossOfAPlayerWithoutPointsCountsAndKeepsHimListed) {
  ChampionshipTable table;
  ASSERT_TRUE(table.AddPlayer("Pilot", "pw"));
  table.CurrentName = "Pilot";
  // A loss takes no points away, so the score stays at 0 and does not reach the negative values
  // that SortByScore drops.
  EXPECT_EQ(table.RecordResult(false, 100), 0);
  EXPECT_EQ(table.Count, 1);
  EXPECT_EQ(table.Records[1].Score, 0);
  EXPECT_EQ(table.Records[1].Loses, 1);
  EXPECT_EQ(table.Records[1].Games, 1);
}

TEST_F(TableTest, NobodyLoggedOnRecordsNothing) {
  ChampionshipTable table;
  ASSERT_TRUE(table.AddPlayer("Pilot", "pw"));
  table.Changes.clear();
  for (const char* current : {"", "Ghost"}) {
    table.CurrentName = current;
    // Without a record to credit the result is 0, and neither the counters nor Changes may be
    // touched, or a needless save would follow.
    EXPECT_FALSE(table.RecordResult(true, 100));
    EXPECT_EQ(table.Records[1].Games, 0);
    EXPECT_FALSE(table.Modified());
  }
}

TEST_F(TableTest, EqualScoresKeepTheirOrderThroughSorts) {
  ChampionshipTable table;
  AddScored(table, {300, 200, 200, 200, 100});
  table.CurrentName = "P5";
  // The win lifts P5 from 100 to 200, level with P2, P3 and P4. Equal scores must not trade
  // places, so P5 stays behind them.
  table.RecordResult(true, 100);
  table.SortByScore();
  EXPECT_EQ(Names(table), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
  // A negative score makes the sort remove the record: P2 goes and the others close up in their
  // old order.
  table.Records[2].Score = -1;
  table.SortByScore();
  EXPECT_EQ(Names(table), (std::vector<std::string>{"P1", "P3", "P4", "P5"}));
}

TEST_F(TableTest, DeletingTheCurrentPlayerKeepsTheNameForTheCaller) {
  ChampionshipTable table;
  AddScored(table, {30, 20, 10});
  table.Changes.clear();
  table.CurrentName = "p2";
  table.DeleteCurrent();
  EXPECT_EQ(Names(table), (std::vector<std::string>{"P1", "P3"}));
  // The name outlives its record, so the second DeleteCurrent finds nobody under it and must leave
  // the table unmodified.
  EXPECT_EQ(table.CurrentName, "p2");
  EXPECT_TRUE(table.Modified());
  table.Changes.clear();
  table.DeleteCurrent();
  EXPECT_EQ(table.Count, 2);
  EXPECT_FALSE(table.Modified());
}

TEST_F(TableTest, CaptionsOfTheCurrentPlayer) {
  ChampionshipTable table;
  EXPECT_EQ(table.CurrentCaption(), "");
  EXPECT_EQ(table.CurrentCaptionWithScore(), "");
  // With nobody current there is still a record to read, and its score is 0.
  EXPECT_EQ(table.CurrentRecord().Score, 0);
  AddScored(table, {25000});
  table.CurrentName = "P1";
  // 25000 lies between 20000 and 300000, which gives the short title "N.R. ".
  EXPECT_EQ(table.CurrentCaption(), "N.R. P1");
  EXPECT_EQ(table.CurrentCaptionWithScore(), "N.R. P1 (25000)");
  EXPECT_EQ(table.CurrentRecord().Name, "P1");
}

TEST_F(TableTest, ListingsInFixedColumns) {
  ChampionshipTable table;
  AddScored(table, {2500, 7});
  table.Records[1].Wins = 12;
  table.Records[1].Loses = 3;
  table.Records[2].Name = std::string(30, 'x');
  table.CurrentName = std::string(30, 'x');

  const std::vector<std::string> players = table.PlayerListLines();
  ASSERT_EQ(players.size(), 2u);
  // The score starts at column 50: "Ranger P1" takes 9 characters and 41 spaces follow. The 4
  // digits and 6 spaces then fill the column up to 60.
  EXPECT_EQ(players[0], "Ranger P1" + std::string(41, ' ') + "2500" + std::string(6, ' '));
  EXPECT_EQ(players[1].size(), 60u);
  EXPECT_EQ(players[1].substr(50), "7" + std::string(9, ' '));
  // The selection counts from 0, so slot 2 gives 1. A name that matches no record, such as "P1 "
  // with its trailing space, gives -1.
  EXPECT_EQ(table.PlayerListSelection(), 1);
  table.CurrentName = "P1 ";
  EXPECT_EQ(table.PlayerListSelection(), -1);

  const std::vector<std::string> records = table.RecordListLines();
  // A heading and a dashed rule come before the two players. The heading ends with "loses" at
  // column 70, hence its 75 characters.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].size(), 75u);
  EXPECT_EQ(records[0].find("score"), 50u);
  EXPECT_EQ(records[0].find("wins"), 60u);
  EXPECT_EQ(records[0].find("loses"), 70u);
  EXPECT_EQ(records[1], std::string(81, '-'));
  EXPECT_EQ(records[2], players[0] + "12" + std::string(8, ' ') + "3" + std::string(9, ' '));
}

TEST_F(TableTest, NumbersThatFillTheirColumnGetNoSpaces) {
  ChampionshipTable table;
  AddScored(table, {2147483647});
  table.Records[1].Wins = -2147483647;
  table.Records[1].Loses = 5;
  const std::string line = table.RecordListLines()[2];
  // The score's ten digits fill columns 50 to 59. The wins take eleven characters, one too many,
  // and push the 5 to column 71. Nothing is cut, and 8 spaces instead of 9 still end the line at
  // 80.
  EXPECT_EQ(line.substr(50), "2147483647-21474836475" + std::string(8, ' '));
}

}  // namespace
}  // namespace vnr5
