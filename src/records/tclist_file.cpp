// "ChList.dat": the player count, the scramble key, the logged-on player's name and the records,
// each scrambled byte by byte with the key and the position.
#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/file_replace.h"
#include "framework/numbers.h"
#include "records/tclist.h"

namespace vnr5 {

namespace {

// The format's fixed scramble step: position p is combined with Key xor (S x p mod 256).
constexpr uint32_t kScrambleStep = 157;
constexpr std::size_t kNameFieldSize = kPlayerNameMax + 1;
constexpr std::size_t kHeaderSize = 4 + 1 + kNameFieldSize;

// Scrambling and unscrambling are the same; positions count from 1 at the first byte given.
void Scramble(uint8_t* bytes, std::size_t count, uint8_t key) {
  for (std::size_t p = 1; p <= count; ++p) {
    bytes[p - 1] ^= static_cast<uint8_t>(key ^ ((kScrambleStep * p) & 0xFF));
  }
}

// The user's message for a file that ends inside its header or a record: the run-time's words,
// the file and what was kept of it.
std::string CutShortMessage(const std::string& fileName, int32_t playersRead) {
  return std::string(kReadBeyondEnd) + " \"" + fileName +
         "\"; players read in full: " + std::to_string(playersRead);
}

uint8_t NewKey() {
  if (sodium_init() < 0) return 1;
  uint8_t key = 0;
  while (key == 0) randombytes_buf(&key, 1);
  return key;
}

}  // namespace

std::string tclist::LoadFromFile(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::string();
  // Nothing past the header and fifty records is ever read.
  std::vector<uint8_t> bytes(kHeaderSize + kMaxPlayers * kPlayerRecordSize);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto size = static_cast<std::size_t>(file.gcount());
  if (size < 4) return std::string();
  if (size < kHeaderSize) return CutShortMessage(fileName, 0);
  const int32_t stored = LoadInt32LE(bytes.data());
  Key = bytes[4];
  uint8_t* name = &bytes[5];
  const std::size_t nameLength = std::min<std::size_t>(name[0], kPlayerNameMax);
  Scramble(name + 1, nameLength, Key);
  CurrentName.assign(name + 1, name + 1 + nameLength);

  // A negative count reads no records.
  const int32_t wanted = std::clamp(stored, 0, kMaxPlayers);
  const auto whole = static_cast<int32_t>((size - kHeaderSize) / kPlayerRecordSize);
  Count = std::min(wanted, whole);
  for (int32_t slot = 1; slot <= Count; ++slot) {
    PlayerRecordBytes record;
    std::copy_n(&bytes[kHeaderSize + (slot - 1) * kPlayerRecordSize], kPlayerRecordSize,
                record.begin());
    Scramble(record.data(), record.size(), Key);
    Records[slot] = DecodeRecord(record);
    if (const auto typed = TypedPasswordOf(Records[slot].Password)) SetPassword(slot, *typed);
  }
  // A logged-on player whose record was not read (a file cut short before it) is nobody: the
  // panel and the results go by the table as it stands. The file itself stays as it is until
  // something else changes.
  if (!CurrentName.empty() && FindPlayer(CurrentName) == 0) CurrentName.clear();
  return Count < wanted ? CutShortMessage(fileName, Count) : std::string();
}

bool tclist::SaveToFile(const std::string& fileName) {
  Count = std::clamp(Count, 0, kMaxPlayers);
  const uint8_t key = NewKey();
  std::vector<uint8_t> bytes(kHeaderSize);
  StoreInt32LE(bytes.data(), Count);
  bytes[4] = key;
  const std::size_t nameLength = std::min(CurrentName.size(), kPlayerNameMax);
  bytes[5] = static_cast<uint8_t>(nameLength);
  std::copy_n(CurrentName.begin(), nameLength, bytes.begin() + 6);
  Scramble(&bytes[6], nameLength, key);
  for (int32_t slot = 1; slot <= Count; ++slot) {
    PlayerRecordBytes record = EncodeRecord(Records[slot]);
    Scramble(record.data(), record.size(), key);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  if (!ReplaceFileContent(
          fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    return false;
  }
  Key = key;
  Modified = false;
  return true;
}

}  // namespace vnr5
