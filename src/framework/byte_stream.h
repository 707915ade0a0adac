// ByteStream: the read-only in-memory byte stream every binary file of the game is parsed from. A
// whole length-prefixed file is loaded into a buffer of fixed capacity (or of the payload's
// length), then read from the front.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vnr5 {

// Values of ByteStream::ErrorCode.
inline constexpr int32_t kStreamOk = 0;
inline constexpr int32_t kStreamReadDidNotFit = 1;
inline constexpr int32_t kStreamFileNotFound = 2;
inline constexpr int32_t kStreamPathNotFound = 3;
inline constexpr int32_t kStreamAccessDenied = 5;
// The file is shorter than its length field, or the length field is negative or larger than the
// capacity: nothing is loaded.
inline constexpr int32_t kStreamBadEnvelope = 100;

class ByteStream {
 public:
  // Owned bytes; always exactly Capacity long. Bytes the last load did not fill read as zero.
  std::vector<uint8_t> Buffer;
  int32_t Capacity = 0;
  int32_t Position = 0;
  int32_t ErrorCode = kStreamOk;

  // A negative capacity counts as 0.
  void Init(int32_t capacity);
  void Done();

  // Loads the payload of the file's envelope (a 4-byte little-endian length N, then N bytes) into
  // Buffer from index 0. ErrorCode tells how opening and reading the envelope went; a payload that
  // ends early is not an error (the missing bytes read as zero).
  void LoadFile(const std::string& fileName);
  // LoadFile for a reader that asks HasLoaded before every read: a length field up to `capacity`
  // is taken as LoadFile takes it, but the buffer is only as long as the payload the file holds,
  // so a small file costs its own size however large the capacity. Capacity becomes that length,
  // 0 when the load fails.
  void LoadFileWithin(const std::string& fileName, int32_t capacity);

  // Copies count bytes from Position and advances, or sets ErrorCode to 1 and changes nothing when
  // they do not fit within Capacity (a negative count never fits).
  void ReadBytes(void* destination, int32_t count);
  // A length byte, then that many characters. At Capacity nothing changes; when the characters run
  // past Capacity, ErrorCode becomes 1 and the destination and Position stay unchanged.
  void ReadShortString(std::string& destination);

  // Typed reads in the files' little-endian layout; on a read that does not fit the destination
  // keeps its value and ErrorCode becomes 1.
  void ReadInt32(int32_t& destination);
  void ReadSingle(float& destination);
  void ReadDouble(double& destination);
  void ReadExtended(double& destination);

  // Whether the next `count` bytes (or the next whole short string) lie within what the last
  // LoadFile took from the file rather than in the zero filling after it. Readers that must tell
  // a cut-off file from real data check this before reading.
  bool HasLoaded(int64_t count) const;
  bool HasLoadedShortString() const;

 private:
  // Opens the file and reads an envelope whose length field is at most `most`; with `fit` the
  // buffer is first made as long as the payload the file holds.
  void Load(const std::string& fileName, int32_t most, bool fit);

  // Bytes [0, dirtyEnd_) may hold data from earlier loads; the rest is known to be zero. Right
  // after LoadFile it is the number of bytes that load took from the file.
  int32_t dirtyEnd_ = 0;
};

}  // namespace vnr5
