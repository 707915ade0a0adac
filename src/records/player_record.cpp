// Stored player records, name folding and rank titles.
#include "records/player_record.h"

#include <algorithm>

#include "framework/numbers.h"

namespace vnr5 {

namespace {

// Converts a player between memory and the fixed stored record, names the fault of a record that
// breaks the rules, and supplies name folding and rank titles. Encoding and decoding share these
// offsets, so a change here alters the file format for both. Decoding caps the name length without
// complaint, which is why RecordFault checks the raw length bytes before it decodes.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kPasswordAt = 31;
// The password fills bytes 31 to 61, so 62 and 63 are the reserved pair and the four numbers end
// at byte 79.
constexpr std::size_t kWinsAt = 64;
constexpr std::size_t kLosesAt = 68;
constexpr std::size_t kGamesAt = 72;
constexpr std::size_t kScoreAt = 76;

// Whether the name holds a control character (below 32) our saves never write.
bool HasControlCharacter(std::string_view name) {
  // Without the cast a signed char would make byte 233 negative and count it as a control
  // character.
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32; });
}

}  // namespace

PlayerRecordBytes EncodeRecord(const PlayerRecord& record) {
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

PlayerRecord DecodeRecord(const PlayerRecordBytes& bytes) {
  PlayerRecord record;
  const std::size_t length = std::min<std::size_t>(bytes[kNameAt], kPlayerNameMax);
  record.Name.assign(bytes.begin() + kNameAt + 1, bytes.begin() + kNameAt + 1 + length);
  std::copy_n(bytes.begin() + kPasswordAt, record.Password.size(), record.Password.begin());
  record.Wins = LoadInt32LE(&bytes[kWinsAt]);
  record.Loses = LoadInt32LE(&bytes[kLosesAt]);
  record.Games = LoadInt32LE(&bytes[kGamesAt]);
  record.Score = LoadInt32LE(&bytes[kScoreAt]);
  return record;
}

std::string NameFault(const uint8_t* field, std::string_view what, bool mayBeEmpty) {
  const std::string whose(what);
  // Checked first because this length bounds the view below: a byte of 200 would reach far past
  // the 30 characters of the field.
  if (field[0] > kPlayerNameMax) {
    return whose + " of " + std::to_string(field[0]) + " characters";
  }
  if (field[0] == 0 && !mayBeEmpty) return whose + " empty";
  const std::string_view name(reinterpret_cast<const char*>(field + 1), field[0]);
  return HasControlCharacter(name) ? "a control character in " + whose : std::string();
}

std::string RecordFault(const PlayerRecordBytes& bytes) {
  std::string fault = NameFault(&bytes[kNameAt], "the name", false);
  if (!fault.empty()) return fault;
  // A value of 31 passes as the digest mark, and 0 to 30 as the length of a typed password.
  if (bytes[kPasswordAt] > kPasswordDigestMark) {
    return "a password field of length " + std::to_string(bytes[kPasswordAt]);
  }
  const PlayerRecord record = DecodeRecord(bytes);
  if (record.Wins < 0 || record.Loses < 0 || record.Games < 0 || record.Score < 0) {
    return "negative results";
  }
  // Added in 64 bits, since 2147483647 wins and 1 loss would overflow 32.
  if (int64_t{record.Wins} + record.Loses != record.Games) {
    return std::to_string(record.Games) + " games of " + std::to_string(record.Wins) +
           " wins and " + std::to_string(record.Loses) + " loses";
  }
  // Three games allow 300 points, so 301 is a fault. The product is 64-bit because 100 times a
  // large game count exceeds 32 bits.
  if (record.Score > int64_t{100} * record.Games) {
    return "a score of " + std::to_string(record.Score) + " from " + std::to_string(record.Games) +
           " games";
  }
  return std::string();
}

std::string FoldName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    const auto byte = static_cast<unsigned char>(c);
    // Byte 233 becomes 201, just as 'a' (97) becomes 'A' (65).
    if ((byte >= 'a' && byte <= 'z') || byte >= 224) c = static_cast<char>(byte - 32);
  }
  return folded;
}

std::string RankTitle(int32_t score, bool shortForm) {
  // Tested from the highest rank down, so the first match wins. This bound is exclusive, unlike
  // the two below: 300000 is still "Nova Ranger ", 300001 is not.
  if (score > 300000) return shortForm ? "V.N.R. " : "Vorel Nova Ranger ";
  if (score >= 20000) return shortForm ? "N.R. " : "Nova Ranger ";
  if (score >= 2000) return shortForm ? "R. " : "Ranger ";
  return std::string();
}

}  // namespace vnr5
