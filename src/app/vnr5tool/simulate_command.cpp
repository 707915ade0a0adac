// vnr5tool simulate: prepares a battle inside the data folder the way the game does and runs it
// through the frame routine with devices that draw nothing, one frame per world step, then
// prints how the battle stood and a digest of the world, so that two runs can be compared.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "app/vnr5tool/battle_options.h"
#include "app/vnr5tool/battle_report.h"
#include "app/vnr5tool/commands.h"
#include "engine/gfx_null_device.h"
#include "shell/headless_game.h"

namespace vnr5::tool {

namespace {

struct SimulateOptions {
  HeadlessOptions Battle;
  int64_t Steps = kDefaultBattleSteps;
};

int RunSimulate(const SimulateOptions& options) {
  NullGfxPlatform platform;
  HeadlessOptions headless = options.Battle;
  headless.Graphics = &platform;
  HeadlessGame game(headless);
  if (!game.Ready()) return 1;
  PrintJsonLine(BattleReport(options.Battle, PlayBattle(game, options.Steps)));
  return 0;
}

CommandRunner DefineSimulate(CLI::App& command) {
  auto options = std::make_shared<SimulateOptions>();
  AddBattleOptions(command, std::shared_ptr<HeadlessOptions>(options, &options->Battle),
                   "the player's ship flies straight on");
  command.add_option("--steps", options->Steps, "most world steps to run")
      ->check(CLI::Range(int64_t{1}, INT64_MAX / 2));
  return [options] { return RunSimulate(*options); };
}

}  // namespace

const Command kSimulateCommand = {
    "simulate", "runs a battle headless and prints how it ended and a digest of the world",
    DefineSimulate};

}  // namespace vnr5::tool
