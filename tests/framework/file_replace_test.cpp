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

TEST(ReplaceFileContent, CreatesAndReplacesWholeFiles) {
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
  std::error_code why;
  const bool saved = ReplaceFileContent(file, content, &why);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
  EXPECT_FALSE(saved);
  EXPECT_EQ(why, std::errc::file_too_large);
  EXPECT_EQ(ReadAll(file), "old");
  EXPECT_EQ(FilesIn(folder), 1u);
}

}  // namespace
}  // namespace vnr5
