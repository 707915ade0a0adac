// "ChList.dat" as the table writes and reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/numbers.h"
#include "records/championship_table.h"
#include "records/table_file_bytes.h"
#include "records/table_fixture.h"
#include "support/read_all.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::TableTest;

using testing::FileBytes;
using testing::MaskOf;
using testing::PutRecord;
using testing::WriteBytes;

constexpr std::size_t kHeader = testing::kTableHeader;

ChampionshipTable Opened(std::string* message = nullptr) {
  ChampionshipTable table;
  const std::string text = table.Open();
  if (message) *message = text;
  return table;
}

class TableFileTest : public TableTest {
 protected:
  // Three players, Vega logged on, saved.
  ChampionshipTable SavedTable() {
    ChampionshipTable table;
    AddScored(table, {300, 200, 100});
    table.Records[1].Name = "Vega";
    table.Records[2].Wins = 4;
    table.Records[2].Games = 4;
    table.CurrentName = "Vega";
    EXPECT_TRUE(table.SaveToFile(kChampionshipFileName));
    return table;
  }

  // The saved table with player 2's password "hello" as an older file stored it, typed.
  void SavedWithTypedPassword() {
    const ChampionshipTable saved = SavedTable();
    std::vector<uint8_t> file = FileBytes();
    const PlayerRecordBytes mask = MaskOf(file, saved.Records[2], 2);
    PlayerRecord old = saved.Records[2];
    old.Password = {};
    old.Password[0] = 5;
    std::copy_n("hello", 5, old.Password.begin() + 1);
    PutRecord(file, EncodeRecord(old), mask, 2);
    WriteBytes(file);
  }
};

TEST_F(TableFileTest, SavedTableLoadsAgainAndLogsTheCurrentPlayerOn) {
  const ChampionshipTable saved = SavedTable();
  EXPECT_FALSE(saved.Modified());
  EXPECT_EQ(FileBytes().size(), kHeader + 3 * kPlayerRecordSize);
  const ChampionshipTable loaded = Opened();
  EXPECT_EQ(loaded.Count, 3);
  EXPECT_EQ(loaded.CurrentName, "Vega");
  EXPECT_EQ(loaded.Key, saved.Key);
  EXPECT_FALSE(loaded.Modified());
  for (int32_t slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(EncodeRecord(loaded.Records[slot]), EncodeRecord(saved.Records[slot]));
  }
  EXPECT_TRUE(loaded.PasswordMatches(2, "pw"));
  EXPECT_EQ(loaded.CurrentCaptionWithScore(), "Vega (300)");
}

TEST_F(TableFileTest, EverySaveDrawsANewKeyAndScramblesEveryByteWithIt) {
  ChampionshipTable table = SavedTable();
  const std::vector<uint8_t> first = FileBytes();
  const uint8_t firstKey = table.Key;
  std::vector<uint8_t> second;
  for (int attempt = 0; attempt < 20 && table.Key == firstKey; ++attempt) {
    ASSERT_TRUE(table.SaveToFile(kChampionshipFileName));
    second = FileBytes();
  }
  ASSERT_NE(table.Key, firstKey);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(first[4], firstKey);
  EXPECT_EQ(second[4], table.Key);
  EXPECT_EQ(first[5], 4);
  EXPECT_EQ(second[5], 4);
  for (std::size_t i = 6; i < first.size(); ++i) {
    if (i >= 10 && i < kHeader) continue;  // filler after the name
    EXPECT_NE(first[i], second[i]) << i;
  }
  const ChampionshipTable loaded = Opened();
  EXPECT_EQ(loaded.CurrentName, "Vega");
  EXPECT_EQ(EncodeRecord(loaded.Records[2]), EncodeRecord(table.Records[2]));
}

TEST_F(TableFileTest, ThePasswordCannotBeReadBackFromTheFile) {
  ChampionshipTable table;
  ASSERT_TRUE(table.AddPlayer("Vega", "Zq7-secret"));
  ASSERT_TRUE(table.SaveToFile(kChampionshipFileName));
  const std::vector<uint8_t> file = FileBytes();
  const PlayerRecordBytes mask = MaskOf(file, table.Records[1], 1);
  PlayerRecordBytes plain{};
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = file[kHeader + i] ^ mask[i];
  const std::string secret = "Zq7-secret";
  EXPECT_EQ(std::search(plain.begin(), plain.end(), secret.begin(), secret.end()), plain.end());
  EXPECT_EQ(std::search(file.begin(), file.end(), secret.begin(), secret.end()), file.end());
  EXPECT_EQ(plain[31], kPasswordDigestMark);
}

TEST_F(TableFileTest, TypedPasswordsOfAnOlderFileBecomeDigests) {
  SavedWithTypedPassword();
  ChampionshipTable loaded = Opened();
  EXPECT_TRUE(loaded.Modified());
  EXPECT_TRUE(IsDigestField(loaded.Records[2].Password));
  EXPECT_TRUE(loaded.PasswordMatches(2, "hello"));
  EXPECT_FALSE(loaded.PasswordMatches(2, "hell"));
  ASSERT_TRUE(loaded.Close());
  const std::string text = ReadAll(kChampionshipFileName);
  EXPECT_EQ(text.find("hello"), std::string::npos);
  EXPECT_FALSE(Opened().Modified());
}

// Two programs open the older file and both convert the typed password; the second sets a new
// password and saves first. The first one's conversion, saved later, finds the typed password
// gone from the file and leaves the new one.
TEST_F(TableFileTest, AConversionNeverOverwritesAPasswordChangedMeanwhile) {
  SavedWithTypedPassword();
  ChampionshipTable first = Opened();
  ChampionshipTable second = Opened();
  ASSERT_TRUE(first.Modified());
  second.SetPassword(second.FindPlayer("P2"), "newer");
  ASSERT_TRUE(second.Close());
  ASSERT_TRUE(first.Close());

  const ChampionshipTable loaded = Opened();
  const int32_t slot = loaded.FindPlayer("P2");
  EXPECT_TRUE(loaded.PasswordMatches(slot, "newer"));
  EXPECT_FALSE(loaded.PasswordMatches(slot, "hello"));
  EXPECT_FALSE(loaded.Modified());
}

// Two programs save the same file one after the other: the second's changes go onto what the
// first saved, and those that no longer apply are dropped: a name the first registered meanwhile
// keeps its owner, and the deleted logged-on player is logged off.
TEST_F(TableFileTest, ChangesOfTwoProgramsAddUpAndThoseThatNoLongerApplyAreDropped) {
  SavedTable();
  ChampionshipTable first = Opened();
  ChampionshipTable second = Opened();
  ASSERT_TRUE(first.AddPlayer("Nova", "first's"));
  ASSERT_TRUE(first.Close());
  ASSERT_TRUE(second.AddPlayer("NOVA", "second's"));
  second.DeleteCurrent();
  ASSERT_TRUE(second.Close());
  EXPECT_EQ(second.CurrentName, "");
  EXPECT_EQ(FileBytes()[5], 0);

  const ChampionshipTable loaded = Opened();
  EXPECT_EQ(loaded.Count, 3);
  EXPECT_EQ(loaded.FindPlayer("Vega"), 0);
  const int32_t nova = loaded.FindPlayer("Nova");
  ASSERT_NE(nova, 0);
  EXPECT_EQ(loaded.Records[nova].Name, "Nova");
  EXPECT_TRUE(loaded.PasswordMatches(nova, "first's"));
}

// Three programs register while the table has one place left: the first to save takes it, the
// second's registration is dropped at its save, and the third's, made to replace the last
// player, replaces the first's.
TEST_F(TableFileTest, ARegistrationThatFindsTheTableFullAtItsSaveIsDropped) {
  {
    ChampionshipTable table;
    for (int32_t i = 1; i < kMaxPlayers; ++i)
      ASSERT_TRUE(table.AddPlayer(testing::PlayerName(i), "pw"));
    ASSERT_TRUE(table.SaveToFile(kChampionshipFileName));
  }
  ChampionshipTable first = Opened();
  ChampionshipTable second = Opened();
  ChampionshipTable third = Opened();
  ASSERT_TRUE(first.AddPlayer("Nova", "pw"));
  ASSERT_TRUE(second.AddPlayer("Orion", "pw"));
  ASSERT_TRUE(third.AddPlayer("Vega", "pw", WhenFull::ReplaceLast));
  ASSERT_TRUE(first.Close());
  EXPECT_EQ(first.Records[kMaxPlayers].Name, "Nova");
  ASSERT_TRUE(second.Close());
  EXPECT_EQ(second.FindPlayer("Orion"), 0);
  ASSERT_TRUE(third.Close());

  const ChampionshipTable loaded = Opened();
  EXPECT_EQ(loaded.Count, kMaxPlayers);
  EXPECT_EQ(loaded.Records[kMaxPlayers].Name, "Vega");
  EXPECT_EQ(loaded.FindPlayer("Nova"), 0);
  EXPECT_EQ(loaded.FindPlayer("Orion"), 0);
  EXPECT_EQ(loaded.Records[kMaxPlayers - 1].Name, testing::PlayerName(kMaxPlayers - 1));
}

// The message names the file and what was kept; a logged-on player whose record was cut off is
// logged off, and the file is left as it is.
TEST_F(TableFileTest, ACutFileKeepsTheRecordsReadInFull) {
  SavedTable();
  const std::vector<uint8_t> whole = FileBytes();
  const std::string cut = std::string(kReadBeyondEnd) + " \"ChList.dat\"; players read in full: ";
  struct Case {
    std::size_t size;
    int32_t count;
    const char* current;
    std::string message;
  };
  const Case cases[] = {
      {0, 0, "", ""},
      {3, 0, "", ""},
      {4, 0, "", cut + "0"},
      {20, 0, "", cut + "0"},
      {kHeader, 0, "", cut + "0"},
      {kHeader + kPlayerRecordSize - 1, 0, "", cut + "0"},
      {kHeader + kPlayerRecordSize, 1, "Vega", cut + "1"},
      {kHeader + 2 * kPlayerRecordSize + 79, 2, "Vega", cut + "2"},
      {whole.size(), 3, "Vega", ""},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + c.size);
    WriteBytes(bytes);
    std::string message;
    ChampionshipTable table = Opened(&message);
    EXPECT_EQ(table.Count, c.count) << c.size;
    EXPECT_EQ(table.CurrentName, c.current) << c.size;
    EXPECT_EQ(message, c.message) << c.size;
    EXPECT_TRUE(table.Close()) << c.size;
    EXPECT_EQ(FileBytes(), bytes) << c.size;
  }
}

TEST_F(TableFileTest, CountsOutsideZeroToFiftyAreBounded) {
  ChampionshipTable table;
  for (int32_t i = 1; i <= 50; ++i) ASSERT_TRUE(table.AddPlayer(testing::PlayerName(i), "p"));
  ASSERT_TRUE(table.SaveToFile(kChampionshipFileName));
  std::vector<uint8_t> file = FileBytes();
  const std::vector<uint8_t> last(file.end() - kPlayerRecordSize, file.end());
  for (int i = 0; i < 10; ++i) file.insert(file.end(), last.begin(), last.end());
  StoreInt32LE(file.data(), 60);
  WriteBytes(file);
  std::string message;
  ChampionshipTable sixty = Opened(&message);
  EXPECT_EQ(sixty.Count, 50);
  EXPECT_EQ(message, "");
  EXPECT_EQ(sixty.Records[50].Name, table.Records[50].Name);

  StoreInt32LE(file.data(), -7);
  WriteBytes(file);
  const ChampionshipTable negative = Opened(&message);
  EXPECT_EQ(negative.Count, 0);
  EXPECT_EQ(message.rfind("\"ChList.dat\" is damaged (a negative player count)", 0), 0u);
}

TEST_F(TableFileTest, CloseSavesOnlyWhatChanged) {
  ChampionshipTable table = SavedTable();
  std::filesystem::remove(kChampionshipFileName);
  EXPECT_TRUE(table.Close());
  EXPECT_FALSE(std::filesystem::exists(kChampionshipFileName));
  table.LogOn("");
  EXPECT_TRUE(table.Close());
  EXPECT_FALSE(table.Modified());
  EXPECT_EQ(Opened().CurrentName, "");
}

// The rename over the old file fails (here the name is taken by a folder) after the new content
// was written to the temporary file: nothing is replaced, nothing is left behind but the lock.
TEST_F(TableFileTest, AFailedSaveKeepsTheTableModified) {
  ChampionshipTable table = SavedTable();
  std::filesystem::remove(kChampionshipFileName);
  std::filesystem::create_directory(kChampionshipFileName);
  table.LogOn("P2");
  EXPECT_FALSE(table.Close());
  EXPECT_TRUE(table.Modified());
  EXPECT_TRUE(std::filesystem::is_directory(kChampionshipFileName));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_TRUE(std::filesystem::exists("ChList.dat.lock"));
}

TEST_F(TableFileTest, ThePreparedTableReplacesTheLastOne) {
  SavedTable();
  EXPECT_EQ(PrepareChampionshipTable(), "");
  ASSERT_TRUE(Championship.Table);
  Championship.Table->LogOn("P2");
  PrepareChampionshipTable();
  EXPECT_EQ(Championship.Table->CurrentName, "P2");
  EXPECT_TRUE(CloseChampionshipTable());
  EXPECT_FALSE(Championship.Table);
  ResetChampionship();
}

}  // namespace
}  // namespace vnr5
