// The viewer's side of a replay.
#include "shell/replay_controls.h"

#include <algorithm>

#include "framework/message_box.h"
#include "shell/frame_loop.h"
#include "shell/replay_playback.h"

namespace vnr5 {

namespace {

// Turns the viewer's keys into changes of ReplayPlayback and FrameLoop, and loads a chosen replay
// in two stages. A file name is first parked in Waiting; PlayWaitingReplay later takes it, reads
// it, checks its header and starts it or shows why not. Speed is an index into the table of
// speeds, so the names here must keep that table's order.
constexpr const char* kSpeedNames[] = {"x0.25", "x0.5", "x1", "x2", "x4"};
static_assert(std::size(kSpeedNames) == std::size(kReplaySpeedQuarters));
constexpr int kFastestSpeed = static_cast<int>(std::size(kReplaySpeedQuarters)) - 1;

void ChangeSpeed(int step) {
  ReplayPlayback.Speed = std::clamp(ReplayPlayback.Speed + step, 0, kFastestSpeed);
}

}  // namespace

bool ReplayKeyDown(const KeyId& key, std::optional<ControlAction> action) {
  ReplayPlaybackState& p = ReplayPlayback;
  if (action == ControlAction::Pause) {
    ToggleReplayPause();
    return true;
  }
  switch (key.Code) {
    case kKeyRight:
    case '.':
      // The key counts as handled even while the replay runs, when it changes nothing.
      if (FrameLoop.Paused) p.StepOnce = true;
      return true;
    case kKeyUp:
    case '+':
    case '=':
      ChangeSpeed(1);
      return true;
    case kKeyDown:
    case '-':
      ChangeSpeed(-1);
      return true;
    case kKeyHome:
      PlayReplay(p.Tape);
      return true;
    default:
      return false;
  }
}

void ToggleReplayPause() {
  if (ReplayPlayback.Stage == ReplayStage::Playing) FrameLoop.Paused = !FrameLoop.Paused;
}

void OpenReplays(ShellHost& host) {
  WithoutHooks([&host] { PlayReplayWhenReady(host.ChooseReplay()); });
}

void PlayReplayWhenReady(const std::string& file) {
  ReplayPlayback.Waiting = file;
}

void PlayWaitingReplay() {
  // The name is taken out and cleared before anything can fail, so a bad file is reported once and
  // not tried again.
  const std::string file = std::move(ReplayPlayback.Waiting);
  ReplayPlayback.Waiting.clear();
  if (file.empty()) return;
  ReplayRead read = ReadReplayFile(file);
  if (!read.HeaderRead) {
    ShowMessage("The replay \"" + file + "\" cannot be played: " + read.Error + ".");
    return;
  }
  const std::string refusal = ReplayRefusal(read.Data.Header);
  if (!refusal.empty()) {
    ShowMessage("The replay \"" + file + "\" is not played. " + refusal);
    return;
  }
  // A replay cut off by a program that stopped plays up to where it stops.
  if (!read.Error.empty()) {
    ShowMessage("The replay \"" + file + "\" is damaged " + read.Error + "; it plays up to there.");
  }
  PlayReplay(std::move(read.Data));
}

std::string ReplayCaption() {
  const ReplayPlaybackState& p = ReplayPlayback;
  if (p.Stage == ReplayStage::None) return {};
  const int32_t rate = std::max(p.Tape.Header.FrameRate, 1);
  // The product is taken in 64 bits, as 32 would overflow after 2,147,483 frames. Frame 1992 at 24
  // per second gives 83000 ms, shown as 01:23.
  std::string caption = "Replay " + MinutesSeconds(int64_t{FrameLoop.FrameNumber} * 1000 / rate);
  if (p.Speed != kNormalReplaySpeed) {
    caption += " ";
    caption += kSpeedNames[p.Speed];
  }
  return caption;
}

}  // namespace vnr5
