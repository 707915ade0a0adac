// "ChList.dat": the player count, the scramble key, the logged-on player's name and the records,
// each scrambled byte by byte with the key and the position.
#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/damaged_copy.h"
#include "framework/file_lock.h"
#include "framework/file_replace.h"
#include "framework/numbers.h"
#include "records/championship_table.h"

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

// The user's message for a damaged file: what gives it away.
std::string DamagedMessage(const std::string& fileName, const std::string& fault) {
  return "\"" + fileName + "\" is damaged (" + fault + "); none of its players is taken";
}

// What the message adds for a damaged file kept beside itself, or that could not be.
std::string KeptMessage(const std::string& kept, const std::error_code& why) {
  if (kept.empty()) {
    return ", and as it cannot be kept beside itself (" + why.message() + ") it is not saved over";
  }
  return ", and it is kept as \"" + kept + "\"";
}

// Why the header cannot come from a save of ours; empty when it can. Counts above fifty are read
// as fifty, as older tables were.
std::string HeaderFault(int32_t count, uint8_t key, const uint8_t* nameField) {
  if (count < 0) return "a negative player count";
  if (key == 0) return "scramble key 0";
  return NameFault(nameField, "the logged-on name", true);
}

uint8_t NewKey() {
  if (sodium_init() < 0) return 1;
  uint8_t key = 0;
  while (key == 0) randombytes_buf(&key, 1);
  return key;
}

}  // namespace

std::string ChampionshipTable::ReadFromFile(const std::string& fileName, DamagedFile whenDamaged,
                                            bool& damaged, std::error_code& notKept) {
  damaged = false;
  notKept.clear();
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::string();
  // Nothing past the header and fifty records is ever read.
  std::vector<uint8_t> bytes(kHeaderSize + kMaxPlayers * kPlayerRecordSize);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto size = static_cast<std::size_t>(file.gcount());
  if (size < 4) return std::string();
  if (size < kHeaderSize) return CutShortMessage(fileName, 0);
  const int32_t stored = LoadInt32LE(bytes.data());
  uint8_t* name = &bytes[5];
  Scramble(name + 1, std::min<std::size_t>(name[0], kPlayerNameMax), bytes[4]);
  std::string fault = HeaderFault(stored, bytes[4], name);

  const int32_t wanted = std::clamp(stored, 0, kMaxPlayers);
  const auto whole = static_cast<int32_t>((size - kHeaderSize) / kPlayerRecordSize);
  ChampionshipTable read;
  read.Key = bytes[4];
  read.CurrentName.assign(name + 1, name + 1 + std::min<std::size_t>(name[0], kPlayerNameMax));
  for (int32_t slot = 1; slot <= std::min(wanted, whole) && fault.empty(); ++slot) {
    PlayerRecordBytes record;
    std::copy_n(&bytes[kHeaderSize + (slot - 1) * kPlayerRecordSize], kPlayerRecordSize,
                record.begin());
    Scramble(record.data(), record.size(), read.Key);
    const PlayerRecord player = DecodeRecord(record);
    fault = RecordFault(record);
    if (fault.empty() && read.FindPlayer(player.Name) != 0) fault = "the same name twice";
    if (!fault.empty()) fault = "player " + std::to_string(slot) + ": " + fault;
    read.Records[++read.Count] = player;
  }
  if (!fault.empty()) {
    damaged = true;
    const std::string message = DamagedMessage(fileName, fault);
    if (whenDamaged == DamagedFile::LeftAlone) return message;
    const std::string kept = KeepDamagedCopy(fileName, notKept);
    return message + KeptMessage(kept, notKept);
  }
  Records = read.Records;
  Count = read.Count;
  Key = read.Key;
  CurrentName = read.CurrentName;
  // A logged-on player whose record was not read (a file cut short before it) is nobody: the
  // panel and the results go by the table as it stands.
  if (!CurrentName.empty() && FindPlayer(CurrentName) == 0) CurrentName.clear();
  return Count < wanted ? CutShortMessage(fileName, Count) : std::string();
}

std::string ChampionshipTable::LoadFromFile(const std::string& fileName, DamagedFile whenDamaged) {
  bool damaged = false;
  std::error_code notKept;
  const std::string message = ReadFromFile(fileName, whenDamaged, damaged, notKept);
  if (damaged) return message;
  for (int32_t slot = 1; slot <= Count; ++slot) {
    const PasswordField stored = Records[slot].Password;
    if (const auto typed = TypedPasswordOf(stored)) {
      Make(PasswordConverted{Records[slot].Name, stored, DigestField(*typed)});
    }
  }
  return message;
}

bool ChampionshipTable::SaveToFile(const std::string& fileName, std::error_code* why) {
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
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!ReplaceFileContent(fileName, content, why)) return false;
  Key = key;
  Changes.clear();
  return true;
}

bool ChampionshipTable::SaveChanges(const std::string& fileName, std::error_code* why) {
  const FileLock lock(fileName);
  if (!lock.Held(why)) return false;
  ChampionshipTable now;
  bool damaged = false;
  std::error_code notKept;
  now.ReadFromFile(fileName, DamagedFile::KeptBeside, damaged, notKept);
  // A damaged file that could not be kept beside itself is never replaced.
  if (notKept) {
    if (why) *why = notKept;
    return false;
  }
  for (const TableChange& change : Changes) now.Apply(change);
  if (!now.CurrentName.empty() && now.FindPlayer(now.CurrentName) == 0) now.CurrentName.clear();
  if (!now.SaveToFile(fileName, why)) return false;
  *this = std::move(now);
  return true;
}

}  // namespace vnr5
