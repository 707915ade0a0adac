// Runs vnr5tool simulate inside a folder holding small battle models written by the test.
#include <gtest/gtest.h>

#include <string>

#include "support/battle_models.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::Field;
using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;
using testing::WriteBattleModels;

// What one run printed: the whole line for exact comparisons, and the fields that tests look at on
// their own.
struct Outcome {
  std::string line;
  int64_t steps = -1;
  int64_t result = -1;
  std::string digest;
};

class SimulateCommand : public ::testing::Test {
 protected:
  SimulateCommand() { WriteBattleModels(folder_); }

  // For runs that must succeed, since a status other than 0 fails the test; refused arguments are
  // tested separately below.
  Outcome Simulate(const std::string& options) {
    const ToolRun run = RunTool(folder_, "simulate " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    Outcome outcome;
    outcome.line = run.out;
    // A missing field becomes -999, because std::stoll throws on an empty text.
    const auto number = [&](const char* name) {
      const std::string text = Field(run.out, name);
      return text.empty() ? -999 : std::stoll(text);
    };
    outcome.steps = number("steps");
    outcome.result = number("result");
    outcome.digest = Field(run.out, "digest");
    return outcome;
  }

  TempFolder folder_;
};

TEST_F(SimulateCommand, ReportsTheBattleOnOneLine) {
  const Outcome outcome = Simulate("--game 5 --play --easy --steps 3");
  // The digest is left out of the exact comparison and checked for its form only: 16 lowercase
  // hexadecimal digits. Result 0 means the battle is still undecided after three steps, and one
  // friend and ten enemies make the 11 bodies.
  EXPECT_EQ(outcome.line.substr(0, outcome.line.find("\"digest\"")),
            "{\"game\":5,\"mode\":\"play\",\"easy\":true,\"steps\":3,\"result\":0,"
            "\"friends\":1,\"enemies\":10,\"bodies\":11,");
  EXPECT_EQ(outcome.digest.size(), 16u);
  EXPECT_EQ(outcome.digest.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(outcome.line.back(), '\n');
}

TEST_F(SimulateCommand, TheLevelIsChosenByName) {
  struct Case {
    const char* options;
    const char* level;  // the line's start after the mode
  };
  // Normal is the default, level names ignore case, and only cadet adds a level field, with easy
  // staying false.
  const Case cases[] = {
      {"", "\"easy\":false,\"steps\""},
      {"--level normal", "\"easy\":false,\"steps\""},
      {"--level EASY", "\"easy\":true,\"steps\""},
      {"--easy", "\"easy\":true,\"steps\""},
      {"--level cadet", "\"easy\":false,\"level\":\"cadet\",\"steps\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const Outcome outcome = Simulate(std::string("--game 5 --play --steps 3 ") + c.options);
    // The cut falls at the colon after "steps", so the field's name with its closing quote is
    // compared and its number is not.
    EXPECT_EQ(outcome.line.substr(0, outcome.line.find(':', outcome.line.find("steps"))),
              std::string("{\"game\":5,\"mode\":\"play\",") + c.level);
  }
  // --easy is the older spelling of one level: the two together are refused.
  const Outcome easy = Simulate("--game 5 --play --steps 200 --easy");
  // Equal lines include equal digests, so both spellings play the same battle. The differing cadet
  // digest shows that the level changes the battle and not just the report.
  EXPECT_EQ(Simulate("--game 5 --play --steps 200 --level easy").line, easy.line);
  EXPECT_NE(Simulate("--game 5 --play --steps 200 --level cadet").digest, easy.digest);
}

TEST_F(SimulateCommand, ANumberedGameReplaysAndAnotherNumberDiffers) {
  for (const char* mode : {"--show", "--play"}) {
    SCOPED_TRACE(mode);
    const std::string options = std::string(mode) + " --steps 400";
    const Outcome first = Simulate("--game 11 " + options);
    const Outcome again = Simulate("--game 11 " + options);
    const Outcome other = Simulate("--game 12 " + options);
    EXPECT_EQ(first.line, again.line);
    // The lines of games 11 and 12 differ anyway by the game number printed in them, so only the
    // digests can show that the battles differ.
    EXPECT_NE(first.digest, other.digest);
  }
}

TEST_F(SimulateCommand, AShowBattleEndsWithAResult) {
  // No --steps here: the battle has to reach a result by itself, and in fewer than 30000 steps.
  const Outcome outcome = Simulate("--game 3 --show");
  EXPECT_NE(outcome.result, 0) << outcome.line;
  EXPECT_LT(outcome.steps, 30000);
}

TEST_F(SimulateCommand, RefusesArgumentsItDoesNotKnow) {
  // 2147483648 is one more than a signed 32-bit number can hold. Naming the level twice is refused
  // even when both spellings agree.
  testing::ExpectEachRefused(folder_, "simulate",
                             {"--game", "--game 0", "--game x", "--game 2147483648", "--steps -1",
                              "--fast", "--level", "--level hard", "--level easy --easy"});
}

}  // namespace
}  // namespace vnr5
