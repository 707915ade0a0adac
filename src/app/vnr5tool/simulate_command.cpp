// vnr5tool simulate: prepares a battle inside the data folder the way the game does and runs it
// through the frame routine with devices that draw nothing, one frame per world step, then
// prints how the battle stood and a digest of the world, so that two runs can be compared.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "app/vnr5tool/battle_options.h"
#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "engine/gfx_null_device.h"
#include "shell/headless_game.h"
#include "world/game_state.h"
#include "world/tialo.h"
#include "world/world_digest.h"
#include "world/world_list.h"

namespace vnr5::tool {

namespace {

constexpr int64_t kDefaultSteps = 30000;

struct SimulateOptions {
  HeadlessOptions Battle;
  int64_t Steps = kDefaultSteps;
};

int32_t ListedBodies() {
  int32_t n = 0;
  for (int32_t s = 1; s <= World.SlotCount; ++s) n += World.At(s) != nullptr;
  return n;
}

int RunSimulate(const SimulateOptions& options) {
  NullGfxPlatform platform;
  HeadlessOptions headless = options.Battle;
  headless.Graphics = &platform;
  HeadlessGame game(headless);
  if (!game.Ready()) return 1;
  int64_t steps = 0;
  while (steps < options.Steps && Game.GameResult == kResultOpen) {
    game.Idle();
    ++steps;
  }
  PrintJsonLine({{"game", options.Battle.Game},
                 {"mode", options.Battle.Show ? "show" : "play"},
                 {"easy", options.Battle.Easy},
                 {"steps", steps},
                 {"result", Game.GameResult},
                 {"friends", Game.FriendsAlive},
                 {"enemies", Game.EnemiesAlive},
                 {"bodies", ListedBodies()},
                 {"digest", WorldDigest()}});
  return 0;
}

CommandRunner DefineSimulate(CLI::App& command) {
  auto options = std::make_shared<SimulateOptions>();
  AddBattleOptions(command, std::shared_ptr<HeadlessOptions>(options, &options->Battle),
                   "the player's ship flies straight on");
  command.add_flag("--easy", options->Battle.Easy, "the enemies fly their Easy pilot");
  command.add_option("--steps", options->Steps, "most world steps to run")
      ->check(CLI::Range(int64_t{1}, INT64_MAX / 2));
  return [options] { return RunSimulate(*options); };
}

}  // namespace

const Command kSimulateCommand = {
    "simulate", "runs a battle headless and prints how it ended and a digest of the world",
    DefineSimulate};

}  // namespace vnr5::tool
