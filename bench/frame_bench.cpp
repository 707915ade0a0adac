// Whole frames of a numbered Show battle at the start size with the OpenGL renderer, without and
// with the pilot aids, and the empty frame as their floor: both views cleared and presented with
// nothing drawn, and with nothing but the pilot aids drawn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "platform/gl/gl_platform.h"
#include "platform/qt/qt_canvas.h"
#include "shell/cameras.h"
#include "shell/frame_loop.h"
#include "shell/pilot_aids.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/view_layout.h"
#include "world/game_state.h"

namespace vnr5::bench {
namespace {

// Every run takes the same frames, the battle's first 600 (from ten enemies down to one, with the
// wrecks and fires between): a run as long as the timer liked would average over another part of
// the battle.
constexpr int kFramesPerRun = 600;

// The game's frame routine, with the pilot aids off (the original picture, as builds before them
// drew it) or on, and recorded as the window records every battle or not.
void RunFrames(benchmark::State& state, int32_t assist, bool recorded = false) {
  QtCanvasInstaller canvas;
  GlGfxPlatform platform;
  BenchGame game(&platform);
  Settings.Assist = assist;
  std::string folder;
  if (recorded) {
    char name[] = "/tmp/vnr5-replays-XXXXXX";
    if (mkdtemp(name)) folder = name;
    ReplayRecorder.Folder = folder;
    game.Restart();
  }
  for (auto _ : state) {
    game.Frame();
    if (Game.GameResult != kResultOpen) {
      state.PauseTiming();
      game.Restart();
      state.ResumeTiming();
    }
  }
  if (!recorded) return;
  FinishRecording();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}

void BM_Frame(benchmark::State& state) {
  RunFrames(state, 0);
}
BENCHMARK(BM_Frame)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

void BM_FrameWithAids(benchmark::State& state) {
  RunFrames(state, 1);
}
BENCHMARK(BM_FrameWithAids)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

void BM_FrameRecorded(benchmark::State& state) {
  RunFrames(state, 1, true);
}
BENCHMARK(BM_FrameRecorded)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

// What recording adds to a frame alone: the frame's time, a checkpoint with the world's digest
// every 24th frame, the records written out at it.
void BM_RecordingOfAFrame(benchmark::State& state) {
  NullGfxPlatform platform;
  BenchGame game(&platform);
  char name[] = "/tmp/vnr5-replays-XXXXXX";
  const std::string folder = mkdtemp(name) ? name : "";
  ReplayRecorder.Folder = folder;
  game.Restart();
  game.Frame();
  for (auto _ : state) {
    RecordFrameStart(FrameLoop.ElapsedMs);
    ++FrameLoop.FrameNumber;
    RecordFrameEnd();
  }
  FinishRecording();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_RecordingOfAFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  GlGfxPlatform platform;
  BenchGame game(&platform);
  const ViewLayoutState& l = Layout;
  for (auto _ : state) {
    RenderView(l.MainRect, Cameras.MainCamera.View, l.MainOffsetX, l.MainOffsetY,
               Graphics.MainProjection, [] {});
    RenderView(l.SecondRect, Cameras.SecondCamera.View, l.SecondOffsetX, l.SecondOffsetY,
               Graphics.SecondProjection, [] {});
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// The empty frame with the pilot aids of both views drawn over it: their cost on top of the floor.
void BM_EmptyFrameWithAids(benchmark::State& state) {
  GlGfxPlatform platform;
  BenchGame game(&platform);
  const ViewLayoutState& l = Layout;
  const Camera& main = Cameras.MainCamera;
  const Camera& second = Cameras.SecondCamera;
  for (auto _ : state) {
    RenderView(l.MainRect, main.View, l.MainOffsetX, l.MainOffsetY, Graphics.MainProjection,
               [&] { DrawPilotAids(AidView::Main, main.View, Graphics.MainProjection); });
    RenderView(l.SecondRect, second.View, l.SecondOffsetX, l.SecondOffsetY,
               Graphics.SecondProjection,
               [&] { DrawPilotAids(AidView::Second, second.View, Graphics.SecondProjection); });
  }
}
BENCHMARK(BM_EmptyFrameWithAids)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vnr5::bench
