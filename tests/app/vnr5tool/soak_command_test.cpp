// Runs vnr5tool soak inside a folder holding small battle models written by the test: battles
// one after another in one run are each the battle simulate plays alone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/battle_models.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;
using testing::WriteBattleModels;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

class SoakCommand : public ::testing::Test {
 protected:
  SoakCommand() { WriteBattleModels(folder_); }

  TempFolder folder_;
};

TEST_F(SoakCommand, EachBattleIsTheBattleSimulatePlaysAlone) {
  const ToolRun soak = RunTool(folder_, "soak --battles 5 --steps 400");
  ASSERT_EQ(soak.status, 0) << soak.err;
  const std::vector<std::string> lines = Lines(soak.out);
  ASSERT_EQ(lines.size(), 6u) << soak.out;
  const char* const alone[] = {
      "--game 1 --show",        "--game 2 --play", "--game 3 --show --easy",
      "--game 4 --play --easy", "--game 5 --show",
  };
  int ended = 0;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(alone[k]);
    const ToolRun simulate = RunTool(folder_, std::string("simulate --steps 400 ") + alone[k]);
    ASSERT_EQ(simulate.status, 0) << simulate.err;
    EXPECT_EQ(lines[k], simulate.out);
    // A file the game cannot use is told once in the whole run, as in a battle alone.
    EXPECT_EQ(soak.err, simulate.err);
    ended += lines[k].find("\"result\":0,") == std::string::npos;
  }
  // The battles that end go through the end countdown before the next one starts.
  EXPECT_GT(ended, 0);
  EXPECT_EQ(lines[5].substr(0, lines[5].find(",\"steps\"")),
            "{\"battles\":5,\"ended\":" + std::to_string(ended));
}

TEST_F(SoakCommand, ALevelNamedPlaysEveryBattleAtIt) {
  const ToolRun soak = RunTool(folder_, "soak --battles 4 --steps 50 --level cadet");
  ASSERT_EQ(soak.status, 0) << soak.err;
  const std::vector<std::string> lines = Lines(soak.out);
  ASSERT_EQ(lines.size(), 5u) << soak.out;
  for (int k = 0; k < 4; ++k) {
    const std::string options = std::string("simulate --steps 50 --level cadet --game ") +
                                std::to_string(k + 1) + (k % 2 == 0 ? " --show" : " --play");
    EXPECT_EQ(lines[k], RunTool(folder_, options).out) << options;
  }
}

TEST_F(SoakCommand, RefusesArgumentsItDoesNotKnow) {
  testing::ExpectEachRefused(
      folder_, "soak",
      {"--battles 0", "--battles x", "--battles 1000001", "--steps 0", "--game 3", "--show"});
}

}  // namespace
}  // namespace vnr5
