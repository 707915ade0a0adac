#include "records/registration.h"

#include <gtest/gtest.h>

#include "framework/western_text.h"

namespace vnr5 {
namespace {

// Names typed in UTF-8: the table keeps thirty characters of the Western code page, none of them
// a control character, which no list shows.
TEST(NameRefusal, RefusesWhatTheTableCannotKeepAsTyped) {
  const std::string thirty(kPlayerNameMax, 'x');
  std::string accented;
  for (std::size_t i = 0; i < kPlayerNameMax; ++i) accented += "\u00E9";
  struct Case {
    std::string typed;
    std::string refusal;
  };
  const Case cases[] = {
      {"Vega", ""},
      {"", ""},
      {thirty, ""},
      {accented, ""},
      {"\u00C6r\u00F8sk\u00F8bing \u20AC \u0152uvre", ""},
      {thirty + "y", kNameTooLong},
      {accented + "\u00E9", kNameTooLong},
      {std::string(300, 'n'), kNameTooLong},
      {"\x7F", kNameNotStorable},
      {"Ve\x7Fga", kNameNotStorable},
      {"Ve\tga", kNameNotStorable},
      {"Vega\n", kNameNotStorable},
      {std::string("Ve\0ga", 5), kNameNotStorable},
      {"Ve\u0081ga", kNameNotStorable},
      {"Ve\u009Dga", kNameNotStorable},
      {"\u03A9mega", kNameNotStorable},
      {"Vega \U0001F680", kNameNotStorable},
      {"Ve\xC3ga", kNameNotStorable},
      {std::string(300, 'n') + "\x7F", kNameNotStorable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameRefusal(c.typed), c.refusal) << WesternToUtf8(c.typed);
  }
}

// The limit goes by the bytes digested: Western letters are one each, others their UTF-8 bytes.
TEST(PasswordRefusal, NamesTheLimitOfWhatTheTableChecks) {
  const std::string limit = std::to_string(kPasswordMax) + " characters";
  EXPECT_NE(kPasswordTooLong.find(limit), std::string::npos) << kPasswordTooLong;
  std::string accented;
  for (std::size_t i = 0; i < kPasswordMax; ++i) accented += "\u00E9";
  std::string foreign;
  for (std::size_t i = 0; i < kPasswordMax / 2 + 1; ++i) foreign += "\u03A9";
  struct Case {
    std::string typed;
    std::string refusal;
  };
  const Case cases[] = {
      {"", ""},
      {std::string(kPasswordMax, 'p'), ""},
      {PasswordBytes(accented), ""},
      {std::string(kPasswordMax + 1, 'p'), kPasswordTooLong},
      {PasswordBytes(accented + "\u00E9"), kPasswordTooLong},
      {PasswordBytes(foreign), kPasswordTooLong},
  };
  for (const auto& c : cases) EXPECT_EQ(PasswordRefusal(c.typed), c.refusal) << c.typed;
}

}  // namespace
}  // namespace vnr5
