// The replay file: a header naming the program, the data and the battle, then the battle's
// records in the order they happened. Every number is little-endian; "varint" is an unsigned
// number in 7-bit groups, low group first, the high bit set on all but the last.
//
//   magic           8 bytes  89 'V' 'N' 'R' '5' 'R' 'P' 0A
//   format          2 bytes  kReplayFormat
//   program         1 byte length, then the program's version
//   data digest     8 bytes  over the data files that change how a battle plays
//   started         8 bytes  seconds since 1970-01-01 UTC
//   battle          4 bytes  its number; 0 for a battle seeded from the clock
//   mode, level     1 byte each: 0 Play, 1 Show; 0 Normal, 1 Easy, 2 Cadet
//   enemies         4 bytes  enemy ships at the start
//   frame rate      1 byte   the frames per second it was played at
// then records, each a kind byte and the varint frame (world steps done when it happened):
//   1 input         kind byte, key byte, 4-byte float value
//   2 seed          4 bytes: a seed the clock gave the random generator
//   3 elapsed       varint milliseconds of the battle at the frame's start
//   4 checkpoint    8-byte world digest after the frame (every kReplayCheckpointFrames frames)
//   5 result        4-byte result, varint friends, enemies and bodies, 8-byte world digest
//   6 end           8-byte world digest; nothing follows
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/battle_inputs.h"
#include "world/game_state.h"

namespace vnr5 {

inline constexpr char kReplayMagic[] = "\x89VNR5RP\n";
inline constexpr std::size_t kReplayMagicSize = sizeof kReplayMagic - 1;
inline constexpr uint16_t kReplayFormat = 1;
inline constexpr int32_t kReplayCheckpointFrames = 24;
// A battle of a whole day at 100 frames per second, with inputs at every frame, stays below this.
inline constexpr std::size_t kMostReplayBytes = 256u << 20;

struct ReplayHeader {
  std::string ProgramVersion;
  uint64_t DataDigest = 0;
  int64_t StartedAt = 0;
  int32_t Battle = 0;
  bool Show = false;
  GameLevel Level = GameLevel::Normal;
  int32_t EnemyCount = 10;
  int32_t FrameRate = 24;
  bool operator==(const ReplayHeader&) const = default;
};

enum class ReplayRecordKind : uint8_t { Input = 1, Seed, Elapsed, Checkpoint, Result, End };

// How the battle stood when it was decided: what the simulate line reports.
struct BattleStanding {
  int32_t Result = kResultOpen;
  int32_t Friends = 0;
  int32_t Enemies = 0;
  int32_t Bodies = 0;
  bool operator==(const BattleStanding&) const = default;
};

struct ReplayRecord {
  ReplayRecordKind Kind = ReplayRecordKind::End;
  int32_t Frame = 0;
  BattleInput Input;        // input
  uint32_t Value = 0;       // seed, elapsed
  uint64_t Digest = 0;      // checkpoint, result, end
  BattleStanding Standing;  // result
  // Where the record starts in its file.
  int64_t Offset = 0;
  bool operator==(const ReplayRecord& other) const;
};

// A record of that kind at that frame, its other fields zero.
ReplayRecord RecordOf(ReplayRecordKind kind, int32_t frame);
// An input record.
ReplayRecord InputRecord(int32_t frame, const BattleInput& input);

struct Replay {
  ReplayHeader Header;
  std::vector<ReplayRecord> Records;
};

// What reading a replay found. Error is empty for a whole file; otherwise it names the byte
// offset and what is wrong there, and Data holds what came before it.
struct ReplayRead {
  Replay Data;
  std::string Error;
  // The header was read whole: Data.Header can be shown even when a record is damaged.
  bool HeaderRead = false;
};

std::string EncodeReplayHeader(const ReplayHeader& header);
std::string EncodeReplayRecord(const ReplayRecord& record);
// Reads a whole file's bytes. Records must not go back in frames, and the end record is the last.
ReplayRead DecodeReplay(std::string_view bytes);
// Reads the file; a file that cannot be read or is larger than kMostReplayBytes is an error.
ReplayRead ReadReplayFile(const std::string& path);

// The world digest as the file keeps it, from its sixteen hexadecimal digits.
uint64_t DigestValue(const std::string& hexDigits);
std::string DigestText(uint64_t digest);

}  // namespace vnr5
