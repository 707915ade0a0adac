// Preparing a battle for the benchmarks.
#include "bench/bench_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/game_flow.h"
#include "world/game_state.h"

namespace vnr5::bench {

namespace {

constexpr int32_t kBattle = 7;

HeadlessOptions BattleIn(GfxPlatform* graphics) {
  std::filesystem::current_path(VNR5_DATA_DIR);
  HeadlessOptions options;
  options.Game = kBattle;
  options.Graphics = graphics;
  return options;
}

}  // namespace

BenchGame::BenchGame(GfxPlatform* graphics) : game_(BattleIn(graphics)) {
  if (game_.Ready()) return;
  std::fprintf(stderr, "the devices did not come up\n");
  std::exit(1);
}

void BenchGame::Restart() {
  NewGame(true, kModeRunning);
}

}  // namespace vnr5::bench
