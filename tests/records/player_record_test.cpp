/*
 * Checks the rules of a single player record: folding names for comparison, the title a score
 * earns, and the 80 stored bytes. EncodeRecord and DecodeRecord must mirror each other, since
 * saved tables depend on the offsets tested here.
 */
#include "records/player_record.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(FoldName, RaisesSmallLettersAndTheHighRange) {
  EXPECT_EQ(FoldName("Abc-xyz"), "ABC-XYZ");
  // Folding takes 0x20 off the high range, so \xE0 becomes \xC0 and \xFF becomes \xDF. \xDF and
  // \xC0 lie below that range and stay.
  EXPECT_EQ(FoldName("\xE0\xF7\xFF\xDF\xC0"), "\xC0\xD7\xDF\xDF\xC0");
  // Most of these are the direct neighbours of the letter ranges, where a bound off by one would
  // show.
  EXPECT_EQ(FoldName("{}`@[\x7F"), "{}`@[\x7F");
}

TEST(RankTitle, ChangesAtTheThresholds) {
  struct Case {
    int32_t score;
    const char* longForm;
    const char* shortForm;
  };
  const Case cases[] = {
      {-5, "", ""},
      {1999, "", ""},
      {2000, "Ranger ", "R. "},
      {19999, "Ranger ", "R. "},
      {20000, "Nova Ranger ", "N.R. "},
      {300000, "Nova Ranger ", "N.R. "},
      {300001, "Vorel Nova Ranger ", "V.N.R. "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankTitle(c.score, false), c.longForm) << c.score;
    EXPECT_EQ(RankTitle(c.score, true), c.shortForm) << c.score;
  }
}

TEST(PlayerRecord, StoredLayoutRoundTrips) {
  PlayerRecord record;
  record.Name = "Vega";
  record.Password[0] = 3;
  record.Password[1] = 'a';
  record.Wins = 7;
  record.Loses = -2;
  record.Games = 9;
  record.Score = 123456;
  const PlayerRecordBytes bytes = EncodeRecord(record);
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[1], 'V');
  EXPECT_EQ(bytes[31], 3);
  EXPECT_EQ(bytes[32], 'a');
  EXPECT_EQ(bytes[62], 0);
  EXPECT_EQ(bytes[64], 7);
  EXPECT_EQ(bytes[68], 0xFE);
  // Numbers are stored low byte first: 123456 is 0x1E240, so 0x40 leads.
  EXPECT_EQ(bytes[76], 0x40);
  const PlayerRecord back = DecodeRecord(bytes);
  EXPECT_EQ(back.Name, "Vega");
  EXPECT_EQ(back.Password, record.Password);
  EXPECT_EQ(back.Loses, -2);
  EXPECT_EQ(back.Score, 123456);
}

TEST(PlayerRecord, NameLengthAboveThirtyStaysInsideTheField) {
  PlayerRecordBytes bytes{};
  bytes[0] = 255;
  for (int i = 1; i <= 30; ++i) bytes[i] = 'n';
  // The password field starts here; a name read past its thirty bytes would end in this p.
  bytes[31] = 'p';
  EXPECT_EQ(DecodeRecord(bytes).Name, std::string(30, 'n'));
}

}  // namespace
}  // namespace vnr5
