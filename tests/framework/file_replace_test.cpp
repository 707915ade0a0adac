#include "framework/file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::TempFolder;

std::size_t FilesIn(const TempFolder& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.File("")))
    ++count;
  return count;
}

// Both ways to a temporary file: unnamed until complete, and named from the start.
TEST(ReplaceFileContent, CreatesAndReplacesWholeFiles) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "unnamed");
    FileReplace.NamedTemporaries = named;
    TempFolder folder;
    const std::string file = folder.File("list.dat");
    ASSERT_TRUE(ReplaceFileContent(file, "first content"));
    EXPECT_EQ(ReadAll(file), "first content");
    ASSERT_TRUE(ReplaceFileContent(file, "2nd"));
    EXPECT_EQ(ReadAll(file), "2nd");
    ASSERT_TRUE(ReplaceFileContent(file, ""));
    EXPECT_EQ(ReadAll(file), "");
    EXPECT_EQ(FilesIn(folder), 1u);
  }
  ResetFileReplace();
}

TEST(ReplaceFileContent, KeepsTheOldFilesPermissions) {
  TempFolder folder;
  const std::string file = folder.Write("list.dat", {'o'});
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(ReplaceFileContent(file, "new"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFileContent, MissingFolderFailsWithoutCreatingAnything) {
  TempFolder folder;
  std::error_code why;
  EXPECT_FALSE(ReplaceFileContent(folder.File("gone/list.dat"), "content", &why));
  EXPECT_EQ(why, std::errc::no_such_file_or_directory);
  EXPECT_EQ(FilesIn(folder), 0u);
}

// A name that is a link is saved through to the file it names, wherever that is, and stays a
// link; links that go round are refused with the old files untouched.
TEST(ReplaceFileContent, SavesThroughLinksAndKeepsThem) {
  namespace fs = std::filesystem;
  TempFolder folder;
  fs::create_directory(folder.File("real"));
  const std::string table = folder.WriteText("real/ChList.dat", "old");
  struct Case {
    const char* what;
    std::string linkTo;
    std::string savedIn;
  };
  const Case cases[] = {
      {"absolute", table, table},
      {"relative", "real/ChList.dat", table},
      {"through a second link", "second", table},
      {"dangling", "real/new.dat", folder.File("real/new.dat")},
  };
  fs::create_symlink("real/ChList.dat", folder.File("second"));
  const std::string link = folder.File("ChList.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(link);
    fs::create_symlink(c.linkTo, link);
    ASSERT_TRUE(ReplaceFileContent(link, c.what));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(c.savedIn), c.what);
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder.File(""))) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left: " << entry.path();
  }

  fs::remove(link);
  fs::create_symlink("loop", link);
  fs::create_symlink("ChList.dat", folder.File("loop"));
  std::error_code why;
  EXPECT_FALSE(ReplaceFileContent(link, "new", &why));
  EXPECT_EQ(why, std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(fs::read_symlink(link), "loop");
}

// A disk that fills up while the new content is being written: the temporary file gets part of
// it, the write fails, and the old file must come through untouched.
TEST(ReplaceFileContent, DiskFullDuringTheWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string file = folder.Write("list.dat", {'o', 'l', 'd'});
  const std::string content(64 * 1024, 'n');
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "unnamed");
    FileReplace.NamedTemporaries = named;
    std::error_code why;
    EXPECT_FALSE(ReplaceFileContent(file, content, &why));
    EXPECT_EQ(why, std::errc::file_too_large);
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(FilesIn(folder), 1u);
  }
  ResetFileReplace();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
}

}  // namespace
}  // namespace vnr5
