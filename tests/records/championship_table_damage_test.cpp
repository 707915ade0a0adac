// A "ChList.dat" that no save of ours could have written: told once by name, kept beside it,
// nothing of it taken into the table, converted or hashed, and never saved over in silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "framework/numbers.h"
#include "records/championship_table.h"
#include "records/table_file_bytes.h"
#include "records/table_fixture.h"

namespace vnr5 {
namespace {

using testing::FileBytes;
using testing::kTableHeader;
using testing::MaskOf;
using testing::PutRecord;
using testing::WriteBytes;

constexpr char kKept[] = "ChList.dat.damaged";
constexpr char kToldDamaged[] = "\"ChList.dat\" is damaged";

class DamagedTableTest : public testing::TableTest {
 protected:
  // Two players whose results add up, Orion logged on, saved by the table itself.
  ChampionshipTable SavedTable() {
    ChampionshipTable table;
    EXPECT_TRUE(table.AddPlayer("Orion", "pw"));
    EXPECT_TRUE(table.AddPlayer("Vega", "pw"));
    table.Records[1] = {"Orion", table.Records[1].Password, 3, 1, 4, 310};
    table.Records[2] = {"Vega", table.Records[2].Password, 0, 2, 2, 20};
    table.CurrentName = "Orion";
    EXPECT_TRUE(table.SaveToFile(kChampionshipFileName));
    return table;
  }
  static bool Told(const std::string& message) {
    return message.rfind(kToldDamaged, 0) == 0 && message.find(kKept) != std::string::npos;
  }
};

TEST_F(DamagedTableTest, RandomBytesWithAPlausibleCountAreKeptAndNotTaken) {
  std::mt19937 random(15);
  std::vector<uint8_t> junk(kTableHeader + 50 * kPlayerRecordSize);
  for (auto& byte : junk) byte = static_cast<uint8_t>(random());
  StoreInt32LE(junk.data(), 50);
  WriteBytes(junk);

  ChampionshipTable table;
  const std::string message = table.Open();
  EXPECT_TRUE(Told(message)) << message;
  EXPECT_EQ(table.Count, 0);
  EXPECT_EQ(table.CurrentName, "");
  EXPECT_FALSE(table.Modified());
  EXPECT_EQ(FileBytes(kKept), junk);
  // Nothing changed: the damaged file stays where it is.
  ASSERT_TRUE(table.Close());
  EXPECT_EQ(FileBytes(), junk);

  // Opening it again keeps no second copy.
  EXPECT_TRUE(Told(ChampionshipTable().Open()));
  EXPECT_FALSE(std::filesystem::exists(std::string(kKept) + "-2"));

  // A change is saved over it only now that the damaged file is kept beside it.
  ASSERT_TRUE(table.AddPlayer("Newcomer", "pw"));
  ASSERT_TRUE(table.Close());
  ChampionshipTable reopened;
  EXPECT_EQ(reopened.Open(), "");
  EXPECT_EQ(reopened.Count, 1);
  EXPECT_EQ(reopened.Records[1].Name, "Newcomer");
  EXPECT_EQ(FileBytes(kKept), junk);
}

// A reader that writes nothing is told of the damage and leaves the file alone.
TEST_F(DamagedTableTest, ReadingAloneKeepsNoCopy) {
  SavedTable();
  std::vector<uint8_t> file = FileBytes();
  StoreInt32LE(file.data(), -1);
  WriteBytes(file);
  ChampionshipTable table;
  EXPECT_EQ(table.LoadFromFile(kChampionshipFileName, DamagedFile::LeftAlone),
            "\"ChList.dat\" is damaged (a negative player count); none of its players is taken");
  EXPECT_EQ(table.Count, 0);
  EXPECT_FALSE(std::filesystem::exists(kKept));
  EXPECT_EQ(FileBytes(), file);
}

// Each case damages Vega's record or the header of a good file in one way our saves never do.
TEST_F(DamagedTableTest, ImplausibleRecordsMarkTheFileDamaged) {
  const ChampionshipTable saved = SavedTable();
  const std::vector<uint8_t> good = FileBytes();
  const PlayerRecordBytes mask = MaskOf(good, saved.Records[2], 2);
  using Damage = std::function<void(PlayerRecordBytes&, std::vector<uint8_t>&)>;
  struct Case {
    const char* what;
    Damage damage;
  };
  const auto number = [](std::size_t at, int32_t value) {
    return [=](PlayerRecordBytes& r, std::vector<uint8_t>&) { StoreInt32LE(&r[at], value); };
  };
  const Case cases[] = {
      {"empty name", [](PlayerRecordBytes& r, auto&) { r[0] = 0; }},
      {"name of 31", [](PlayerRecordBytes& r, auto&) { r[0] = 31; }},
      {"name of 255", [](PlayerRecordBytes& r, auto&) { r[0] = 255; }},
      {"control byte in the name", [](PlayerRecordBytes& r, auto&) { r[2] = 0x07; }},
      {"zero byte in the name", [](PlayerRecordBytes& r, auto&) { r[3] = 0; }},
      {"password length 40", [](PlayerRecordBytes& r, auto&) { r[31] = 40; }},
      {"negative wins", number(64, -1020999681)},
      {"negative loses", number(68, -1)},
      {"negative games", number(72, -2)},
      {"negative score", number(76, -5)},
      {"games not wins and loses", number(72, 7)},
      {"more points than games give", number(76, 201)},
      {"same name as another",
       [](PlayerRecordBytes& r, auto&) {
         r[0] = 5;
         std::copy_n("oRION", 5, &r[1]);
       }},
      {"negative count", [](auto&, std::vector<uint8_t>& f) { StoreInt32LE(f.data(), -7); }},
      {"key zero", [](auto&, std::vector<uint8_t>& f) { f[4] = 0; }},
      {"current name of 31", [](auto&, std::vector<uint8_t>& f) { f[5] = 31; }},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> file = good;
    PlayerRecordBytes plain = EncodeRecord(saved.Records[2]);
    c.damage(plain, file);
    PutRecord(file, plain, mask, 2);
    WriteBytes(file);
    std::filesystem::remove(kKept);
    ChampionshipTable table;
    const std::string message = table.Open();
    EXPECT_TRUE(Told(message)) << c.what << ": " << message;
    EXPECT_EQ(table.Count, 0) << c.what;
    EXPECT_EQ(FileBytes(kKept), file) << c.what;
  }
  // A damaged record before a good one.
  std::vector<uint8_t> file = good;
  PlayerRecordBytes first = EncodeRecord(saved.Records[1]);
  first[0] = 0;
  PutRecord(file, first, mask, 1);
  WriteBytes(file);
  std::filesystem::remove(kKept);
  const std::string message = ChampionshipTable().Open();
  EXPECT_TRUE(Told(message)) << message;
  EXPECT_NE(message.find("player 1: the name empty"), std::string::npos) << message;

  // The good file itself is plausible.
  std::filesystem::remove(kKept);
  WriteBytes(good);
  ChampionshipTable table;
  EXPECT_EQ(table.Open(), "");
  EXPECT_EQ(table.Count, 2);
  EXPECT_FALSE(std::filesystem::exists(kKept));
}

// An old typed password is converted only in a plausible file; a damaged one is never hashed.
TEST_F(DamagedTableTest, TypedPasswordsOfADamagedFileAreNotConverted) {
  const ChampionshipTable saved = SavedTable();
  std::vector<uint8_t> file = FileBytes();
  const PlayerRecordBytes mask = MaskOf(file, saved.Records[1], 1);
  PlayerRecord typed = saved.Records[1];
  typed.Password = {5, 'h', 'e', 'l', 'l', 'o'};
  PutRecord(file, EncodeRecord(typed), mask, 1);
  typed.Password = {3, 'a', 'b', 'c'};
  typed.Name = "Vega";
  typed.Wins = -1;
  PutRecord(file, EncodeRecord(typed), mask, 2);
  WriteBytes(file);
  Passwords.Cost = {3, std::size_t{1} << 40};  // a digest would fail for want of memory
  ChampionshipTable table;
  EXPECT_TRUE(Told(table.Open()));
  EXPECT_FALSE(table.Modified());
  ASSERT_TRUE(table.Close());
  EXPECT_EQ(FileBytes(), file);
}

}  // namespace
}  // namespace vnr5
