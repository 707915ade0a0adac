// The Game List dialog's changes applied to the list the file holds at the close.
#include "records/game_list_changes.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "framework/file_replace.h"
#include "records/game_list.h"
#include "support/current_folder.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

TEST(GameLineChanges, ApplyWithoutRegardToLetterCase) {
  using Kind = GameLineChange::Kind;
  struct Case {
    std::vector<std::string> lines;
    Kind what;
    const char* text;
    std::vector<std::string> after;
  };
  // Lines are ordered as text, which puts 5 between 10 and 9. Adding ABC beside abc keeps the old
  // spelling, and deleting a line that is not listed changes nothing.
  const Case cases[] = {
      {{"10", "9"}, Kind::Added, "5", {"10", "5", "9"}},
      {{"abc"}, Kind::Added, "ABC", {"abc"}},
      {{"abc", "x"}, Kind::Deleted, "ABC", {"x"}},
      {{"x"}, Kind::Deleted, "7", {"x"}},
      {{"1", "2"}, Kind::Cleared, "", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = c.lines;
    ApplyGameLineChange(lines, {c.what, c.text});
    EXPECT_EQ(lines, c.after) << c.text;
  }
}

TEST(GameLineChanges, AListThatCannotBeWrittenStaysAsItWas) {
  testing::TempFolder folder;
  testing::CurrentFolder current(folder.File(""));
  const std::string old = "9\r\n5\r\n";
  folder.WriteText(kGameListFileName, old);
  // Makes the write fail as on a full disk. The error stays in force until ResetFileReplace, which
  // must therefore come before the second save.
  FileReplace.InjectedWriteError = ENOSPC;
  std::vector<std::string> saved;
  std::error_code why;
  EXPECT_FALSE(
      SaveGameListChanges(kGameListFileName, {{GameLineChange::Kind::Added, "7"}}, saved, &why));
  ResetFileReplace();
  EXPECT_EQ(why, std::errc::no_space_on_device);
  EXPECT_EQ(testing::ReadAll(kGameListFileName), old);
  ASSERT_TRUE(SaveGameListChanges(kGameListFileName, {{GameLineChange::Kind::Added, "7"}}, saved));
  // The change is applied to what the file holds, here 9 and 5 out of order. The result is sorted
  // as a whole, and the caller's list and the file must agree on it.
  EXPECT_EQ(saved, (std::vector<std::string>{"5", "7", "9"}));
  EXPECT_EQ(testing::ReadAll(kGameListFileName), "5\r\n7\r\n9\r\n");
}

}  // namespace
}  // namespace vnr5
