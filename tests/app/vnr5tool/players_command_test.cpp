// vnr5tool players, run in a data folder written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/championship_table.h"
#include "records/password.h"
#include "records/registration.h"
#include "support/current_folder.h"
#include "support/read_all.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;

// Registers the player with the password given on standard input.
ToolRun Add(const TempFolder& folder, const std::string& name, const std::string& password) {
  // The tool reads the password from standard input, so it goes through a file that the shell
  // redirects, with the newline ending the typed line. Each call overwrites typed.txt and leaves
  // it in the folder, where later commands can read it again. The name stands in single quotes, so
  // it must not contain one itself.
  folder.WriteText("typed.txt", password + "\n");
  return RunTool(folder, "players add '" + name + "' <typed.txt");
}

TEST(PlayersCommand, AddLogsOnAndListShowsNoPassword) {
  TempFolder folder;
  ASSERT_EQ(Add(folder, "Orion", "star-pw").status, 0);
  const ToolRun added = Add(folder, "V\u00E9ga", "second-pw");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "{\"added\":\"V\u00E9ga\",\"current\":true}\n");
  const ToolRun list = RunTool(folder, "players list");
  ASSERT_EQ(list.status, 0) << list.err;
  // Both players have score 0 and rank in the order they were added. Adding a player also logs
  // that player on, so only the second is current.
  EXPECT_EQ(list.out,
            "{\"rank\":1,\"name\":\"Orion\",\"score\":0,\"wins\":0,\"loses\":0,\"games\":0,"
            "\"current\":false}\n"
            "{\"rank\":2,\"name\":\"V\u00E9ga\",\"score\":0,\"wins\":0,\"loses\":0,\"games\":0,"
            "\"current\":true}\n");
  const std::string file = ReadAll(folder.File("ChList.dat"));
  // 36 bytes that do not depend on the number of players, then 80 for each of the two: 196 bytes.
  EXPECT_EQ(file.size(), 36u + 2 * 80);
  EXPECT_EQ(file.find("star-pw"), std::string::npos);
}

TEST(PlayersCommand, RecordScoresTheLoggedOnPlayer) {
  TempFolder folder;
  ASSERT_EQ(Add(folder, "Orion", "pw").status, 0);
  ToolRun run = RunTool(folder, "players record --won");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"name\":\"Orion\",\"points\":100,\"score\":100,\"rank\":1}\n");
  // A lost easy battle brings 0 points, so the score stays at 100, but it still counts as a loss
  // and a game in the totals checked below.
  run = RunTool(folder, "players record --lost --easy");
  EXPECT_EQ(run.out, "{\"name\":\"Orion\",\"points\":0,\"score\":100,\"rank\":1}\n");
  run = RunTool(folder, "players record --won --level CADET");
  EXPECT_EQ(run.out, "{\"name\":\"Orion\",\"points\":5,\"score\":105,\"rank\":1}\n");
  // Each run starts from what the run before it saved: 100 + 0 + 5 points make 105, and two wins
  // and one loss make three games. Naming ChList.dat with --file, ahead of the subcommand, reaches
  // the same table as the default.
  run = RunTool(folder, "players --file ChList.dat list");
  EXPECT_NE(run.out.find("\"wins\":2,\"loses\":1,\"games\":3"), std::string::npos) << run.out;
}

TEST(PlayersCommand, ErrorsUseTheDialogsTexts) {
  TempFolder folder;
  struct Case {
    std::string arguments;
    std::string error;
  };
  // The cases below lean on this call twice: Orion is in the table for the duplicate check, which
  // ignores case, and typed.txt holds a valid password, so a bad name is the only reason left to
  // refuse.
  ASSERT_EQ(Add(folder, "Orion", "pw").status, 0);
  folder.WriteText("empty.txt", "\n");
  // One character over the limit, the shortest password that must be refused; the name below is
  // built the same way.
  folder.WriteText("long.txt", std::string(kPasswordMax + 1, 'p') + "\n");
  const std::string tooLong(kPlayerNameMax + 1, 'n');
  // The doubled backslashes leave octal escapes for the shell's printf, which makes the raw bytes:
  // 177 is the delete character, and 302 201 is the UTF-8 form of the control character U+0081.
  // The file other.dat is never written, so nobody is logged on there although Orion is in
  // ChList.dat.
  const Case cases[] = {
      {"players add ORION <typed.txt",
       "Cannot add player because a player \"ORION\" already exists in the player list"},
      {"players add Vega <empty.txt", "You must enter a password"},
      {"players add Vega <long.txt", kPasswordTooLong},
      {"players add '' <typed.txt", "You must enter a Name"},
      {"players add \"$(printf 'Ve\\177ga')\" <typed.txt", kNameNotStorable},
      {"players add \"$(printf '\\177')\" <typed.txt", kNameNotStorable},
      {"players add \"$(printf 'Ve\\tga')\" <typed.txt", kNameNotStorable},
      {"players add \"$(printf 'Ve\\302\\201ga')\" <typed.txt", kNameNotStorable},
      {"players add '\u03A9mega' <typed.txt", kNameNotStorable},
      {"players add " + tooLong + " <typed.txt", kNameTooLong},
      {"players add " + std::string(300, 'n') + " <typed.txt", kNameTooLong},
      {"players record", "give one of --won and --lost"},
      {"players --file other.dat record --won", "nobody is logged on"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(folder, c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    // The whole error output is compared, so a second message or a missing newline fails the case
    // too.
    EXPECT_EQ(run.err, "vnr5tool players: " + c.error + "\n") << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
  // The cases share one folder, so a single look at the end shows that no refused add was saved:
  // Orion is still alone.
  EXPECT_EQ(RunTool(folder, "players list").out.find("\"rank\":2"), std::string::npos);
}

TEST(PlayersCommand, ACutFileIsListedButNeverChanged) {
  TempFolder folder;
  ASSERT_EQ(Add(folder, "Orion", "pw").status, 0);
  ASSERT_EQ(Add(folder, "Vega", "pw").status, 0);
  const std::string whole = ReadAll(folder.File("ChList.dat"));
  // Two players make 196 bytes, so 186 remain: Orion's 80 bytes are whole and Vega's are cut to
  // 70. That is why the message counts one player read in full.
  const std::string cut = whole.substr(0, whole.size() - 10);
  folder.WriteText("ChList.dat", cut);
  const ToolRun list = RunTool(folder, "players list");
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("Orion"), std::string::npos);
  EXPECT_EQ(list.err,
            "vnr5tool players: Read beyond end of file \"ChList.dat\"; players read in full: 1\n");
  // Recording for a player would rewrite the table, so it is refused on a cut file, and the bytes
  // stay exactly as they were.
  const ToolRun record = RunTool(folder, "players record --won");
  EXPECT_EQ(record.status, 1);
  EXPECT_EQ(ReadAll(folder.File("ChList.dat")), cut);
}

// The game holds its table in memory from its start to its close while the tool changes the file:
// the game's close applies its own changes to what the file holds then.
TEST(PlayersCommand, TheGameAndTheToolLoseNoChangeOfTheOther) {
  TempFolder folder;
  ASSERT_EQ(Add(folder, "Orion", "pw").status, 0);
  Passwords.Cost = {1, 8192};
  {
    // Declared before the table, so it is destroyed after it: the folder stays current for as long
    // as the table exists.
    testing::CurrentFolder current(folder.File(""));
    ChampionshipTable game;
    ASSERT_EQ(game.Open(), "");
    // This result is only in the game's memory when the tool runs, so the tool still finds Orion
    // at 0 and saves 100. Close must then add its own 100 to that, giving 200 points and two wins.
    // Writing the table as the game loaded it would drop the tool's win and Vega.
    ASSERT_TRUE(game.RecordResult(true, 100));
    ASSERT_EQ(RunTool(folder, "players record --won").status, 0);
    ASSERT_EQ(Add(folder, "Vega", "pw").status, 0);
    ASSERT_TRUE(game.Close());
  }
  // The cost set above is shared state of the test process, so it is reset before another test
  // runs.
  ResetPasswords();
  const ToolRun list = RunTool(folder, "players list");
  EXPECT_EQ(list.out,
            "{\"rank\":1,\"name\":\"Orion\",\"score\":200,\"wins\":2,\"loses\":0,\"games\":2,"
            "\"current\":false}\n"
            "{\"rank\":2,\"name\":\"Vega\",\"score\":0,\"wins\":0,\"loses\":0,\"games\":0,"
            "\"current\":true}\n");
}

// The table cannot replace the file (a folder has taken its name): the system's reason is told.
TEST(PlayersCommand, AFailedSaveSaysWhy) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("ChList.dat"));
  const ToolRun run = Add(folder, "Orion", "pw");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vnr5tool players: cannot write ChList.dat: Is a directory\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("ChList.dat")));
}

// Listing only reads: the damage is told and the file left alone; a change keeps it beside itself.
TEST(PlayersCommand, ADamagedFileIsToldKeptAndNeverChanged) {
  TempFolder folder;
  // The explicit length 5 keeps the zero bytes, at which a plain C string would end. The total is
  // 5 + 31 + 400 = 436 bytes, which is 36 + 5 * 80, the right size for five players, so the
  // contents and not the size give the damage away. The filler 0xEE is 238, the length named in
  // the message.
  const std::string junk = std::string("\x05\0\0\0\x2A", 5) + std::string(31 + 5 * 80, '\xEE');
  folder.WriteText("ChList.dat", junk);
  const std::string told =
      "vnr5tool players: \"ChList.dat\" is damaged (the logged-on name of 238 characters); none "
      "of its players is taken";
  const ToolRun list = RunTool(folder, "players list");
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "");
  EXPECT_EQ(list.err, told + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("ChList.dat.damaged")));
  const ToolRun add = Add(folder, "Orion", "pw");
  EXPECT_EQ(add.status, 1);
  EXPECT_EQ(add.err, told + ", and it is kept as \"ChList.dat.damaged\"\n");
  // The damaged file is copied and not moved: both names hold the same bytes afterwards.
  EXPECT_EQ(ReadAll(folder.File("ChList.dat")), junk);
  EXPECT_EQ(ReadAll(folder.File("ChList.dat.damaged")), junk);
}

TEST(PlayersCommand, AdminPasswordPrintsASettingsLineWithoutThePassword) {
  TempFolder folder;
  folder.WriteText("typed.txt", "Keeper 9\n");
  const ToolRun run = RunTool(folder, "players admin-password <typed.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  // Searching backwards from position 0 can match only there, so this tests how the output starts.
  // The rest of the hash is not compared.
  EXPECT_EQ(run.out.rfind("{\"setting\":\"ADMINISTRATORPASSWORD $argon2id$", 0), 0u) << run.out;
  EXPECT_EQ(run.out.find("Keeper"), std::string::npos);
}

}  // namespace
}  // namespace vnr5
