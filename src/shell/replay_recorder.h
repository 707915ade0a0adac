// Recording the battle played in the window into a replay file as it runs: the header when the
// battle starts, each input as it reaches the battle, the frames' times and the clock's seeds,
// a checkpoint every kReplayCheckpointFrames frames, the result, and the end. The records are
// written out at every checkpoint, so a crash loses at most the last second; the file carries
// ".part" until the end renames it. The folder keeps the newest kKeptReplays replays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/file_handle.h"
#include "shell/replay_file.h"

namespace vnr5 {

inline constexpr char kReplaysFolder[] = "replays";
inline constexpr char kReplayExtension[] = ".replay";
inline constexpr char kPartExtension[] = ".part";
inline constexpr int kKeptReplays = 200;

struct ReplayRecorderState {
  // Where replays are written; empty records nothing (the tool and most tests).
  std::string Folder;
  bool Recording = false;
  FileHandle File;
  std::string PartPath;
  std::string FinalPath;
  // Records not yet written out.
  std::string Pending;
  bool ResultWritten = false;
  // The first failure to write, told once; the battle goes on without its recording.
  std::string Problem;
  // Told the final name of each replay FinishRecording has completed (the window makes the
  // capture video from it); none tells nobody.
  std::function<void(const std::string& finishedReplay)> Finished;
};
extern ReplayRecorderState ReplayRecorder;
// Drops a recording still open, its file with it.
void ResetReplayRecorder();

// The header of the battle NewGame is starting: this program, its data, the battle's number,
// mode and level, the enemies and the frame rate.
ReplayHeader CurrentBattleHeader(bool show, int64_t startedAt);
// A digest of the data files that change how a battle plays, as they are in the working folder.
uint64_t PlayDataDigest();

// A new battle starts: the one recorded before is finished, and this one is recorded when a
// folder is set. Leftover ".part" files of a program that stopped without finishing them are
// kept as replays cut off where they stop.
void StartRecording(const ReplayHeader& header);
// The records of the battle at its current frame (the world steps done so far).
void RecordBattleInput(const BattleInput& input);
void RecordClockSeed(uint32_t seed);
void RecordFrameStart(int32_t elapsedMs);
// After a frame: the checkpoint when one is due, the result once the battle has one.
void RecordFrameEnd();
// The battle ends (its end text, a new battle, the window closing): the end record, the file
// renamed to its final name, the oldest replays beyond kKeptReplays removed, and Finished told.
void FinishRecording();
// The battle could not start after all: its file is removed.
void AbandonRecording();

// The standing of the battle now, for the result record and the simulate line.
BattleStanding CurrentStanding();

}  // namespace vnr5
