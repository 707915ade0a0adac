/*
 * Pins down the edge cases of the string helpers with literal inputs and results: which characters
 * are trimmed, what a missing separator gives, how single bytes change case and where a long text
 * is cut.
 */
#include "framework/text.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(Text, TrimsSpacesOnlyNotTabs) {
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimSide("  a  ", kTrimLeading), "a  ");
  EXPECT_EQ(TrimSide("  a  ", kTrimTrailing), "  a");
  // 7 is neither of the two side constants, and such a side leaves the text as it was.
  EXPECT_EQ(TrimSide("  a  ", 7), "  a  ");
}

// Head and tail lose their outer spaces, and a text without the separator is all head. With a
// space as the separator the leading spaces must go first, or "  single  " would give an empty
// head.
TEST(Text, SplitsAtTheFirstSeparator) {
  struct Case {
    const char* text;
    char separator;
    const char* head;
    const char* tail;
  };
  const Case cases[] = {
      {"key  value  third", ' ', "key", "value  third"},
      {"  single  ", ' ', "single", ""},
      {"", ' ', "", ""},
      {"a = b = c", '=', "a", "b = c"},
      {"=x", '=', "", "x"},
  };
  for (const auto& c : cases) {
    const SplitText split = SplitAt(c.text, c.separator);
    EXPECT_EQ(split.Head, c.head) << c.text;
    EXPECT_EQ(split.Tail, c.tail) << c.text;
  }
  EXPECT_EQ(SplitWord("key  value  third").Tail, "value  third");
}

TEST(Text, CaseRuleCoversTheUpperHalfOfTheCodePage) {
  EXPECT_EQ(UpperCaseStr("abz AZ 09"), "ABZ AZ 09");
  EXPECT_EQ(LowerCaseStr("ABZ az 09"), "abz az 09");
  // 0xE0..0xFF lose 32, 0xC0..0xDF gain 32; 0xDF and 0xFF sit at the ends of the ranges.
  EXPECT_EQ(UpCaseChar('\xE0'), '\xC0');
  EXPECT_EQ(UpCaseChar('\xFF'), '\xDF');
  EXPECT_EQ(UpCaseChar('\xDF'), '\xDF');
  EXPECT_EQ(LoCaseChar('\xC0'), '\xE0');
  EXPECT_EQ(LoCaseChar('\xDF'), '\xFF');
  EXPECT_EQ(LoCaseChar('\xBF'), '\xBF');
}

TEST(Text, SpacesParenthesesAndCuts) {
  EXPECT_EQ(Spaces(3), "   ");
  // One space is the least that Spaces gives, for zero and for negative counts.
  EXPECT_EQ(Spaces(0), " ");
  EXPECT_EQ(Spaces(-4), " ");
  EXPECT_EQ(StripParentheses("  ( inner )  "), "inner");
  EXPECT_EQ(StripParentheses("(open"), "(open");
  EXPECT_EQ(StripParentheses("()"), "");
  EXPECT_EQ(CutTo("abcdef", 4), "abcd");
  EXPECT_EQ(CutTo("ab", 4), "ab");
  EXPECT_EQ(CutTo(std::string(300, 'x'), kShortStringMax).size(), 255u);
}

// The ellipsis comes on top of the limit: with a limit of 4, abcde becomes four letters and the
// byte 0x85, five bytes in all.
TEST(Text, AnEchoedTextLongerThanItsLimitEndsInAnEllipsis) {
  struct Case {
    std::string text;
    std::string abridged;
  };
  const Case cases[] = {
      {"", ""},
      {"abcd", "abcd"},
      {"abcde", "abcd\x85"},
      {std::string(60000, 'k'), "kkkk\x85"},
  };
  for (const Case& c : cases) EXPECT_EQ(Abridged(c.text, 4), c.abridged) << c.text.size();
}

}  // namespace
}  // namespace vnr5
