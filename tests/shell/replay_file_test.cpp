// The replay file read back as written, and every kind of damage named by its offset; the folder
// of replays: leftovers of a stopped program kept, the oldest removed beyond the newest 200, and
// a folder that cannot be written told once while the battle goes on.
#include "shell/replay_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/frame_loop.h"
#include "shell/program_state.h"
#include "shell/replay_list.h"
#include "shell/replay_recorder.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

// Builds a small replay in memory, checks that it survives encoding and decoding, then damages its
// bytes to see which error and offset the reader gives. The folder tests run the recorder on a
// temporary folder: StartRecording, at times RecordFrameEnd, then FinishRecording, after which
// they look at the file names, the messages or the list. The recorder's state is global, so their
// fixture resets the program before and after each test.
ReplayHeader Header() {
  ReplayHeader header;
  header.ProgramVersion = "1.0.0";
  // Eight different bytes with the top bit set, so lost, swapped or sign-extended bytes would
  // show.
  header.DataDigest = 0xFEDCBA9876543210ull;
  header.StartedAt = 1800000000;
  header.Battle = 7;
  header.Show = true;
  header.Level = GameLevel::Cadet;
  header.FrameRate = 30;
  return header;
}

// The order matters to other tests: they swap records 3 and 4, change the result at index 5 and
// expect the end record last. The frames 0, 200 and 100000 take one, two and three bytes at seven
// bits a byte.
std::vector<ReplayRecord> Records() {
  std::vector<ReplayRecord> records;
  records.push_back(InputRecord(0, {BattleInputKind::Turn, 3, 0.25f}));
  ReplayRecord elapsed = RecordOf(ReplayRecordKind::Elapsed, 0);
  elapsed.Value = 300000;
  records.push_back(elapsed);
  ReplayRecord seed = RecordOf(ReplayRecordKind::Seed, 0);
  seed.Value = 86399999;
  records.push_back(seed);
  ReplayRecord checkpoint = RecordOf(ReplayRecordKind::Checkpoint, 24);
  // Just the highest and lowest bits are set, so cutting the digest to 32 bits would lose one of
  // them.
  checkpoint.Digest = 0x8000000000000001ull;
  records.push_back(checkpoint);
  records.push_back(InputRecord(200, {BattleInputKind::Gun, 0, 1}));
  ReplayRecord result = RecordOf(ReplayRecordKind::Result, 100000);
  result.Standing = {kResultLost, 0, 3, 41};
  result.Digest = 5;
  records.push_back(result);
  ReplayRecord end = RecordOf(ReplayRecordKind::End, 100020);
  end.Digest = 6;
  records.push_back(end);
  return records;
}

// Each record is encoded on its own with no look at its neighbours, which lets the tests below
// build files whose records are in a wrong order.
std::string Encode(const ReplayHeader& header, const std::vector<ReplayRecord>& records) {
  std::string bytes = EncodeReplayHeader(header);
  for (const ReplayRecord& record : records) bytes += EncodeReplayRecord(record);
  return bytes;
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  const ReplayRead read = DecodeReplay(Encode(Header(), Records()));
  EXPECT_EQ(read.Error, "");
  EXPECT_EQ(read.Data.Header, Header());
  EXPECT_EQ(read.Data.Records, Records());
}

TEST(ReplayFile, NamesWhereAndWhatIsWrong) {
  const std::string whole = Encode(Header(), Records());
  const std::size_t headerSize = EncodeReplayHeader(Header()).size();
  // Found from the encoded sizes: endAt is the end record's kind byte, and headerSize is the first
  // record's.
  const std::size_t endAt = whole.size() - EncodeReplayRecord(Records().back()).size();
  // The end record: its kind, its frame in three bytes, then the digest.
  const std::size_t endDigestAt = endAt + 4;
  // Works on a copy, so a case has one wrong byte and the others stay intact.
  const auto withByte = [&whole](std::size_t at, char byte) {
    std::string bytes = whole;
    bytes[at] = byte;
    return bytes;
  };
  // Puts the input of frame 200 before the checkpoint of frame 24.
  std::vector<ReplayRecord> backwards = Records();
  std::swap(backwards[3], backwards[4]);
  std::vector<ReplayRecord> afterEnd = Records();
  afterEnd.push_back(afterEnd.front());
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  };
  // A cut is reported at the start of the broken field, not where the bytes stop: 20 bytes end
  // inside the digest that begins at 16. The first record has its kind at headerSize, frame 0 in
  // one byte after it, and its input at headerSize + 2, where 0x40 reads as 64. In the last case
  // eleven bytes of 0xFF keep announcing another byte, so the frame is given up after ten.
  const Case cases[] = {
      {"empty", "", "at byte 0: the file ends inside the magic"},
      {"a text file", "VNR5 replay of battle 7\n", "at byte 0: this is not a replay file"},
      {"another format", withByte(8, 2),
       "at byte 8: the replay's format is 2; this program reads format 1"},
      {"cut in the header", whole.substr(0, 20),
       "at byte 16: the file ends inside the data digest"},
      {"a mode of 2", withByte(headerSize - 7, 2),
       "at byte " + std::to_string(headerSize - 7) + ": the mode is 2"},
      {"cut in a record", whole.substr(0, endDigestAt + 3),
       "at byte " + std::to_string(endDigestAt) + ": the file ends inside the world digest"},
      {"cut before the end", whole.substr(0, endAt),
       "at byte " + std::to_string(endAt) +
           ": the replay stops before its end: the recording was cut off"},
      {"an unknown record", withByte(endAt, 9),
       "at byte " + std::to_string(endAt) + ": unknown record kind 9"},
      {"an unknown input", withByte(headerSize + 2, 0x40),
       "at byte " + std::to_string(headerSize + 2) + ": unknown input 64"},
      {"frames going back", Encode(Header(), backwards), "frame 24 comes after frame 200"},
      {"a record after the end", Encode(Header(), afterEnd), "a record follows the end"},
      {"a frame of eleven bytes", whole.substr(0, headerSize) + "\x01" + std::string(11, '\xFF'),
       "at byte " + std::to_string(headerSize + 1) + ": record's frame runs on past ten bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReplayRead read = DecodeReplay(c.bytes);
    // Looks for a part of the message, since the two cases about record order give no offset.
    EXPECT_TRUE(read.Error.find(c.error) != std::string::npos) << read.Error;
  }
}

TEST(ReplayFile, AFileThatCannotBeReadIsAnError) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadReplayFile(folder.File("none.replay")).Error, "cannot be opened");
  EXPECT_EQ(ReadReplayFile(folder.File("")).Error, "cannot be read");
}

class ReplayFolder : public ::testing::Test {
 protected:
  ReplayFolder() {
    ResetProgramState();
    // Set after the reset, which empties Folder.
    ReplayRecorder.Folder = folder_.File("replays");
  }
  // Runs while folder_ still exists, because members are destroyed after this body.
  ~ReplayFolder() override { ResetProgramState(); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.File("replays"))) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, and the tests compare names by position.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The replays folder must exist already: a stream creates no folders, and its failure would go
  // unnoticed here.
  void Touch(const std::string& name) const {
    std::ofstream(folder_.File("replays/" + name)) << "x";
  }

  testing::TempFolder folder_;
};

TEST_F(ReplayFolder, KeepsTheNewestAndTheLeftoversOfAStoppedProgram) {
  std::filesystem::create_directories(folder_.File("replays"));
  // With 200 kept these are 20251000 to 20251199, all sorting before the leftover below.
  for (int i = 0; i < kKeptReplays; ++i) Touch("2025" + std::to_string(1000 + i) + ".replay");
  Touch("20251500-000000-random.replay.part");
  Touch("notes.txt");
  ReplayHeader header = Header();
  header.StartedAt = 1900000000;
  StartRecording(header);
  FinishRecording();
  const std::vector<std::string> names = Names();
  // 200 old replays, the leftover and the new one make 202. Two go, 200 stay, and notes.txt is the
  // one extra.
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kKeptReplays) + 1);
  // The two oldest went; the cut-off replay and the new one stay, and so does what is not a replay.
  EXPECT_EQ(names.front(), "20251002.replay");
  EXPECT_EQ(names[kKeptReplays - 2], "20251500-000000-random.replay");
  EXPECT_TRUE(names[kKeptReplays - 1].ends_with("-battle-7.replay"));
  EXPECT_EQ(names.back(), "notes.txt");
}

TEST_F(ReplayFolder, TwoBattlesOfTheSameSecondKeepBothReplays) {
  StartRecording(Header());
  // The first recording is still open here. Starting the second must finish it, as both files are
  // later read without error.
  StartRecording(Header());
  FinishRecording();
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 2u);
  // The -2 name comes first because a hyphen sorts before a dot.
  EXPECT_TRUE(names[0].ends_with("-battle-7-2.replay")) << names[0];
  EXPECT_TRUE(names[1].ends_with("-battle-7.replay")) << names[1];
  for (const std::string& name : names) {
    EXPECT_EQ(ReadReplayFile(folder_.File("replays/" + name)).Error, "");
  }
}

TEST_F(ReplayFolder, AFolderThatCannotBeWrittenIsToldOnce) {
  // A plain file takes the folder's name, so no folder can be made there.
  std::ofstream(folder_.File("replays")) << "a file in the way";
  testing::MessageBoxRecorder messages;
  // Three battles run through the whole order of calls with no file open, and the message must not
  // come again.
  for (int i = 0; i < 3; ++i) {
    StartRecording(Header());
    RecordFrameEnd();
    FinishRecording();
  }
  ASSERT_EQ(messages.Texts.size(), 1u);
  EXPECT_TRUE(messages.Texts[0].starts_with("The battle is not recorded: no file can be made in"))
      << messages.Texts[0];
  EXPECT_FALSE(ReplayRecorder.Recording);
}

TEST_F(ReplayFolder, ListsNewestFirstWithWhatEachHolds) {
  std::filesystem::create_directories(folder_.File("replays"));
  const auto write = [this](const std::string& name, const std::string& bytes) {
    std::ofstream(folder_.File("replays/" + name), std::ios::binary) << bytes;
  };
  const std::string whole = Encode(Header(), Records());
  std::vector<ReplayRecord> won = Records();
  // Index 5 is the result record; the header below has battle 0, which is listed as random.
  won[5].Standing.Result = kResultWon;
  ReplayHeader play = Header();
  play.Show = false;
  play.Battle = 0;
  play.Level = GameLevel::Easy;
  write("20250101-000000-battle-7.replay", whole);
  write("20250102-000000-random.replay", Encode(play, won));
  // Breaks the end record, so the length comes from the result at frame 100000: 100000 / 30 is
  // 3333 whole seconds, or 55:33. The row says Cut off although the result was read.
  write("20250103-000000-battle-7.replay", whole.substr(0, whole.size() - 4));
  write("20250104-000000-battle-7.replay", "not a replay at all");
  // A whole replay, yet left out of the list because its name still ends in .part.
  write("20250105-000000-battle-7.replay.part", whole);
  const std::vector<ReplayListing> listed = ListReplays(folder_.File("replays"));
  std::vector<std::string> rows;
  for (const ReplayListing& l : listed) {
    rows.push_back(std::filesystem::path(l.File).filename().string() + " | " + l.Battle + " | " +
                   l.Mode + " | " + l.Level + " | " + l.Result + " | " + l.Length);
  }
  // 100020 frames at 30 a second: 55 min 34 s.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "20250104-000000-battle-7.replay |  |  |  | Not a replay | ",
                      "20250103-000000-battle-7.replay | 7 | Show | Cadet | Cut off | 55:33",
                      "20250102-000000-random.replay | random | Play | Easy | Won | 55:34",
                      "20250101-000000-battle-7.replay | 7 | Show | Cadet | Lost | 55:34",
                  }));
  // A missing folder gives an empty list, not a failure.
  EXPECT_TRUE(ListReplays(folder_.File("none")).empty());
}

}  // namespace
}  // namespace vnr5
