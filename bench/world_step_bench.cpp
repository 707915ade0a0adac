// The world step of a numbered Show battle, from its first step to its end, battle after battle.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/gfx_null_device.h"
#include "shell/cameras.h"
#include "world/game_state.h"
#include "world/world_list.h"

namespace vnr5::bench {
namespace {

void BM_WorldStep(benchmark::State& state) {
  NullGfxPlatform nothingDrawn;
  BenchGame game(&nothingDrawn);
  for (auto _ : state) {
    World.Step(Cameras.MainCamera);
    if (Game.GameResult != kResultOpen) {
      state.PauseTiming();
      game.Restart();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vnr5::bench
