// The replay on the screen, frame by frame.
#include "shell/replay_playback.h"

#include <cstdio>

#include "framework/message_box.h"
#include "shell/battle_inputs.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/replay_recorder.h"
#include "shell/shell_config.h"
#include "version.h"
#include "world/game_state.h"
#include "world/world_digest.h"

namespace vnr5 {

// Plays a recorded battle again and stops at the first difference. PlayReplay stores the tape and
// calls NewGame, whose call to StartOrStopPlayback turns Starting into the Playing stage. For each
// frame PlayFrameStart feeds the records due before the step, PassClockSeed answers the generator
// during it, and PlayFrameEnd compares result and checkpoint after it. They share ReplayPlayback,
// where Next and NextSeed walk the same records independently. The order expected here mirrors the
// order in which the recorder appends, so the two must change together.
ReplayPlaybackState ReplayPlayback;

void ResetReplayPlayback() {
  ReplayPlayback = ReplayPlaybackState();
}

namespace {

// Null once the tape is used up, which for a cut-off replay happens without an End record.
const ReplayRecord* NextRecord() {
  const ReplayPlaybackState& p = ReplayPlayback;
  return p.Next < p.Tape.Records.size() ? &p.Tape.Records[p.Next] : nullptr;
}

// Seeds are taken during the step, when the generator asks: the other records pass them by.
void SkipSeeds() {
  while (const ReplayRecord* record = NextRecord()) {
    if (record->Kind != ReplayRecordKind::Seed) return;
    ++ReplayPlayback.Next;
  }
}

void GoOutOfSync(int32_t frame) {
  ReplayPlaybackState& p = ReplayPlayback;
  // Later differences leave the first frame and its message in place.
  if (p.Stage == ReplayStage::OutOfSync) return;
  p.Stage = ReplayStage::OutOfSync;
  p.OutOfSyncFrame = frame;
  const int32_t rate = p.Tape.Header.FrameRate > 0 ? p.Tape.Header.FrameRate : 1;
  p.OutOfSyncText = "Replay out of sync at frame " + std::to_string(frame) + " (" +
                    MinutesSeconds(static_cast<int64_t>(frame) * 1000 / rate) + ")";
  ShowMessage(p.OutOfSyncText);
}

bool DigestMatches(const ReplayRecord& record) {
  return DigestValue(WorldDigest()) == record.Digest;
}

void NoteStanding(int32_t frame) {
  ReplayPlaybackState& p = ReplayPlayback;
  p.Decided = true;
  p.DecidedFrame = frame;
  p.Standing = CurrentStanding();
  p.DecidedDigest = WorldDigest();
}

}  // namespace

bool ReplayPlaying() {
  return ReplayPlayback.Stage != ReplayStage::None;
}

std::string ReplayRefusal(const ReplayHeader& header) {
  // The first difference found is the one told. The data digest reads whole files, so it is
  // compared only once the version agrees.
  if (header.ProgramVersion != kGameVersion) {
    std::string text = "This replay was recorded by VNR5 ";
    text += header.ProgramVersion;
    text += "; this is VNR5 ";
    text += kGameVersion;
    text += ", which may play it differently.";
    return text;
  }
  if (header.DataDigest != PlayDataDigest()) {
    return "This replay was recorded with other data files: its ships and weapons differ from "
           "these.";
  }
  if (header.EnemyCount != Game.EnemyCount) {
    return "This replay's battle has " + std::to_string(header.EnemyCount) +
           " enemy ships; this game's battles have " + std::to_string(Game.EnemyCount) + ".";
  }
  return {};
}

void PlayReplay(Replay tape) {
  ReplayPlaybackState& p = ReplayPlayback;
  // The reset below clears everything of the last playback; the speed the viewer chose carries
  // over.
  const int speed = p.Speed;
  p = ReplayPlaybackState();
  p.Speed = speed;
  p.Tape = std::move(tape);
  // Must be set before NewGame: StartOrStopPlayback would otherwise take this for a battle of the
  // player's and drop the tape.
  p.Starting = true;
  const ReplayHeader& header = p.Tape.Header;
  Game.GameNumber = header.Battle;
  // Battle number 0 in a header stands for a random battle, as in the recorder's file names.
  Game.RandomGame = header.Battle == 0;
  Game.Level = header.Level;
  FrameLoop.Paused = false;
  NewGame(header.Show, kModeRunning);
}

void StopPlayback() {
  ReplayPlaybackState& p = ReplayPlayback;
  // The viewer's pause goes with the replay.
  if (p.Stage != ReplayStage::None) FrameLoop.Paused = false;
  p.Stage = ReplayStage::None;
  // Next, NextSeed and the noted standing keep their values until PlayReplay resets the state.
  p.Tape = Replay();
  p.StepOnce = false;
}

void StartOrStopPlayback() {
  ReplayPlaybackState& p = ReplayPlayback;
  if (!p.Starting) {
    StopPlayback();
    return;
  }
  // Cleared at once, so that the next NewGame not made by PlayReplay ends the playback.
  p.Starting = false;
  p.Stage = ReplayStage::Playing;
  // Nothing the viewer holds steers; the turns and the gun held when the recording started are
  // its first inputs.
  ApplyBattleInput({BattleInputKind::LetGo, 0, 0});
}

uint32_t PassClockSeed(uint32_t fromClock) {
  ReplayPlaybackState& p = ReplayPlayback;
  if (p.Stage == ReplayStage::None) {
    RecordClockSeed(fromClock);
    return fromClock;
  }
  const std::vector<ReplayRecord>& records = p.Tape.Records;
  // Passes over the other kinds just as PlayFrameStart passes over seeds; neither position moves
  // the other.
  while (p.NextSeed < records.size() && records[p.NextSeed].Kind != ReplayRecordKind::Seed) {
    ++p.NextSeed;
  }
  // A seed asked for at another frame than the recorded one means the battle went another way. The
  // generator still needs a value, so it gets the clock's.
  if (p.NextSeed >= records.size() || records[p.NextSeed].Frame != FrameLoop.FrameNumber) {
    GoOutOfSync(FrameLoop.FrameNumber);
    return fromClock;
  }
  return records[p.NextSeed++].Value;
}

bool PlayFrameStart(int32_t& elapsedMs) {
  ReplayPlaybackState& p = ReplayPlayback;
  if (p.Stage != ReplayStage::Playing) return false;
  const int32_t frame = FrameLoop.FrameNumber;
  while (const ReplayRecord* record = NextRecord()) {
    if (record->Kind == ReplayRecordKind::Seed) {
      ++p.Next;
      continue;
    }
    // Records stamped with a later frame wait. At frame 120 the loop carries out the inputs and
    // the Elapsed record stamped 120, then stops at the first record stamped 121.
    if (record->Frame != frame) break;
    if (record->Kind == ReplayRecordKind::Input) {
      // The pause is the viewer's.
      if (record->Input.Kind != BattleInputKind::Pause) ApplyBattleInput(record->Input);
    } else if (record->Kind == ReplayRecordKind::Elapsed) {
      // Replaces the time the caller measured, so the world steps by the same amount as in the
      // recording.
      elapsedMs = static_cast<int32_t>(record->Value);
    } else if (record->Kind == ReplayRecordKind::Result) {
      // A battle ended before it was decided: how it stood at its end, after this frame's
      // checkpoint.
      if (!DigestMatches(*record) || CurrentStanding() != record->Standing) {
        GoOutOfSync(frame);
        return false;
      }
      NoteStanding(frame);
    } else if (record->Kind == ReplayRecordKind::End) {
      if (!DigestMatches(*record)) {
        GoOutOfSync(frame);
        return false;
      }
      // When a Result record came earlier, the standing noted at that frame is kept.
      if (!p.Decided) NoteStanding(frame);
      p.Stage = ReplayStage::Ended;
      Game.GameMode = kModeEnded;
      return false;
    } else {
      // A checkpoint or a result of this frame belongs before it: the battle went another way.
      GoOutOfSync(frame);
      return false;
    }
    ++p.Next;
  }
  // A cut-off replay ends where its records stop.
  if (!NextRecord()) {
    if (!p.Decided) NoteStanding(frame);
    p.Stage = ReplayStage::Ended;
    Game.GameMode = kModeEnded;
    return false;
  }
  return p.Stage == ReplayStage::Playing;
}

void PlayFrameEnd() {
  ReplayPlaybackState& p = ReplayPlayback;
  if (p.Stage != ReplayStage::Playing) return;
  const int32_t frame = FrameLoop.FrameNumber;
  SkipSeeds();
  // Null on a tape cut off here: nothing is left to compare, and the next PlayFrameStart ends the
  // playback.
  const ReplayRecord* record = NextRecord();
  if (record && record->Frame == frame && record->Kind == ReplayRecordKind::Result) {
    // The digest and the standing must both agree, since the record holds the two separately.
    if (!DigestMatches(*record) || CurrentStanding() != record->Standing) {
      GoOutOfSync(frame);
      return;
    }
    NoteStanding(frame);
    // RecordFrameEnd appends a frame's result before its checkpoint, so a checkpoint of this same
    // frame may be next.
    ++p.Next;
    SkipSeeds();
    record = NextRecord();
  } else if (!p.Decided && Game.GameResult != kResultOpen && record) {
    // The battle was decided here; the recording was not.
    GoOutOfSync(frame);
    return;
  }
  if (frame % kReplayCheckpointFrames != 0) return;
  if (record && record->Frame == frame && record->Kind == ReplayRecordKind::Checkpoint) {
    if (!DigestMatches(*record)) {
      GoOutOfSync(frame);
      return;
    }
    ++p.Next;
  } else if (record) {
    // The recorder writes a checkpoint at each multiple of kReplayCheckpointFrames, so another
    // record in its place is a difference.
    GoOutOfSync(frame);
  }
}

int32_t ReplayFrameThresholdMs() {
  const ReplayPlaybackState& p = ReplayPlayback;
  // The normal speed is 4 quarters, so a threshold of 16 ms becomes 16 * 4 / 16 = 4 ms at x4 and
  // 16 * 4 / 1 = 64 ms at x0.25.
  return FrameThresholdMs(p.Tape.Header.FrameRate) * kReplaySpeedQuarters[kNormalReplaySpeed] /
         kReplaySpeedQuarters[p.Speed];
}

std::string MinutesSeconds(int64_t ms) {
  // Part seconds are dropped and minutes are not split into hours: 3725900 ms gives 3725 seconds,
  // "62:05".
  const int64_t seconds = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace vnr5
