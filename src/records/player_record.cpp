// Stored player records, name folding and rank titles.
#include "records/player_record.h"

#include <algorithm>

#include "framework/numbers.h"

namespace vnr5 {

namespace {

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kPasswordAt = 31;
constexpr std::size_t kWinsAt = 64;
constexpr std::size_t kLosesAt = 68;
constexpr std::size_t kGamesAt = 72;
constexpr std::size_t kScoreAt = 76;

}  // namespace

PlayerRecordBytes EncodeRecord(const TPlayerRecord& record) {
  PlayerRecordBytes bytes{};
  const std::size_t length = std::min(record.Name.size(), kPlayerNameMax);
  bytes[kNameAt] = static_cast<uint8_t>(length);
  std::copy_n(record.Name.begin(), length, bytes.begin() + kNameAt + 1);
  std::copy(record.Password.begin(), record.Password.end(), bytes.begin() + kPasswordAt);
  StoreInt32LE(&bytes[kWinsAt], record.Wins);
  StoreInt32LE(&bytes[kLosesAt], record.Loses);
  StoreInt32LE(&bytes[kGamesAt], record.Games);
  StoreInt32LE(&bytes[kScoreAt], record.Score);
  return bytes;
}

TPlayerRecord DecodeRecord(const PlayerRecordBytes& bytes) {
  TPlayerRecord record;
  const std::size_t length = std::min<std::size_t>(bytes[kNameAt], kPlayerNameMax);
  record.Name.assign(bytes.begin() + kNameAt + 1, bytes.begin() + kNameAt + 1 + length);
  std::copy_n(bytes.begin() + kPasswordAt, record.Password.size(), record.Password.begin());
  record.Wins = LoadInt32LE(&bytes[kWinsAt]);
  record.Loses = LoadInt32LE(&bytes[kLosesAt]);
  record.Games = LoadInt32LE(&bytes[kGamesAt]);
  record.Score = LoadInt32LE(&bytes[kScoreAt]);
  return record;
}

std::string FoldName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || byte >= 224) c = static_cast<char>(byte - 32);
  }
  return folded;
}

std::string RankTitle(int32_t score, bool shortForm) {
  if (score > 300000) return shortForm ? "V.N.R. " : "Vorel Nova Ranger ";
  if (score >= 20000) return shortForm ? "N.R. " : "Nova Ranger ";
  if (score >= 2000) return shortForm ? "R. " : "Ranger ";
  return std::string();
}

}  // namespace vnr5
