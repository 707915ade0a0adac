// The world step of numbered Show battles (the argument), from the first step to the end, battle
// after battle; the "vertices" counter is the average number of body vertices a step transforms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game.h"
#include "engine/gfx_null_device.h"
#include "shell/cameras.h"
#include "world/game_state.h"
#include "world/world_list.h"

namespace vnr5::bench {
namespace {

int64_t VertexCount(const Body& body) {
  int64_t count = 0;
  for (const auto& element : body.Elements) count += element.VertexCount();
  return count;
}

// Every listed body and every rocket hanging under one: what the next step places.
int64_t WorldVertexCount() {
  int64_t count = 0;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const Body* body = World.At(s);
    if (!body) continue;
    count += VertexCount(*body);
    for (int32_t r = 0; r < body->AttachedCount && r < kMaxAttached; ++r) {
      if (body->Attached[r]) count += VertexCount(*body->Attached[r]);
    }
  }
  return count;
}

void BM_WorldStep(benchmark::State& state) {
  NullGfxPlatform nothingDrawn;
  BenchGame game(&nothingDrawn, static_cast<int32_t>(state.range(0)));
  int64_t vertices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vertices += WorldVertexCount();
    state.ResumeTiming();
    World.Step(Cameras.MainCamera);
    if (Game.GameResult != kResultOpen) {
      state.PauseTiming();
      game.Restart();
      state.ResumeTiming();
    }
  }
  state.counters["vertices"] =
      benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldStep)
    ->ArgName("battle")
    ->Arg(7)
    ->Arg(19)
    ->Arg(4242)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vnr5::bench
