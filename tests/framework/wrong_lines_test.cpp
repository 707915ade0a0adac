/*
 * Feeds numbered lines to WrongLines and checks that the message quotes the first ten and sums up
 * the others in one closing line.
 */
#include "framework/wrong_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vnr5 {
namespace {

TEST(WrongLines, TenLinesAreToldAndTheRestCounted) {
  struct Case {
    int lines;
    const char* end;
  };
  const Case cases[] = {
      {1, "line 1"},
      {10, "line 10"},
      {11, "line 10\n... and 1 more wrong lines."},
      {32000, "line 10\n... and 31990 more wrong lines."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    WrongLines wrong;
    for (int i = 1; i <= c.lines; ++i) wrong.Add("line " + std::to_string(i));
    const std::string message = wrong.Message();
    EXPECT_TRUE(message.starts_with("line 1\n") || c.lines == 1) << message;
    EXPECT_TRUE(message.ends_with(c.end)) << message;
    const auto breaks = std::count(message.begin(), message.end(), '\n');
    // Breaks stand only between lines: 10 lines give 9, while 11 or more give ten quoted lines and
    // the count, so 10.
    EXPECT_EQ(breaks, std::min(c.lines, 11) - 1);
  }
  EXPECT_EQ(WrongLines().Message(), "");
}

}  // namespace
}  // namespace vnr5
