// One player of the championship table as the table and "ChList.dat" hold it, the name folding
// that makes names compare without regard to case, and the rank titles of scores.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/password.h"

namespace vnr5 {

// The longest player name; registration refuses longer names (NameRefusal), the table cuts them.
inline constexpr std::size_t kPlayerNameMax = 30;
// Bytes of one stored record: Name (31), Password (31), two reserved bytes, Wins, Loses, Games
// and Score as signed 32-bit little-endian numbers.
inline constexpr std::size_t kPlayerRecordSize = 80;
using PlayerRecordBytes = std::array<uint8_t, kPlayerRecordSize>;

struct PlayerRecord {
  // 8-bit characters of the Western code page, at most kPlayerNameMax.
  std::string Name;
  PasswordField Password{};
  int32_t Wins = 0;
  int32_t Loses = 0;
  int32_t Games = 0;
  int32_t Score = 0;
};

// The stored layout; unused characters and the reserved bytes are written as zero.
PlayerRecordBytes EncodeRecord(const PlayerRecord& record);
// A name length byte above 30 reads 30 characters; the Password field is taken as stored.
PlayerRecord DecodeRecord(const PlayerRecordBytes& bytes);

// Why a stored name field (length byte, then the characters) cannot come from a save of ours:
// a length above 30, an empty name where `mayBeEmpty` is false, or a control character, which
// no dialog or command of ours lets into a name. Empty when it can.
std::string NameFault(const uint8_t* field, std::string_view what, bool mayBeEmpty);
// The same for a whole stored record: its name, a Password length above the digest mark,
// negative counters, games that are not its wins and loses, or more points than its games can
// give (at most 100 a game).
std::string RecordFault(const PlayerRecordBytes& bytes);

// a..z and bytes 224..255 lose 32; every other byte stays.
std::string FoldName(std::string_view name);

// "Ranger " from 2000, "Nova Ranger " from 20000, "Vorel Nova Ranger " above 300000; the short
// form abbreviates each word to its initial and a full stop ("N.R. ").
std::string RankTitle(int32_t score, bool shortForm);

}  // namespace vnr5
