// Writing and reading the replay file, byte by byte, every read checked against the end.
#include "shell/replay_file.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vnr5 {

namespace {

// Turns a replay's header and records into bytes and back. Writer appends to one buffer; Reader
// walks a view of the bytes and remembers the first error, after which every read yields zero or
// empty, so the parsing code can run on and test for failure only where it matters. ReadReplayFile
// loads a file under a size limit and hands it to DecodeReplay, which keeps the records before the
// first damage. The encoding functions and the reading functions must list the same fields in the
// same order and widths.
constexpr int kMostVarintBytes = 10;
// The length is stored in one byte, which holds no more than this.
constexpr std::size_t kMostVersionBytes = 255;
// More enemies than any battle of the game has.
constexpr int32_t kMostEnemyShips = 100;

class Writer {
 public:
  template <typename T>
  void Fixed(T value) {
    // Shifting makes the byte order the same on every machine: the 16-bit value 0x0102 is written
    // as 02 01. A negative value widens with its sign, but only its own sizeof(T) bytes are
    // written.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      bytes_ += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    }
  }
  void Float(float value) {
    uint32_t bits = 0;
    // The bits are copied, not converted, so the reader gets back exactly the same float.
    std::memcpy(&bits, &value, sizeof bits);
    Fixed(bits);
  }
  void Varint(uint64_t value) {
    // Seven bits go out per turn, low group first: 300 becomes AC 02, and anything below 128 takes
    // a single byte.
    while (value >= 0x80) {
      bytes_ += static_cast<char>((value & 0x7F) | 0x80);
      value >>= 7;
    }
    bytes_ += static_cast<char>(value);
  }
  void Bytes(std::string_view text) { bytes_ += text; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads from the front; the first read that does not fit, or a value out of its range, stops
// every later read and keeps the offset and what was wrong.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  std::size_t Offset() const { return at_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }

  void Fail(std::size_t offset, const std::string& what) {
    // Later failures are mostly consequences of the first, so only the first is kept.
    if (Failed()) return;
    error_ = "at byte " + std::to_string(offset) + ": " + what;
  }

  template <typename T>
  T Fixed(const char* what) {
    uint64_t value = 0;
    // A failed read returns zero and leaves the offset where it was.
    if (!Fits(sizeof(T), what)) return T{};
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    }
    at_ += sizeof(T);
    return static_cast<T>(value);
  }
  float Float(const char* what) {
    const uint32_t bits = Fixed<uint32_t>(what);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A varint no larger than `most`.
  uint64_t Varint(const char* what, uint64_t most) {
    const std::size_t start = at_;
    uint64_t value = 0;
    // Ten groups are enough for 64 bits: nine carry 63 and the tenth the last one, so the shift
    // never passes 63.
    for (int i = 0; i < kMostVarintBytes; ++i) {
      if (!Fits(1, what)) return 0;
      const uint8_t byte = static_cast<uint8_t>(bytes_[at_++]);
      value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) {
        // Checked here, before callers narrow the value to 32 bits, and reported at the varint's
        // first byte, not its last.
        if (value > most) {
          Fail(start, std::string(what) + " is " + std::to_string(value) + ", more than " +
                          std::to_string(most));
          return 0;
        }
        return value;
      }
    }
    Fail(start, std::string(what) + " runs on past ten bytes");
    return 0;
  }
  std::string Bytes(std::size_t count, const char* what) {
    if (!Fits(count, what)) return {};
    std::string text(bytes_.substr(at_, count));
    at_ += count;
    return text;
  }

 private:
  bool Fits(std::size_t count, const char* what) {
    if (Failed()) return false;
    // Comparing with the bytes left, not adding count to the offset, cannot overflow; at_ never
    // passes the size because it moves only after this check.
    if (bytes_.size() - at_ >= count) return true;
    Fail(at_, std::string("the file ends inside the ") + what);
    return false;
  }

  // Only a view: the caller's bytes must outlive the reader.
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::string error_;
};

// Frames are kept as int32_t, so a larger one is refused before the cast could make it negative.
constexpr uint64_t kMostFrame = INT32_MAX;

ReplayHeader ReadHeader(Reader& in) {
  ReplayHeader header;
  const std::string magic = in.Bytes(kReplayMagicSize, "magic");
  // A file shorter than the magic has already failed with its own message, which stays.
  if (!in.Failed() && magic != std::string_view(kReplayMagic, kReplayMagicSize)) {
    in.Fail(0, "this is not a replay file");
  }
  const std::size_t formatAt = in.Offset();
  const uint16_t format = in.Fixed<uint16_t>("format");
  if (!in.Failed() && format != kReplayFormat) {
    in.Fail(formatAt, "the replay's format is " + std::to_string(format) +
                          "; this program reads format " + std::to_string(kReplayFormat));
  }
  const uint8_t versionLength = in.Fixed<uint8_t>("program version");
  header.ProgramVersion = in.Bytes(versionLength, "program version");
  header.DataDigest = in.Fixed<uint64_t>("data digest");
  header.StartedAt = in.Fixed<int64_t>("start time");
  header.Battle = in.Fixed<int32_t>("battle number");
  const std::size_t modeAt = in.Offset();
  const uint8_t mode = in.Fixed<uint8_t>("mode");
  if (!in.Failed() && mode > 1) in.Fail(modeAt, "the mode is " + std::to_string(mode));
  header.Show = mode == 1;
  const std::size_t levelAt = in.Offset();
  const uint8_t level = in.Fixed<uint8_t>("level");
  if (!in.Failed() && level > static_cast<uint8_t>(GameLevel::Cadet)) {
    in.Fail(levelAt, "the level is " + std::to_string(level));
  }
  header.Level = static_cast<GameLevel>(level);
  const std::size_t enemiesAt = in.Offset();
  header.EnemyCount = in.Fixed<int32_t>("enemy count");
  if (!in.Failed() && (header.EnemyCount < 0 || header.EnemyCount > kMostEnemyShips)) {
    in.Fail(enemiesAt, "the enemy count is " + std::to_string(header.EnemyCount));
  }
  const std::size_t rateAt = in.Offset();
  header.FrameRate = in.Fixed<uint8_t>("frame rate");
  if (!in.Failed() && header.FrameRate == 0) in.Fail(rateAt, "the frame rate is 0");
  return header;
}

// Fills only the fields that belong to the record's kind, in the order EncodeReplayRecord writes
// them; the others keep their defaults. The caller must check for failure before using the record.
void ReadRecordBody(Reader& in, ReplayRecord& record) {
  switch (record.Kind) {
    case ReplayRecordKind::Input: {
      const std::size_t kindAt = in.Offset();
      const uint8_t kind = in.Fixed<uint8_t>("input");
      if (!in.Failed() && (kind == 0 || kind > kLastBattleInputKind)) {
        in.Fail(kindAt, "unknown input " + std::to_string(kind));
      }
      record.Input.Kind = static_cast<BattleInputKind>(kind);
      record.Input.Key = in.Fixed<uint8_t>("input");
      record.Input.Value = in.Float("input");
      break;
    }
    case ReplayRecordKind::Seed:
      record.Value = in.Fixed<uint32_t>("seed");
      break;
    case ReplayRecordKind::Elapsed:
      record.Value = static_cast<uint32_t>(in.Varint("elapsed time", UINT32_MAX));
      break;
    case ReplayRecordKind::Checkpoint:
    case ReplayRecordKind::End:
      record.Digest = in.Fixed<uint64_t>("world digest");
      break;
    case ReplayRecordKind::Result:
      record.Standing.Result = in.Fixed<int32_t>("result");
      record.Standing.Friends = static_cast<int32_t>(in.Varint("result", INT32_MAX));
      record.Standing.Enemies = static_cast<int32_t>(in.Varint("result", INT32_MAX));
      record.Standing.Bodies = static_cast<int32_t>(in.Varint("result", INT32_MAX));
      record.Digest = in.Fixed<uint64_t>("world digest");
      break;
  }
}

}  // namespace

bool ReplayRecord::operator==(const ReplayRecord& other) const {
  // Offset is left out, so a record built in memory equals the same record read from a file.
  return Kind == other.Kind && Frame == other.Frame && Input == other.Input &&
         Value == other.Value && Digest == other.Digest && Standing == other.Standing;
}

ReplayRecord RecordOf(ReplayRecordKind kind, int32_t frame) {
  ReplayRecord record;
  record.Kind = kind;
  record.Frame = frame;
  return record;
}

ReplayRecord InputRecord(int32_t frame, const BattleInput& input) {
  ReplayRecord record = RecordOf(ReplayRecordKind::Input, frame);
  record.Input = input;
  return record;
}

std::string EncodeReplayHeader(const ReplayHeader& header) {
  Writer out;
  out.Bytes(std::string_view(kReplayMagic, kReplayMagicSize));
  out.Fixed(kReplayFormat);
  // Cut before the length is written, so that the length byte and the text after it agree.
  const std::string_view version =
      std::string_view(header.ProgramVersion).substr(0, kMostVersionBytes);
  out.Fixed(static_cast<uint8_t>(version.size()));
  out.Bytes(version);
  out.Fixed(header.DataDigest);
  out.Fixed(header.StartedAt);
  out.Fixed(header.Battle);
  out.Fixed(static_cast<uint8_t>(header.Show ? 1 : 0));
  out.Fixed(static_cast<uint8_t>(header.Level));
  out.Fixed(header.EnemyCount);
  out.Fixed(static_cast<uint8_t>(header.FrameRate));
  return out.Take();
}

std::string EncodeReplayRecord(const ReplayRecord& record) {
  Writer out;
  out.Fixed(static_cast<uint8_t>(record.Kind));
  // Going through uint32_t keeps a negative number from widening to 64 bits: -1 is written as
  // 4294967295, in five bytes, and refused on reading.
  out.Varint(static_cast<uint32_t>(record.Frame));
  switch (record.Kind) {
    case ReplayRecordKind::Input:
      out.Fixed(static_cast<uint8_t>(record.Input.Kind));
      out.Fixed(static_cast<uint8_t>(record.Input.Key));
      out.Float(record.Input.Value);
      break;
    case ReplayRecordKind::Seed:
      out.Fixed(record.Value);
      break;
    case ReplayRecordKind::Elapsed:
      out.Varint(record.Value);
      break;
    case ReplayRecordKind::Checkpoint:
    case ReplayRecordKind::End:
      out.Fixed(record.Digest);
      break;
    case ReplayRecordKind::Result:
      // The result keeps a fixed width with its sign, while the counts below are varints.
      out.Fixed(record.Standing.Result);
      out.Varint(static_cast<uint32_t>(record.Standing.Friends));
      out.Varint(static_cast<uint32_t>(record.Standing.Enemies));
      out.Varint(static_cast<uint32_t>(record.Standing.Bodies));
      out.Fixed(record.Digest);
      break;
  }
  return out.Take();
}

ReplayRead DecodeReplay(std::string_view bytes) {
  ReplayRead read;
  Reader in(bytes);
  read.Data.Header = ReadHeader(in);
  // Noted before any record is read, so damage further on does not take the header away.
  read.HeaderRead = !in.Failed();
  int32_t lastFrame = 0;
  bool ended = false;
  while (!in.Failed() && !in.AtEnd()) {
    ReplayRecord record;
    record.Offset = static_cast<int64_t>(in.Offset());
    // The loop comes here only if bytes remain, so this catches whatever follows an end record.
    if (ended) {
      in.Fail(in.Offset(), "a record follows the end");
      break;
    }
    const uint8_t kind = in.Fixed<uint8_t>("record");
    if (kind == 0 || kind > static_cast<uint8_t>(ReplayRecordKind::End)) {
      in.Fail(record.Offset, "unknown record kind " + std::to_string(kind));
      break;
    }
    record.Kind = static_cast<ReplayRecordKind>(kind);
    record.Frame = static_cast<int32_t>(in.Varint("record's frame", kMostFrame));
    // Several records may share a frame: 24, 24, 25 is accepted, 25 then 24 is not.
    if (!in.Failed() && record.Frame < lastFrame) {
      in.Fail(record.Offset, "frame " + std::to_string(record.Frame) + " comes after frame " +
                                 std::to_string(lastFrame));
    }
    ReadRecordBody(in, record);
    // Leaves before the push, so a half-read record never reaches the list.
    if (in.Failed()) break;
    lastFrame = record.Frame;
    ended = record.Kind == ReplayRecordKind::End;
    read.Data.Records.push_back(record);
  }
  // A cut exactly between two records breaks no read; only the absent end record shows it. The
  // records already read stay in Data and can be played.
  if (!in.Failed() && !ended) {
    in.Fail(in.Offset(), "the replay stops before its end: the recording was cut off");
  }
  read.Error = in.Error();
  return read;
}

ReplayRead ReadReplayFile(const std::string& path) {
  ReplayRead read;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    read.Error = "cannot be opened";
    return read;
  }
  std::string bytes;
  char chunk[65536];
  // The last, short read fails but still delivers bytes, which gcount reports: 70000 bytes come as
  // 65536 and then 4464, and the next turn gets none and ends the loop.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    // Tested after each chunk, so an oversized file is given up at most one chunk past the limit.
    if (bytes.size() > kMostReplayBytes) {
      read.Error = "is larger than " + std::to_string(kMostReplayBytes >> 20) + " MB";
      return read;
    }
  }
  if (file.bad()) {
    read.Error = "cannot be read";
    return read;
  }
  return DecodeReplay(bytes);
}

uint64_t DigestValue(const std::string& hexDigits) {
  uint64_t value = 0;
  // Reads sixteen digits at most, which fill 64 bits; text that does not start with a number
  // leaves the value 0.
  std::sscanf(hexDigits.c_str(), "%16" SCNx64, &value);
  return value;
}

std::string DigestText(uint64_t digest) {
  // Sixteen digits and the terminating zero. Short values are padded, so 255 gives
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, digest);
  return text;
}

}  // namespace vnr5
