// Preparing a battle for the benchmarks.
#include "bench/bench_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/prepare_game.h"
#include "shell/view_layout.h"
#include "world/game_state.h"

namespace vnr5::bench {

namespace {

constexpr int32_t kBattle = 7;
// Longer than the pacing ever waits: every call of the frame routine draws a frame.
constexpr uint32_t kClockStepMs = 1000;

}  // namespace

BenchGame::BenchGame(GfxPlatform* graphics) : clock_(kClockStepMs) {
  std::filesystem::current_path(VNR5_DATA_DIR);
  SetGameClock(&clock_);
  StartUpOptions options;
  options.Graphics = graphics;
  options.ClientWidth = kStartClientWidth;
  options.ClientHeight = kStartClientHeight;
  if (!StartUp(options)) {
    std::fprintf(stderr, "the devices did not come up\n");
    std::exit(1);
  }
  Game.GameNumber = kBattle;
  Game.RandomGame = false;
  PrepareGame();
  Restart();
}

BenchGame::~BenchGame() {
  ShutDown();
  SetGameClock(nullptr);
}

void BenchGame::Restart() {
  NewGame(true, kModeRunning);
}

void BenchGame::Frame() {
  bool done = true;
  AppIdle(done);
}

}  // namespace vnr5::bench
