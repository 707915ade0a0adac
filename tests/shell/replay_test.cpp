// A battle played through the window's keys, pad and pointer is recorded, and its replay plays
// the same battle again to the same end; a replay whose inputs were changed, or whose battle was
// seeded by another clock, goes out of sync where the battle first differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx_null_device.h"
#include "framework/clock.h"
#include "shell/controls.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/headless_game.h"
#include "shell/prepare_game.h"
#include "shell/program_state.h"
#include "shell/replay_controls.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "support/battle_models.h"
#include "support/current_folder.h"
#include "support/message_box_recorder.h"
#include "support/shell_game.h"
#include "support/window_start.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/world_digest.h"

namespace vnr5 {
namespace {

using testing::CurrentFolder;
using testing::RecordingHost;
using testing::TempFolder;

constexpr int32_t kMostFrames = 3000;

// Every idle call is a frame, and the time of day moves on at every reading, so a battle seeded
// from the clock draws a new seed at every step.
class DriftingClock final : public Clock {
 public:
  uint32_t TickMs() override { return tick_ += 1000; }
  TimeOfDay UtcTimeOfDay() override {
    ms_ = (ms_ + 37) % 1000;
    return {10, 20, 30, ms_};
  }

 private:
  uint32_t tick_ = 0;
  int ms_ = 0;
};

// How the battle stood when it was decided.
struct Decided {
  int32_t Frame = 0;
  BattleStanding Standing;
  std::string Digest;
};

class Replays : public ::testing::Test {
 protected:
  Replays() : here_(folder_.File("")) {
    testing::WriteBattleModels(folder_);
    ResetProgramState();
  }
  ~Replays() override {
    SetGameClock(nullptr);
    ResetProgramState();
  }

  static void Idle() {
    bool done = true;
    AppIdle(done);
  }
  void Press(int32_t code) { KeyDown({{code, false}, 0}, false, false, host_); }
  void Release(int32_t code) { KeyUp({{code, false}, 0}, false, host_); }

  // Starts the window's game as the window does, the battle `number` chosen (0: from the clock),
  // and the N key starts it as a Play battle of a logged-on player, recorded.
  void StartPlayBattle(int32_t number) {
    SetGameClock(&clock_);
    const StartUpOptions options = testing::WindowStartOptions(&platform_);
    ASSERT_TRUE(StartUp(options));
    ReplayRecorder.Folder = folder_.File("replays");
    Game.GameNumber = number;
    Game.RandomGame = number == 0;
    PrepareGame();
    Idle();
    host_.PlayerName = "Ann";
    Press('N');
    ASSERT_EQ(Game.GameMode, kModeRunning);
  }

  // Flies the battle with keys, the pad and the pointer, pauses it once, and plays it to its end
  // text; returns how it stood when it was decided.
  Decided FlyScriptedBattle() {
    Decided decided;
    PadState pad;
    pad.Connected = true;
    for (int32_t i = 0; i < kMostFrames && Game.GameMode == kModeRunning; ++i) {
      const int32_t frame = FrameLoop.FrameNumber;
      if (frame == 5) Press(kKeyLeft);
      if (frame == 17) Release(kKeyLeft);
      if (frame == 20) Press(kKeyControl);
      if (frame == 30) Press('A');
      if (frame == 41) Release(kKeyControl);
      if (frame == 44) Press(' ');
      if (frame == 50) {
        pad.Axes[1] = -0.4f;
        SteerByPad(pad, host_);
      }
      if (frame == 62) {
        pad.Axes[1] = 0;
        SteerByPad(pad, host_);
      }
      if (frame == 70) SteerByPointer(12, -5, host_);
      if (frame == 71) LetGoOfPointer(host_);
      // Paused for a while: the frames stand still.
      if (frame == 80 && !FrameLoop.Paused && i < 200) {
        Press('P');
        for (int k = 0; k < 5; ++k) Idle();
        Press('P');
      }
      if (frame == 90) Press(kKeyRight);
      if (frame == 200) Release(kKeyRight);
      Idle();
      if (decided.Standing.Result == kResultOpen && Game.GameResult != kResultOpen) {
        decided = {FrameLoop.FrameNumber, CurrentStanding(), WorldDigest()};
      }
    }
    EXPECT_NE(Game.GameMode, kModeRunning) << "the battle did not end";
    return decided;
  }

  // The one replay the folder holds.
  std::string OnlyReplay() {
    std::vector<std::string> replays;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.File("replays"))) {
      replays.push_back(entry.path().string());
    }
    EXPECT_EQ(replays.size(), 1u);
    return replays.empty() ? "" : replays.front();
  }

  // The replay played without a window until it ends or goes out of sync.
  static ReplayPlaybackState PlayBack(Replay tape) {
    NullGfxPlatform platform;
    HeadlessOptions options;
    options.Game = tape.Header.Battle;
    options.Show = tape.Header.Show;
    options.Graphics = &platform;
    HeadlessGame game(options);
    EXPECT_TRUE(game.Ready());
    PlayReplay(std::move(tape));
    for (int i = 0; i < kMostFrames && ReplayPlayback.Stage == ReplayStage::Playing; ++i) {
      game.Idle();
    }
    return ReplayPlayback;
  }

  // Records the scripted battle and reads its replay back.
  Replay RecordScriptedBattle(int32_t number, Decided& decided) {
    StartPlayBattle(number);
    decided = FlyScriptedBattle();
    ShutDown();
    SetGameClock(nullptr);
    ResetProgramState();
    ReplayRead read = ReadReplayFile(OnlyReplay());
    EXPECT_EQ(read.Error, "");
    return read.Data;
  }

  TempFolder folder_;
  CurrentFolder here_;
  NullGfxPlatform platform_;
  RecordingHost host_;
  DriftingClock clock_;
};

TEST_F(Replays, AScriptedBattlePlaysBackToTheSameEnd) {
  for (const int32_t number : {7, 0}) {
    SCOPED_TRACE(number == 0 ? "a battle from the clock" : "battle 7");
    Decided decided;
    Replay tape = RecordScriptedBattle(number, decided);
    ASSERT_NE(decided.Standing.Result, kResultOpen);
    EXPECT_EQ(tape.Header.Battle, number);
    EXPECT_FALSE(tape.Header.Show);
    const ReplayPlaybackState played = PlayBack(std::move(tape));
    EXPECT_EQ(played.Stage, ReplayStage::Ended) << played.OutOfSyncText;
    EXPECT_EQ(played.DecidedFrame, decided.Frame);
    EXPECT_EQ(played.Standing, decided.Standing);
    EXPECT_EQ(played.DecidedDigest, decided.Digest);
    std::filesystem::remove_all(folder_.File("replays"));
  }
}

TEST_F(Replays, TheFinishedReplayIsToldOnceByItsFinalName) {
  StartPlayBattle(7);
  std::vector<std::string> told;
  ReplayRecorder.Finished = [&told](const std::string& replay) { told.push_back(replay); };
  for (int i = 0; i < 40; ++i) Idle();
  EXPECT_TRUE(told.empty()) << "told while the battle is still recorded";
  FinishRecording();
  FinishRecording();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.front(), OnlyReplay());
  EXPECT_TRUE(told.front().ends_with(kReplayExtension));
  // A battle that could not start after all leaves no replay to tell.
  NewGame(false, kModeRunning);
  AbandonRecording();
  FinishRecording();
  EXPECT_EQ(told.size(), 1u);
}

// A battle left undecided at any frame, a checkpoint's among them, plays to its end.
TEST_F(Replays, ABattleEndedBeforeItsResultPlaysToItsEnd) {
  for (const int32_t frames : {47, 48, 49}) {
    SCOPED_TRACE(frames);
    ResetProgramState();
    ReplayRecorder.Folder = folder_.File("replays");
    {
      HeadlessOptions options;
      options.Game = 7;
      options.Graphics = &platform_;
      HeadlessGame game(options);
      for (int32_t f = 0; f < frames; ++f) game.Idle();
    }
    ReplayRead read = ReadReplayFile(OnlyReplay());
    ASSERT_EQ(read.Error, "");
    const ReplayPlaybackState played = PlayBack(std::move(read.Data));
    EXPECT_EQ(played.Stage, ReplayStage::Ended) << played.OutOfSyncText;
    EXPECT_EQ(played.DecidedFrame, frames);
    std::filesystem::remove_all(folder_.File("replays"));
  }
}

TEST_F(Replays, AChangedInputGoesOutOfSyncAtTheNextCheckpoint) {
  Decided decided;
  const Replay tape = RecordScriptedBattle(7, decided);
  // The right turn held from frame 90 becomes a left turn.
  Replay changed = tape;
  int32_t changedFrame = -1;
  for (ReplayRecord& record : changed.Records) {
    if (record.Kind == ReplayRecordKind::Input && record.Input.Kind == BattleInputKind::Turn &&
        record.Frame >= 90) {
      record.Input.Key = kTurnLeft;
      changedFrame = record.Frame;
      break;
    }
  }
  ASSERT_GE(changedFrame, 90);
  testing::MessageBoxRecorder messages;
  const ReplayPlaybackState played = PlayBack(changed);
  const int32_t checkpoint = (changedFrame / kReplayCheckpointFrames + 1) * kReplayCheckpointFrames;
  ASSERT_LT(checkpoint, decided.Frame);
  EXPECT_EQ(played.Stage, ReplayStage::OutOfSync);
  EXPECT_EQ(played.OutOfSyncFrame, checkpoint);
  // Told once.
  std::vector<std::string> told;
  for (const std::string& text : messages.Texts) {
    if (text.starts_with("Replay")) told.push_back(text);
  }
  EXPECT_EQ(told,
            std::vector<std::string>{"Replay out of sync at frame " + std::to_string(checkpoint) +
                                     " (" + MinutesSeconds(checkpoint * 1000 / 24) + ")"});
}

TEST_F(Replays, ABattleFromTheClockNeedsItsRecordedSeeds) {
  Decided decided;
  Replay tape = RecordScriptedBattle(0, decided);
  std::erase_if(tape.Records, [](const ReplayRecord& record) {
    return record.Kind == ReplayRecordKind::Seed && record.Frame == 30;
  });
  const ReplayPlaybackState played = PlayBack(std::move(tape));
  EXPECT_EQ(played.Stage, ReplayStage::OutOfSync);
  EXPECT_EQ(played.OutOfSyncFrame, 30);
}

TEST_F(Replays, TheViewerPausesStepsAndChangesSpeedButCannotSteer) {
  Decided decided;
  Replay tape = RecordScriptedBattle(7, decided);
  StartPlayBattle(7);
  PlayReplay(tape);
  ASSERT_TRUE(ReplayPlaying());
  for (int i = 0; i < 10; ++i) Idle();
  EXPECT_EQ(FrameLoop.FrameNumber, 10);
  // The player's keys do not reach the battle.
  Press(kKeyPageUp);
  EXPECT_FALSE(TurnKeys.Held[kRollLeft - 1]);
  // P pauses; Right steps one frame; P goes on.
  Press('P');
  for (int i = 0; i < 5; ++i) Idle();
  EXPECT_EQ(FrameLoop.FrameNumber, 10);
  Press(kKeyRight);
  for (int i = 0; i < 5; ++i) Idle();
  EXPECT_EQ(FrameLoop.FrameNumber, 11);
  Press('P');
  Idle();
  EXPECT_EQ(FrameLoop.FrameNumber, 12);
  // Up and Down within x0.25 .. x4; the panel says which.
  for (int i = 0; i < 4; ++i) Press(kKeyUp);
  EXPECT_EQ(ReplayCaption(), "Replay 00:00 x4");
  for (int i = 0; i < 6; ++i) Press(kKeyDown);
  EXPECT_EQ(ReplayCaption(), "Replay 00:00 x0.25");
  Press(kKeyUp);
  Press(kKeyUp);
  EXPECT_EQ(ReplayCaption(), "Replay 00:00");
  // Home starts it again, and it still plays to the recorded end.
  Press(kKeyHome);
  EXPECT_EQ(FrameLoop.FrameNumber, 0);
  for (int i = 0; i < kMostFrames && ReplayPlayback.Stage == ReplayStage::Playing; ++i) Idle();
  EXPECT_EQ(ReplayPlayback.Stage, ReplayStage::Ended) << ReplayPlayback.OutOfSyncText;
  EXPECT_EQ(ReplayPlayback.Standing, decided.Standing);
  // A replay is not recorded again; the next battle of the player's is, and the viewer's pause
  // is not carried into it.
  EXPECT_FALSE(ReplayRecorder.Recording);
  Press(kKeyHome);
  Press('P');
  Press('N');
  EXPECT_FALSE(FrameLoop.Paused);
  EXPECT_FALSE(ReplayPlaying());
  EXPECT_TRUE(ReplayRecorder.Recording);
}

TEST_F(Replays, TheWindowRecordsUnlessTheSettingsSayNot) {
  for (const int replays : {1, 0}) {
    SCOPED_TRACE(replays);
    ResetProgramState();
    std::ofstream(folder_.File("VNRSET.TXT")) << "HOWTOPLAY 0\nREPLAYS " << replays << "\n";
    const StartUpOptions options = testing::WindowStartOptions(&platform_, true);
    ASSERT_TRUE(StartUp(options));
    EXPECT_EQ(ReplayRecorder.Folder.empty(), replays == 0);
    ShutDown();
  }
}

}  // namespace
}  // namespace vnr5
