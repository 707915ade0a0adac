// Preparing a battle for the benchmarks.
#include "bench/bench_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/game_flow.h"
#include "world/game_state.h"

namespace vnr5::bench {

namespace {

// Runs while game_ is being initialised, so the process is already in the data folder when
// HeadlessGame's constructor starts. The change lasts for the whole program: relative paths taken
// before it no longer lead to the same place.
HeadlessOptions BattleIn(GfxPlatform* graphics, int32_t battle) {
  std::filesystem::current_path(VNR5_DATA_DIR);
  HeadlessOptions options;
  options.Game = battle;
  options.Graphics = graphics;
  return options;
}

}  // namespace

BenchGame::BenchGame(GfxPlatform* graphics, int32_t battle) : game_(BattleIn(graphics, battle)) {
  if (game_.Ready()) return;
  std::fprintf(stderr, "the devices did not come up\n");
  std::exit(1);
}

void BenchGame::Restart() {
  NewGame(true, kModeRunning);
}

}  // namespace vnr5::bench
