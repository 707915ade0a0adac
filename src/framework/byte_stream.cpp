// Loading and reading the length-prefixed byte stream.
#include "framework/byte_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/file_handle.h"
#include "framework/numbers.h"
#include "framework/text.h"

namespace vnr5 {

namespace {

// Loads a file's payload into memory and hands it out piece by piece from the front. Both load
// calls end in Load, which rewinds Position, sets ErrorCode and records in dirtyEnd_ how many
// bytes came from the file. The typed reads go through ReadBytes, which moves Position only on
// success. A read that succeeds leaves ErrorCode alone, so an earlier failure stays visible until
// the next Init or load.
int32_t OpenErrorCode(int error) {
  switch (error) {
    case ENOENT:
      return kStreamFileNotFound;
    case ENOTDIR:
      return kStreamPathNotFound;
    default:
      return kStreamAccessDenied;
  }
}

// Bytes from the file's position to its end, or `otherwise` when the file cannot tell (a pipe).
int64_t BytesAfter(std::FILE& file, int64_t otherwise) {
  const long at = std::ftell(&file);
  if (at < 0 || std::fseek(&file, 0, SEEK_END) != 0) return otherwise;
  const long end = std::ftell(&file);
  if (std::fseek(&file, at, SEEK_SET) != 0 || end < at) return otherwise;
  return end - at;
}

// Success is judged by Position having moved, not by ErrorCode, which may still hold the failure
// of an earlier read.
template <std::size_t N, typename Decode, typename T>
void ReadTyped(ByteStream& stream, T& destination, Decode decode) {
  uint8_t bytes[N];
  const int32_t before = stream.Position;
  stream.ReadBytes(bytes, N);
  if (stream.Position != before) destination = decode(bytes);
}

}  // namespace

void ByteStream::Init(int32_t capacity) {
  Capacity = std::max(capacity, 0);
  Buffer.assign(static_cast<std::size_t>(Capacity), 0);
  Position = 0;
  ErrorCode = kStreamOk;
  dirtyEnd_ = 0;
}

void ByteStream::Done() {
  Buffer.clear();
  Buffer.shrink_to_fit();
  Capacity = 0;
  Position = 0;
  dirtyEnd_ = 0;
}

void ByteStream::LoadFile(const std::string& fileName) {
  Load(fileName, Capacity, false);
}

// Done also zeroes dirtyEnd_, so the clearing at the end of Load cannot run past the new, possibly
// shorter buffer.
void ByteStream::LoadFileWithin(const std::string& fileName, int32_t capacity) {
  Done();
  Load(fileName, std::max(capacity, 0), true);
}

void ByteStream::Load(const std::string& fileName, int32_t most, bool fit) {
  Position = 0;
  int32_t loaded = 0;
  errno = 0;
  FileHandle file = OpenFile(CutTo(fileName, kShortStringMax), "rb");
  if (!file) {
    ErrorCode = OpenErrorCode(errno);
  } else {
    uint8_t lengthField[4];
    // A short read at the end of a file need not set errno, so a leftover value must not be taken
    // for EISDIR below.
    errno = 0;
    if (std::fread(lengthField, 1, 4, file.get()) != 4) {
      // A folder opens as a file here but cannot be read; everything else is a short file.
      ErrorCode = errno == EISDIR ? kStreamAccessDenied : kStreamBadEnvelope;
    } else {
      const int32_t length = LoadInt32LE(lengthField);
      if (length < 0 || length > most) {
        ErrorCode = kStreamBadEnvelope;
      } else {
        ErrorCode = kStreamOk;
        if (fit) {
          // A length field of 100 with only 40 bytes behind it gives a Capacity of 40.
          Capacity = static_cast<int32_t>(std::min<int64_t>(length, BytesAfter(*file, length)));
          Buffer.assign(static_cast<std::size_t>(Capacity), 0);
        }
        // Never more than the buffer holds, whatever the length field says.
        const int32_t wanted = std::min(length, Capacity);
        loaded = static_cast<int32_t>(
            std::fread(Buffer.data(), 1, static_cast<std::size_t>(wanted), file.get()));
      }
    }
  }
  // Clears what an earlier load left behind: after 100 bytes and then 30, bytes 30 to 99 are
  // zeroed. A failed load has loaded at 0, so all the old data goes.
  if (dirtyEnd_ > loaded) std::fill(Buffer.begin() + loaded, Buffer.begin() + dirtyEnd_, 0);
  dirtyEnd_ = loaded;
}

void ByteStream::ReadBytes(void* destination, int32_t count) {
  // The sum is taken in 64 bits, so a huge count cannot wrap around and seem to fit.
  if (count < 0 || static_cast<int64_t>(Position) + count > Capacity) {
    ErrorCode = kStreamReadDidNotFit;
    return;
  }
  if (count > 0) std::memcpy(destination, Buffer.data() + Position, count);
  Position += count;
}

void ByteStream::ReadShortString(std::string& destination) {
  if (static_cast<int64_t>(Position) + 1 > Capacity) return;
  const int32_t length = Buffer[Position];
  // With Position 10 and a length byte of 5, Capacity must be at least 16.
  if (static_cast<int64_t>(Position) + 1 + length > Capacity) {
    ErrorCode = kStreamReadDidNotFit;
    return;
  }
  const auto first = Buffer.begin() + Position + 1;
  destination.assign(first, first + length);
  Position += length + 1;
}

void ByteStream::ReadInt32(int32_t& destination) {
  ReadTyped<4>(*this, destination, LoadInt32LE);
}

void ByteStream::ReadSingle(float& destination) {
  ReadTyped<4>(*this, destination, LoadSingleLE);
}

void ByteStream::ReadDouble(double& destination) {
  ReadTyped<8>(*this, destination, LoadDoubleLE);
}

void ByteStream::ReadExtended(double& destination) {
  ReadTyped<10>(*this, destination, LoadExtendedLE);
}

bool ByteStream::HasLoaded(int64_t count) const {
  return count >= 0 && Position >= 0 && Position + count <= dirtyEnd_;
}

bool ByteStream::HasLoadedShortString() const {
  // The first check must come first: it guards the access to Buffer[Position]. The second counts
  // the length byte together with the characters.
  return HasLoaded(1) && HasLoaded(1 + int64_t{Buffer[Position]});
}

}  // namespace vnr5
