/*
 * Runs parameter lists through ReadWindowOptions and compares the start mode, folder, problem
 * text, words and replay file that come out. A second test pins parts of the version, usage and
 * refusal texts.
 */
#include "shell/window_options.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(WindowOptions, HelpAndVersionWinWhereverTheyStandAndOtherOptionsAreRefused) {
  struct Case {
    std::vector<std::string> parameters;
    WindowStart start;
    std::string dataFolder;
    std::string problem;
    // The defaults let a row stop after the problem text when it expects no words and no replay
    // file.
    std::vector<std::string> words = {};
    std::string replay = "";
  };
  // A separate value is taken even when it starts with a dash, so {"--data", "-x"} gives folder
  // "-x". With several unknown options the first is reported: {"v", "-x", "--y"} names -x.
  const Case cases[] = {
      {{}, WindowStart::Run, "", ""},
      {{"av", "", "V"}, WindowStart::Run, "", "", {"av", "", "V"}},
      {{"--version"}, WindowStart::Version, "", ""},
      {{"-platform", "offscreen", "--help"}, WindowStart::Help, "", ""},
      {{"--help", "--version"}, WindowStart::Help, "", ""},
      {{"--data", "/games/vnr5", "v"}, WindowStart::Run, "/games/vnr5", "", {"v"}},
      {{"--replay", "saved/a battle.replay", "A"},
       WindowStart::Run,
       "",
       "",
       {"A"},
       "saved/a battle.replay"},
      {{"--replay=x.replay", "--data=d"}, WindowStart::Run, "d", "", {}, "x.replay"},
      {{"--replay"}, WindowStart::Refused, "", "--replay needs a replay file"},
      {{"--replays=x"}, WindowStart::Refused, "", "unknown option --replays=x"},
      {{"--data=here"}, WindowStart::Run, "here", ""},
      {{"--data", "-x"}, WindowStart::Run, "-x", ""},
      {{"--data"}, WindowStart::Refused, "", "--data needs the game's folder"},
      {{"--data", ""}, WindowStart::Refused, "", "--data needs the game's folder"},
      {{"--data="}, WindowStart::Refused, "", "unknown option --data="},
      {{"--verbose"}, WindowStart::Refused, "", "unknown option --verbose"},
      {{"v", "-x", "--y"}, WindowStart::Refused, "", "unknown option -x"},
      {{"-"}, WindowStart::Refused, "", "unknown option -"},
  };
  for (const auto& c : cases) {
    const WindowOptions options = ReadWindowOptions(c.parameters);
    EXPECT_EQ(options.Start, c.start) << testing::PrintToString(c.parameters);
    EXPECT_EQ(options.DataFolder, c.dataFolder) << testing::PrintToString(c.parameters);
    EXPECT_EQ(options.Problem, c.problem) << testing::PrintToString(c.parameters);
    // Words and replay file are compared only for Run; the other starts leave them unchecked.
    if (c.start == WindowStart::Run) {
      EXPECT_EQ(options.Words, c.words) << testing::PrintToString(c.parameters);
      EXPECT_EQ(options.ReplayFile, c.replay) << testing::PrintToString(c.parameters);
    }
  }
}

TEST(WindowOptions, TextsNameTheProgramAndItsVersion) {
  // rfind with position 0 can match only at the start, so this is a prefix test: the text after
  // "1." may change freely.
  EXPECT_EQ(WindowVersionText().rfind("vnr5 1.", 0), 0U);
  EXPECT_NE(WindowUsageText().find("--data DIR"), std::string::npos);
  EXPECT_NE(WindowUsageText().find("--replay FILE"), std::string::npos);
  // The problem comes first, on its own line, with the usage following.
  EXPECT_EQ(RefusalText("unknown option --x").rfind("vnr5: unknown option --x\nUsage: vnr5", 0),
            0U);
}

}  // namespace
}  // namespace vnr5
