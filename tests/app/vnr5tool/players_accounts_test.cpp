// vnr5tool players on one player's account: deleting him, changing and checking his password, and
// the bounds of registration (a full table, the password read from standard input).
#include <gtest/gtest.h>

#include <string>

#include "records/championship_table.h"
#include "records/password.h"
#include "records/registration.h"
#include "records/table_fixture.h"
#include "support/read_all.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;

// One run of the tool with a password on standard input (none when empty) and what it must give.
struct Step {
  // Passed on as written, so a step quotes an unusual name itself; RunSteps appends the
  // redirection of standard input.
  std::string arguments;
  // Given without a line end, which RunSteps adds.
  std::string password;
  int status;
  std::string out;
  // Holds only the message: RunSteps puts the tool's prefix before it and a line end after it.
  // Empty means that nothing may appear on standard error.
  std::string err;
};

// The steps run one after another in the same folder, so each meets the player list that the steps
// before it left. A failed expectation does not end the loop, and the trace names the step it
// belongs to.
void RunSteps(const TempFolder& folder, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.arguments + " <<< " + step.password);
    // Rewritten for every step, so no password is carried over. An empty password gives an empty
    // file rather than a blank line.
    folder.WriteText("typed.txt", step.password.empty() ? "" : step.password + "\n");
    const ToolRun run = RunTool(folder, step.arguments + " <typed.txt");
    EXPECT_EQ(run.status, step.status);
    EXPECT_EQ(run.out, step.out);
    EXPECT_EQ(run.err, step.err.empty() ? "" : "vnr5tool players: " + step.err + "\n");
  }
}

// Score, wins, loses and games are fixed at 0, so the line fits only players who have not played
// yet.
std::string ListLine(int rank, const std::string& name, bool current) {
  return "{\"rank\":" + std::to_string(rank) + ",\"name\":\"" + name +
         "\",\"score\":0,\"wins\":0,\"loses\":0,\"games\":0,\"current\":" +
         (current ? "true" : "false") + "}\n";
}

// Names are given in other cases, but the answers show them as registered: ORION is answered with
// Orion. A password must match exactly, so "star-pw " with its trailing space is refused. Vega,
// added last, was the current player; once she is deleted the list shows Orion as not current.
TEST(PlayersAccounts, CheckPasswordAndDeleteGoByNameWithoutRegardToCase) {
  TempFolder folder;
  const std::string notSame = "The password is not the same";
  RunSteps(folder,
           {
               {"players add Orion", "star-pw", 0, "{\"added\":\"Orion\",\"current\":true}\n", ""},
               {"players add Vega", "vega-pw", 0, "{\"added\":\"Vega\",\"current\":true}\n", ""},
               {"players check orion", "star-pw", 0, "{\"name\":\"Orion\",\"matches\":true}\n", ""},
               {"players check Orion", "vega-pw", 1, "", notSame},
               {"players check Orion", "star-pw ", 1, "", notSame},
               {"players password ORION", "nova-pw", 0, "{\"changed\":\"Orion\"}\n", ""},
               {"players check Orion", "star-pw", 1, "", notSame},
               {"players check Orion", "nova-pw", 0, "{\"name\":\"Orion\",\"matches\":true}\n", ""},
               {"players check Vega", "vega-pw", 0, "{\"name\":\"Vega\",\"matches\":true}\n", ""},
               {"players delete vega", "", 0, "{\"deleted\":\"Vega\"}\n", ""},
               {"players list", "", 0, ListLine(1, "Orion", false), ""},
           });
  const std::string noVega = "no player \"Vega\" in the player list";
  // Taken after the deletion, because the refused steps that follow must leave the file the same
  // byte for byte.
  const std::string before = ReadAll(folder.File("ChList.dat"));
  // The password is one character over kPasswordMax, the name four over kPlayerNameMax.
  RunSteps(folder, {
                       {"players check Vega", "vega-pw", 1, "", noVega},
                       {"players password Vega", "pw", 1, "", noVega},
                       {"players delete Vega", "", 1, "", noVega},
                       {"players password Orion", "", 1, "", "You must enter a password"},
                       {"players password Orion", std::string(kPasswordMax + 1, 'p'), 1, "",
                        kPasswordTooLong},
                       {"players delete '" + std::string(kPlayerNameMax, 'O') + "rion'", "", 1, "",
                        kNameTooLong},
                   });
  EXPECT_EQ(ReadAll(folder.File("ChList.dat")), before);
}

// Fifty players with ten won games each, P50 last; written with cheap digests, as no step logs
// any of them on.
void WriteFullTable(const TempFolder& folder) {
  // Set before the loop, as every AddPlayer call in it makes a digest.
  Passwords.Cost = {1, 8192};
  ChampionshipTable table;
  for (int32_t i = 1; i <= kMaxPlayers; ++i) {
    const std::string name = testing::PlayerName(i);
    ASSERT_TRUE(table.AddPlayer(name, "pw"));
    // Looked up by name, so the loop does not depend on where AddPlayer puts a record.
    PlayerRecord& record = table.Records[table.FindPlayer(name)];
    record.Wins = record.Games = 10;
    // Scores fall by one per player, from 999 for the first to 950 for the fiftieth. With no ties,
    // the sort has just one possible order and P50 ends up last.
    record.Score = 1000 - i;
  }
  table.SortByScore();
  ResetPasswords();
  ASSERT_TRUE(table.SaveToFile(folder.File("ChList.dat")));
}

// The same newcomer tries twice. The plain add must fail and leave the file untouched; with
// --replace-last he takes rank 50, P50 is gone and P49 keeps rank 49.
TEST(PlayersAccounts, AFullTableRefusesTheFiftyFirstUnlessTheLastIsToBeReplaced) {
  TempFolder folder;
  WriteFullTable(folder);
  const std::string full = ReadAll(folder.File("ChList.dat"));
  RunSteps(folder, {{"players add Newcomer", "pw", 1, "",
                     kTableFull + "; --replace-last gives the last place to the new player"}});
  EXPECT_EQ(ReadAll(folder.File("ChList.dat")), full);

  RunSteps(folder, {{"players add --replace-last Newcomer", "pw", 0,
                     "{\"added\":\"Newcomer\",\"current\":true}\n", ""}});
  const std::string list = RunTool(folder, "players list").out;
  EXPECT_NE(list.find("{\"rank\":49,\"name\":\"P49\""), std::string::npos) << list;
  EXPECT_NE(list.find("{\"rank\":50,\"name\":\"Newcomer\""), std::string::npos) << list;
  EXPECT_EQ(list.find("\"P50\""), std::string::npos) << list;
}

// At most 1024 bytes of a password line are read; a longer line (or one without an end) is
// refused whatever follows, even where no other bound applies.
TEST(PlayersAccounts, APasswordLineIsReadUpToOneKilobyte) {
  TempFolder folder;
  const std::string bound = "the password read from standard input is longer than 1024 bytes";
  struct Case {
    // Written to typed.txt as it stands, since the line end is part of what the cases vary.
    std::string input;
    int status;
    std::string err;
  };
  // The line end does not count towards the bound: 1024 bytes pass before either "\n" or "\r\n",
  // while 1025 fail. The last case is 5 x 1048576 = 5242880 bytes with no line end at all.
  const Case cases[] = {
      {std::string(1024, 'k') + "\n", 0, ""},
      {std::string(1024, 'k') + "\r\n", 0, ""},
      {std::string(1025, 'k') + "\n", 1, "vnr5tool players: " + bound + "\n"},
      {std::string(5 << 20, 'k'), 1, "vnr5tool players: " + bound + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.size());
    folder.WriteText("typed.txt", c.input);
    const ToolRun run = RunTool(folder, "players admin-password <typed.txt");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  // The file still holds the last, endless case, so adding a player must meet the same bound as
  // admin-password.
  const ToolRun add = RunTool(folder, "players add Orion <typed.txt");
  EXPECT_EQ(add.status, 1);
  EXPECT_EQ(add.err, "vnr5tool players: " + bound + "\n");
}

}  // namespace
}  // namespace vnr5
