// Saves of the championship table that the system refuses: the old file stays, the reason is
// told, and the changes wait for the next save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "framework/file_replace.h"
#include "records/championship_table.h"
#include "records/table_file_bytes.h"
#include "records/table_fixture.h"

namespace vnr5 {
namespace {

using testing::FileBytes;

class SaveFailureTest : public testing::TableTest {
 protected:
  ~SaveFailureTest() override {
    ResetFileReplace();
    ResetChampionship();
  }
};

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldTableAndSaysWhy) {
  ChampionshipTable first;
  ASSERT_TRUE(first.AddPlayer("Orion", "pw"));
  first.LogOn("Orion");
  ASSERT_TRUE(first.Close());
  const std::vector<uint8_t> old = FileBytes();

  ChampionshipTable table;
  ASSERT_EQ(table.Open(), "");
  ASSERT_TRUE(table.RecordResult(true, 100));
  for (const int error : {ENOSPC, EROFS, EACCES}) {
    FileReplace.InjectedWriteError = error;
    std::error_code why;
    EXPECT_FALSE(table.Close(&why));
    EXPECT_EQ(why, std::error_code(error, std::generic_category()));
    EXPECT_EQ(FileBytes(), old);
    EXPECT_TRUE(table.Modified());
  }
  EXPECT_EQ(
      CannotWriteText(kChampionshipFileName, std::error_code(ENOSPC, std::generic_category())),
      "cannot write ChList.dat: No space left on device");
  ResetFileReplace();
  ASSERT_TRUE(table.Close());
  ChampionshipTable reopened;
  reopened.Open();
  EXPECT_EQ(reopened.CurrentRecord().Score, 100);
}

// The window saves at every activation; what such a save could not write is kept for the next one.
TEST_F(SaveFailureTest, ChangesAnActivationCouldNotSaveWaitForTheClose) {
  std::filesystem::create_directory(kChampionshipFileName);
  PrepareChampionshipTable();
  ASSERT_TRUE(Championship.Table->AddPlayer("Vega", "pw"));
  PrepareChampionshipTable();
  EXPECT_EQ(Championship.Table->FindPlayer("Vega"), 1);
  std::filesystem::remove(kChampionshipFileName);
  PrepareChampionshipTable();
  ASSERT_TRUE(CloseChampionshipTable());
  ChampionshipTable saved;
  saved.Open();
  EXPECT_EQ(saved.FindPlayer("Vega"), 1);
}

}  // namespace
}  // namespace vnr5
