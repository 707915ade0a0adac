// The video export: each frame of the frame routine at k x 1000 / rate milliseconds of the battle;
// the sounds a frame plays start at its own place in the track, mixed as the window's sound
// output plays them (18 slots, a sound heard until it ends or the menu stops it), at the game's
// volume.
#include "app/vnr5tool/video_export.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "app/vnr5tool/battle_report.h"
#include "app/vnr5tool/progress_meter.h"
#include "audio/mixing_sound_device.h"
#include "engine/gfx_null_device.h"
#include "platform/gl/gl_platform.h"
#include "platform/qt/qt_canvas.h"
#include "shell/replay_playback.h"
#include "shell/view_layout.h"
#include "video/video_writer.h"
#include "world/game_state.h"

namespace vnr5::tool {

namespace {

void Report(const VideoExport& video, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", video.Teller.c_str(), text.c_str());
}

// The battle of the video from its first frame: the replay played when there is one.
void StartBattle(const VideoExport& video) {
  if (video.Tape) PlayReplay(*video.Tape);
}

// The frames of a battle run to its end: to its result, through the end countdown to the end
// text, then the end text held.
class EndToEnd {
 public:
  explicit EndToEnd(int32_t frameRate) : hold_(int64_t{kEndTextSeconds} * frameRate) {}
  // Whether another frame belongs to the video after `frames` of them.
  bool Wants(int64_t frames) {
    if (frames >= kDefaultBattleSteps + hold_) return false;
    if (Game.GameMode == kModeRunning)
      return Game.GameResult != kResultOpen || frames < kDefaultBattleSteps;
    if (!endedAt_) endedAt_ = frames;
    return frames < *endedAt_ + hold_;
  }

 private:
  int64_t hold_;
  std::optional<int64_t> endedAt_;
};

// The frames of the video: the count asked for, or the battle run to its end without drawing.
int64_t VideoFrames(const HeadlessOptions& battle, const VideoExport& video) {
  if (video.Frames > 0) return video.Frames;
  NullGfxPlatform platform;
  HeadlessOptions counted = battle;
  counted.Graphics = &platform;
  HeadlessGame game(counted);
  if (!game.Ready()) return -1;
  StartBattle(video);
  EndToEnd end(video.FrameRate);
  int64_t frames = 0;
  while (end.Wants(frames) && ReplayPlayback.Stage != ReplayStage::OutOfSync) {
    game.Idle();
    ++frames;
  }
  if (ReplayPlayback.Stage == ReplayStage::OutOfSync) {
    Report(video, ReplayPlayback.OutOfSyncText);
    return -1;
  }
  return frames;
}

// The track's first frame of video frame k.
int64_t SoundFrameOf(int64_t k, int32_t frameRate) {
  return k * kSoundFrameRate / frameRate;
}

}  // namespace

int ExportVideo(const HeadlessOptions& battle, const VideoExport& video) {
  std::string error;
  // A name no video can have is refused before the battle runs.
  if (!VideoWriter::CanWrite(video.Path, error)) {
    Report(video, error);
    return 1;
  }
  HeadlessOptions headless = battle;
  headless.FrameRate = video.FrameRate;
  const int64_t total = VideoFrames(headless, video);
  if (total < 0) return 1;

  QtCanvasInstaller canvas;
  GlGfxPlatform platform;
  MixingSoundDevice sound;
  headless.Graphics = &platform;
  headless.Sound = &sound;
  HeadlessGame game(headless);
  if (!game.Ready()) return 1;
  StartBattle(video);
  // The window's picture, at the client size the layout made of the size asked for.
  const Bitmap& window = Layout.BackSurface;
  if (window.BytesPerPixel != 4) {
    Report(video, "the window's picture is not of 4-byte pixels");
    return 1;
  }
  VideoSettings settings;
  settings.Width = window.Width;
  settings.Height = window.Height;
  settings.FrameRate = video.FrameRate;
  std::unique_ptr<VideoWriter> writer = VideoWriter::Create(video.Path, settings, error);
  if (!writer) {
    Report(video, error);
    return 1;
  }
  ProgressMeter progress(stderr, total, isatty(STDERR_FILENO) != 0, video.Teller.c_str());
  std::optional<JsonLine> result;
  std::vector<int16_t> samples;
  for (int64_t k = 0; k < total; ++k) {
    sound.MoveTo(SoundFrameOf(k, video.FrameRate));
    game.Idle();
    if (!result && Game.GameResult != kResultOpen) result = BattleReport(battle, k + 1);
    sound.MoveTo(SoundFrameOf(k + 1, video.FrameRate));
    const std::vector<StereoFrame> part = sound.Take();
    samples.clear();
    for (const StereoFrame& f : part) samples.insert(samples.end(), {f.Left, f.Right});
    if (!writer->AddFrame(window.Bits, samples)) break;
    progress.Update(k + 1);
  }
  progress.Finish();
  const ReplayPlaybackState& playback = ReplayPlayback;
  if (video.Tape && playback.Stage == ReplayStage::OutOfSync) {
    Report(video, playback.OutOfSyncText);
    return 1;
  }
  if (!writer->Finish(error)) {
    Report(video, error);
    return 1;
  }
  if (!result) result = BattleReport(battle, total);
  JsonLine line = {{"file", JsonText(video.Path)},
                   {"width", settings.Width & ~1},
                   {"height", settings.Height & ~1},
                   {"fps", video.FrameRate},
                   {"frames", total},
                   {"codecs", writer->Codecs()},
                   {"route", platform.Route}};
  line.update(*result);
  if (video.Tape) line["sync"] = "ok";
  PrintJsonLine(line);
  return 0;
}

}  // namespace vnr5::tool
