// vnr5tool replay: plays a replay file to its end without a window, through the frame routine
// with the recorded inputs, and prints the simulate line of the battle it replays with
// the count of recorded inputs and "sync":"ok", or where it went out of sync. With --frames-out
// every frame is rendered and saved as render saves one; with --video the replay becomes a video
// file as render --video makes one, at the rate it was played.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/vnr5tool/battle_report.h"
#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/video_export.h"
#include "engine/gfx_null_device.h"
#include "platform/gl/gl_platform.h"
#include "platform/qt/qt_canvas.h"
#include "shell/frame_loop.h"
#include "shell/headless_game.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/view_layout.h"
#include "world/world_digest.h"

namespace vnr5::tool {

namespace {

struct ReplayOptions {
  std::string File;
  std::string FramesOut;
  std::string Video;
};

// The battle the replay starts from: its number, mode and level.
HeadlessOptions BattleOf(const ReplayHeader& header) {
  HeadlessOptions battle;
  battle.Game = header.Battle;
  battle.Show = header.Show;
  battle.Level = header.Level;
  return battle;
}

void Refuse(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "vnr5tool replay: %s: %s\n", file.c_str(), why.c_str());
}

// "DIR/frame-000001.bmp" for the picture after the first frame.
std::string FramePicture(const std::string& folder, int32_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%06d.bmp", static_cast<int>(frame));
  return folder + name;
}

int PlayToTheEnd(const ReplayOptions& options, Replay tape, GfxPlatform& platform) {
  HeadlessOptions battle = BattleOf(tape.Header);
  battle.Graphics = &platform;
  // Frames beyond the last record cannot be the replay's.
  const int32_t lastFrame = tape.Records.empty() ? 0 : tape.Records.back().Frame;
  const auto inputs = std::count_if(tape.Records.begin(), tape.Records.end(), [](const auto& r) {
    return r.Kind == ReplayRecordKind::Input;
  });
  HeadlessGame game(battle);
  if (!game.Ready()) return 1;
  PlayReplay(std::move(tape));
  while (ReplayPlayback.Stage == ReplayStage::Playing && FrameLoop.FrameNumber <= lastFrame) {
    const int32_t before = FrameLoop.FrameNumber;
    game.Idle();
    if (options.FramesOut.empty() || FrameLoop.FrameNumber == before) continue;
    const std::string picture = FramePicture(options.FramesOut, FrameLoop.FrameNumber);
    if (!Layout.BackSurface.SaveToFile(picture)) {
      Refuse(options.File, "cannot write \"" + picture + "\"");
      return 1;
    }
  }
  const ReplayPlaybackState& p = ReplayPlayback;
  if (p.Stage == ReplayStage::OutOfSync) {
    Refuse(options.File, p.OutOfSyncText);
    JsonLine line = StandingReport(battle, p.OutOfSyncFrame, CurrentStanding(), WorldDigest());
    line["inputs"] = inputs;
    line["sync"] = "frame " + std::to_string(p.OutOfSyncFrame);
    PrintJsonLine(line);
    return 1;
  }
  JsonLine line = StandingReport(battle, p.DecidedFrame, p.Standing, p.DecidedDigest);
  line["inputs"] = inputs;
  line["sync"] = "ok";
  PrintJsonLine(line);
  return 0;
}

int RunReplay(const ReplayOptions& options) {
  ReplayRead read = ReadReplayFile(options.File);
  if (!read.Error.empty()) {
    Refuse(options.File, read.Error);
    return 1;
  }
  const std::string refusal = ReplayRefusal(read.Data.Header);
  if (!refusal.empty()) {
    Refuse(options.File, refusal);
    return 1;
  }
  if (!options.Video.empty()) {
    VideoExport video;
    video.Path = options.Video;
    video.FrameRate = read.Data.Header.FrameRate;
    video.Tape = &read.Data;
    video.Teller = "vnr5tool replay";
    return ExportVideo(BattleOf(read.Data.Header), video);
  }
  if (options.FramesOut.empty()) {
    NullGfxPlatform platform;
    return PlayToTheEnd(options, std::move(read.Data), platform);
  }
  std::error_code error;
  std::filesystem::create_directories(options.FramesOut, error);
  QtCanvasInstaller canvas;
  GlGfxPlatform platform;
  return PlayToTheEnd(options, std::move(read.Data), platform);
}

CommandRunner DefineReplay(CLI::App& command) {
  auto options = std::make_shared<ReplayOptions>();
  command.add_option("file", options->File, "the replay file")->required();
  CLI::Option_group* output = command.add_option_group("output", "where the frames go");
  output->add_option("--frames-out", options->FramesOut,
                     "a folder to save every frame into as a BMP picture");
  output->add_option("--video", options->Video,
                     "a video file (.mp4: H.264 and AAC, .webm: VP9 and Opus) of the replay with "
                     "its sound");
  output->require_option(0, 1);
  return [options] { return RunReplay(*options); };
}

}  // namespace

const Command kReplayCommand = {
    "replay", "plays a replay file headless and tells whether it stays in sync", DefineReplay};

}  // namespace vnr5::tool
