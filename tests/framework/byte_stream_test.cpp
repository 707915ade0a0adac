/*
 * Reads small files and hand-filled buffers through ByteStream and checks the error code, the
 * position and the bytes that result. A file is an envelope: a four-byte length, then the payload.
 * LoadFile keeps the buffer size set by Init, while LoadFileWithin fits the buffer to what the
 * file gave. Reads then move Position forward, and one that does not fit leaves both position and
 * destination as they were. Tests that fill Buffer by hand call Init first, because reads are
 * judged against Capacity.
 */
#include "framework/byte_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/numbers.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

// The length is passed apart from the payload so that a test can claim more, fewer or a negative
// number of bytes.
std::vector<uint8_t> Envelope(int32_t length, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes(4);
  StoreInt32LE(bytes.data(), length);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

TEST(ByteStream, LoadReportsHowTheEnvelopeWasRead) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::string path;
    int32_t errorCode;
  };
  const Case cases[] = {
      {"empty payload", folder.Write("empty.des", Envelope(0, {})), kStreamOk},
      {"missing file", folder.File("missing.des"), kStreamFileNotFound},
      {"inside a missing folder", folder.File("missing/x.des"), kStreamFileNotFound},
      {"shorter than the length field", folder.Write("short.des", {1, 2}), kStreamBadEnvelope},
      {"negative length", folder.Write("negative.des", Envelope(-5, {1, 2, 3})),
       kStreamBadEnvelope},
      {"larger than the capacity", folder.Write("huge.des", Envelope(17, {})), kStreamBadEnvelope},
      {"a folder", folder.File(""), kStreamAccessDenied},
  };
  for (const auto& c : cases) {
    ByteStream stream;
    stream.Init(16);
    // A position left over from earlier use must go back to 0 even when the load fails.
    stream.Position = 3;
    stream.LoadFile(c.path);
    EXPECT_EQ(stream.ErrorCode, c.errorCode) << c.what;
    EXPECT_EQ(stream.Position, 0) << c.what;
    EXPECT_EQ(stream.Buffer, std::vector<uint8_t>(16, 0)) << c.what;
  }
}

TEST(ByteStream, BytesNotFilledByTheLastLoadReadAsZero) {
  TempFolder folder;
  const auto full = folder.Write("full.des", Envelope(8, {1, 2, 3, 4, 5, 6, 7, 8}));
  // Claims 6 bytes but holds 2: the load still counts as a success.
  const auto truncated = folder.Write("truncated.des", Envelope(6, {9, 9}));
  ByteStream stream;
  stream.Init(8);
  stream.LoadFile(full);
  // The second load is shorter, so bytes 3 to 8 of the first would show through if the buffer were
  // not cleared. The failed load below clears it too.
  stream.LoadFile(truncated);
  EXPECT_EQ(stream.ErrorCode, kStreamOk);
  EXPECT_EQ(stream.Buffer, (std::vector<uint8_t>{9, 9, 0, 0, 0, 0, 0, 0}));
  stream.LoadFile(folder.File("gone.des"));
  EXPECT_EQ(stream.Buffer, std::vector<uint8_t>(8, 0));
}

// A model reader's load: the length field is judged against the large capacity, but the buffer
// holds only what the file gives.
TEST(ByteStream, ALoadWithinACapacityTakesOnlyThePayloadTheFileHolds) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::string path;
    int32_t errorCode;
    std::vector<uint8_t> buffer;
  };
  const Case cases[] = {
      {"whole payload", folder.Write("full.des", Envelope(3, {7, 8, 9})), kStreamOk, {7, 8, 9}},
      {"claims 6 bytes, holds 2", folder.Write("cut.des", Envelope(6, {7, 8})), kStreamOk, {7, 8}},
      {"bytes after the payload", folder.Write("more.des", Envelope(1, {7, 8})), kStreamOk, {7}},
      {"empty payload", folder.Write("empty.des", Envelope(0, {})), kStreamOk, {}},
      {"larger than the capacity",
       folder.Write("huge.des", Envelope(1001, {1})),
       kStreamBadEnvelope,
       {}},
      {"negative length", folder.Write("negative.des", Envelope(-1, {1})), kStreamBadEnvelope, {}},
      {"missing file", folder.File("missing.des"), kStreamFileNotFound, {}},
  };
  for (const auto& c : cases) {
    ByteStream stream;
    stream.Init(16);
    stream.Position = 3;
    // The limit of 1000 replaces the 16 given to Init: a claim of 1001 is refused, and afterwards
    // Capacity is the number of bytes taken, 0 on failure.
    stream.LoadFileWithin(c.path, 1000);
    EXPECT_EQ(stream.ErrorCode, c.errorCode) << c.what;
    EXPECT_EQ(stream.Position, 0) << c.what;
    EXPECT_EQ(stream.Buffer, c.buffer) << c.what;
    EXPECT_EQ(stream.Capacity, std::ssize(c.buffer)) << c.what;
    EXPECT_TRUE(stream.HasLoaded(stream.Capacity)) << c.what;
    EXPECT_FALSE(stream.HasLoaded(stream.Capacity + 1)) << c.what;
    uint8_t bytes[4] = {};
    // One byte more than was loaded must fail. The longest payload has 3 bytes, so the count never
    // exceeds the array of 4.
    stream.ReadBytes(bytes, stream.Capacity + 1);
    EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit) << c.what;
  }
}

TEST(ByteStream, ReadsAreJudgedAgainstTheCapacityOneByOne) {
  ByteStream stream;
  stream.Init(6);
  stream.Buffer = {1, 2, 3, 4, 5, 6};
  uint8_t bytes[8] = {};
  stream.ReadBytes(bytes, 2);
  stream.ReadBytes(bytes, 4);
  EXPECT_EQ(stream.Position, 6);
  EXPECT_EQ(stream.ErrorCode, kStreamOk);
  EXPECT_EQ(bytes[3], 6);

  stream.Position = 2;
  // From position 2 a read of 5 would end at 7, past the capacity of 6. Nothing is copied, so
  // bytes[0] keeps the 3 from the read before.
  stream.ReadBytes(bytes, 5);
  EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);
  EXPECT_EQ(stream.Position, 2);
  EXPECT_EQ(bytes[0], 3);
  // A failed read does not block the next one if that one fits.
  stream.ReadBytes(bytes, 1);
  EXPECT_EQ(stream.Position, 3);
  EXPECT_EQ(bytes[0], 3);

  // Reset by hand, so that the code seen next can only come from the negative count.
  stream.ErrorCode = kStreamOk;
  stream.ReadBytes(bytes, -1);
  EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);
  EXPECT_EQ(stream.Position, 3);
}

TEST(ByteStream, ShortStringsNeverReadPastTheBuffer) {
  ByteStream stream;
  stream.Init(6);
  // Each string is a length byte followed by its characters: an empty one, "abc", then a 9 with
  // nothing after it.
  stream.Buffer = {0, 3, 'a', 'b', 'c', 9};
  std::string text = "old";
  stream.ReadShortString(text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(stream.Position, 1);
  stream.ReadShortString(text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(stream.Position, 5);

  // Nine characters announced, one byte left.
  text = "kept";
  // The length byte is not consumed either: the position stays at 5, and no partial text is
  // stored.
  stream.ReadShortString(text);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(stream.Position, 5);
  EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);

  stream.ErrorCode = kStreamOk;
  stream.Position = 6;
  // At the very end there is no length byte to read. Unlike a string cut short, this leaves the
  // error code untouched.
  stream.ReadShortString(text);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(stream.ErrorCode, kStreamOk);
}

TEST(ByteStream, TypedReadsDecodeLittleEndianAndKeepTheDestinationOnFailure) {
  // 4 + 4 + 8 + 10 bytes: the extended value takes ten, so it starts at 16 and fills the buffer
  // exactly.
  std::vector<uint8_t> payload(26);
  StoreInt32LE(payload.data(), -7);
  StoreSingleLE(payload.data() + 4, 2.5f);
  StoreDoubleLE(payload.data() + 8, -0.125);
  StoreExtendedLE(payload.data() + 16, 3.1415927);
  ByteStream stream;
  stream.Init(26);
  stream.Buffer = payload;
  int32_t integer = 0;
  float single = 0;
  double real = 0;
  double extended = 0;
  stream.ReadInt32(integer);
  stream.ReadSingle(single);
  stream.ReadDouble(real);
  stream.ReadExtended(extended);
  EXPECT_EQ(integer, -7);
  EXPECT_EQ(single, 2.5f);
  EXPECT_EQ(real, -0.125);
  EXPECT_EQ(extended, 3.1415927);
  EXPECT_EQ(stream.ErrorCode, kStreamOk);

  stream.ReadInt32(integer);
  EXPECT_EQ(integer, -7);
  EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);
}

TEST(ByteStream, NegativeCapacityGivesAnEmptyStream) {
  ByteStream stream;
  // A negative size counts as 0, so even a read of one byte is refused.
  stream.Init(-10);
  EXPECT_EQ(stream.Capacity, 0);
  uint8_t byte = 0;
  stream.ReadBytes(&byte, 1);
  EXPECT_EQ(stream.ErrorCode, kStreamReadDidNotFit);
}

}  // namespace
}  // namespace vnr5
