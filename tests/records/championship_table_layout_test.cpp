// "ChList.dat" byte by byte: a file put together by hand from the format's layout must load, and
// what a save writes must have that layout once unscrambled. Every other table test reads files
// our own save wrote, so only these notice a change of the format that still round-trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/championship_table.h"
#include "records/password.h"
#include "records/table_file_bytes.h"
#include "records/table_fixture.h"

namespace vnr5 {
namespace {

using testing::FileBytes;
using testing::WriteBytes;

// The format's scramble step: byte p (from 1) of a field is combined with key ^ (157 p mod 256).
constexpr unsigned kStep = 157;

struct PlainPlayer {
  const char* name;
  const char* typedPassword;
  int32_t wins, loses, games, score;
};

void PutInt32(uint8_t* at, int32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> 8 * i);
}

void PutShortString(uint8_t* at, const char* text) {
  at[0] = static_cast<uint8_t>(std::strlen(text));
  std::memcpy(at + 1, text, std::strlen(text));
}

// The 80 plain bytes of a record: name (31), password (31), 2 reserved, wins, loses, games, score.
std::vector<uint8_t> PlainRecord(const PlainPlayer& player) {
  std::vector<uint8_t> record(80, 0);
  PutShortString(&record[0], player.name);
  PutShortString(&record[31], player.typedPassword);
  PutInt32(&record[64], player.wins);
  PutInt32(&record[68], player.loses);
  PutInt32(&record[72], player.games);
  PutInt32(&record[76], player.score);
  return record;
}

void Scramble(uint8_t* bytes, std::size_t size, uint8_t key) {
  for (std::size_t p = 1; p <= size; ++p) {
    bytes[p - 1] ^= static_cast<uint8_t>(key ^ ((kStep * p) & 0xFF));
  }
}

const PlainPlayer kPlayers[] = {
    {"Vega", "sirius", 3, 1, 4, 300},
    {"Orion", "belt", 0, 2, 2, 0},
};

// Count, key, the current player's name (length byte plain, its 30 bytes scrambled), records.
std::vector<uint8_t> HandMadeFile(uint8_t key, const char* current) {
  std::vector<uint8_t> file(36, 0);
  PutInt32(&file[0], static_cast<int32_t>(std::size(kPlayers)));
  file[4] = key;
  PutShortString(&file[5], current);
  Scramble(&file[6], 30, key);
  for (const PlainPlayer& player : kPlayers) {
    std::vector<uint8_t> record = PlainRecord(player);
    Scramble(record.data(), record.size(), key);
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

class TableLayoutTest : public testing::TableTest {};

TEST_F(TableLayoutTest, AFileMadeByHandFromTheLayoutLoads) {
  for (const uint8_t key : {uint8_t{1}, uint8_t{0x5A}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(key));
    WriteBytes(HandMadeFile(key, "Orion"));
    ChampionshipTable table;
    EXPECT_EQ(table.Open(), "");
    ASSERT_EQ(table.Count, 2);
    EXPECT_EQ(table.Key, key);
    EXPECT_EQ(table.CurrentName, "Orion");
    for (int32_t slot = 1; slot <= 2; ++slot) {
      const PlainPlayer& want = kPlayers[slot - 1];
      const PlayerRecord& got = table.Records[slot];
      EXPECT_EQ(got.Name, want.name);
      EXPECT_EQ(got.Wins, want.wins);
      EXPECT_EQ(got.Loses, want.loses);
      EXPECT_EQ(got.Games, want.games);
      EXPECT_EQ(got.Score, want.score);
      EXPECT_TRUE(table.PasswordMatches(slot, want.typedPassword));
    }
  }
}

TEST_F(TableLayoutTest, ASaveUnscrambledWithItsKeyHasTheLayout) {
  WriteBytes(HandMadeFile(0x5A, "Vega"));
  ChampionshipTable table;
  ASSERT_EQ(table.Open(), "");
  ASSERT_TRUE(table.SaveToFile(kChampionshipFileName));
  std::vector<uint8_t> file = FileBytes();
  ASSERT_EQ(file.size(), 36 + 80 * std::size(kPlayers));
  EXPECT_EQ(file[0], 2);
  EXPECT_EQ(file[1] | file[2] | file[3], 0);
  const uint8_t key = file[4];
  EXPECT_NE(key, 0);
  EXPECT_EQ(file[5], 4) << "the name's length byte is written plain";
  Scramble(&file[6], 30, key);
  EXPECT_EQ(std::string(file.begin() + 6, file.begin() + 10), "Vega");
  for (std::size_t i = 0; i < std::size(kPlayers); ++i) {
    SCOPED_TRACE(kPlayers[i].name);
    uint8_t* record = &file[36 + 80 * i];
    Scramble(record, 80, key);
    const std::vector<uint8_t> want = PlainRecord(kPlayers[i]);
    // Everything but the password, which the load turned into a digest.
    EXPECT_TRUE(std::equal(record, record + 31, want.begin()));
    EXPECT_TRUE(std::equal(record + 62, record + 80, want.begin() + 62));
    EXPECT_LT(record[31], 32) << "a digest is marked by a first byte below 32";
  }
}

}  // namespace
}  // namespace vnr5
