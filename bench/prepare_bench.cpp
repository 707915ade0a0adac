// Preparing numbered battle 7 as the window does at every activation: the first time in a freshly
// started program, and again after an earlier preparation of the same battle; and the fire
// animation such a preparation builds, on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "effects/flame_frames.h"
#include "engine/gfx_null_device.h"
#include "engine/random.h"
#include "shell/prepare_game.h"
#include "shell/program_state.h"
#include "shell/shell_config.h"
#include "world/game_state.h"

namespace vnr5::bench {
namespace {

constexpr int32_t kBattle = 7;

// A fresh program at the start size with devices that draw nothing, battle 7 chosen.
void StartProgram(NullGfxPlatform& graphics) {
  ResetProgramState();
  std::filesystem::current_path(VNR5_DATA_DIR);
  StartUpOptions options;
  options.Graphics = &graphics;
  options.ClientWidth = kStartClientWidth;
  options.ClientHeight = kStartClientHeight;
  if (!StartUp(options)) {
    std::fprintf(stderr, "the devices did not come up\n");
    std::exit(1);
  }
  Game.GameNumber = kBattle;
  Game.RandomGame = false;
}

void EndProgram() {
  ShutDown();
  ResetProgramState();
}

void BM_PrepareFirstBattle(benchmark::State& state) {
  NullGfxPlatform nothingDrawn;
  for (auto _ : state) {
    state.PauseTiming();
    StartProgram(nothingDrawn);
    state.ResumeTiming();
    PrepareGame();
    state.PauseTiming();
    EndProgram();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrepareFirstBattle)->Unit(benchmark::kMillisecond);

void BM_PrepareLaterBattle(benchmark::State& state) {
  NullGfxPlatform nothingDrawn;
  StartProgram(nothingDrawn);
  PrepareGame();
  for (auto _ : state) PrepareGame();
  EndProgram();
}
BENCHMARK(BM_PrepareLaterBattle)->Unit(benchmark::kMillisecond);

// The fire animation alone, from a new seed every time as in games seeded from the clock.
void BM_FlameFramesNewSeed(benchmark::State& state) {
  uint32_t seed = kBattle;
  for (auto _ : state) {
    Random.Seed = ++seed;
    BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
  }
  FreeFlameFrames();
}
BENCHMARK(BM_FlameFramesNewSeed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vnr5::bench
