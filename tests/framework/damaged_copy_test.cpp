#include "framework/damaged_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/framework_config.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// Each case: the copies already beside "ChList.dat" (suffix and bytes) and the copy expected.
TEST(DamagedCopy, AnEarlierCopyIsNeverOverwrittenAndTheSameBytesAreKeptOnce) {
  const std::string damaged = "0123456789";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> before;
    std::string kept;
  };
  const Case cases[] = {
      {"no copy yet", {}, ".damaged"},
      {"the same bytes kept before", {{".damaged", damaged}}, ".damaged"},
      {"other bytes of the same size", {{".damaged", "9876543210"}}, ".damaged-2"},
      {"other bytes, then the same",
       {{".damaged", "longer than the file"}, {".damaged-2", damaged}},
       ".damaged-2"},
      {"two others", {{".damaged", "short"}, {".damaged-2", "9876543210"}}, ".damaged-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    const std::string file = folder.WriteText("ChList.dat", damaged);
    for (const auto& [suffix, bytes] : c.before) folder.WriteText("ChList.dat" + suffix, bytes);
    std::error_code why;
    EXPECT_EQ(KeepDamagedCopy(file, why), file + c.kept);
    EXPECT_FALSE(why) << why.message();
    EXPECT_EQ(ReadAll(file + c.kept), damaged);
    for (const auto& [suffix, bytes] : c.before) EXPECT_EQ(ReadAll(file + suffix), bytes);
  }
}

// Links are neither copied nor written through: what they name may be any file of the user's.
TEST(DamagedCopy, NeverReadsOrWritesThroughALink) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  const std::string secret = folder.WriteText("secret", "not a table");
  const std::string file = folder.File("ChList.dat");
  fs::create_symlink(secret, file);
  std::error_code why;
  EXPECT_EQ(KeepDamagedCopy(file, why), "");
  EXPECT_EQ(why.message(), "it is a symbolic link");
  EXPECT_FALSE(fs::exists(file + ".damaged"));

  // A link where the first copy would go counts as other bytes, even to the same bytes.
  fs::remove(file);
  folder.WriteText("ChList.dat", "not a table");
  fs::create_symlink(secret, file + ".damaged");
  EXPECT_EQ(KeepDamagedCopy(file, why), file + ".damaged-2");
  EXPECT_EQ(ReadAll(secret), "not a table");
  EXPECT_TRUE(fs::is_symlink(file + ".damaged"));
}

TEST(DamagedCopy, NoCopyTellsWhy) {
  const TempFolder folder;
  std::error_code why;
  EXPECT_EQ(KeepDamagedCopy(folder.File("missing"), why), "");
  EXPECT_EQ(why, std::errc::no_such_file_or_directory);

  // Every numbered name taken by other bytes.
  const std::string file = folder.WriteText("ChList.dat", "damaged");
  folder.WriteText("ChList.dat.damaged", "other");
  for (int32_t number = 2; number <= kMostCopies; ++number) {
    folder.WriteText("ChList.dat.damaged-" + std::to_string(number), "other");
  }
  EXPECT_EQ(KeepDamagedCopy(file, why), "");
  EXPECT_EQ(why, std::errc::file_exists);
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged-" + std::to_string(kMostCopies + 1)));
}

}  // namespace
}  // namespace vnr5
