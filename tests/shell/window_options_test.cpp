#include "shell/window_options.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(WindowOptions, HelpAndVersionWinWhereverTheyStandAndOtherOptionsAreRefused) {
  struct Case {
    std::vector<std::string> parameters;
    WindowStart start;
    std::string option;
  };
  const Case cases[] = {
      {{}, WindowStart::Run, ""},
      {{"av", "", "V"}, WindowStart::Run, ""},
      {{"--version"}, WindowStart::Version, ""},
      {{"-platform", "offscreen", "--help"}, WindowStart::Help, ""},
      {{"--help", "--version"}, WindowStart::Help, ""},
      {{"--verbose"}, WindowStart::UnknownOption, "--verbose"},
      {{"v", "-x", "--y"}, WindowStart::UnknownOption, "-x"},
      {{"-"}, WindowStart::UnknownOption, "-"},
  };
  for (const auto& c : cases) {
    const WindowOptions options = ReadWindowOptions(c.parameters);
    EXPECT_EQ(options.Start, c.start) << testing::PrintToString(c.parameters);
    EXPECT_EQ(options.Option, c.option) << testing::PrintToString(c.parameters);
  }
}

TEST(WindowOptions, TextsNameTheProgramAndItsVersion) {
  EXPECT_EQ(WindowVersionText().rfind("vnr5 1.", 0), 0U);
  EXPECT_NE(WindowUsageText().find("--version"), std::string::npos);
  EXPECT_EQ(UnknownOptionText("--x").rfind("vnr5: unknown option --x\nUsage: vnr5", 0), 0U);
}

}  // namespace
}  // namespace vnr5
