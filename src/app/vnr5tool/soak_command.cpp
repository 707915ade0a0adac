// vnr5tool soak: numbered battles one after another in one run of the game, as a player at the
// window starts battle after battle: Show, Play, Show at the Easy level and Play at the Easy
// level in turn (or every battle at the level --level names), battle K with the number K, each
// played to its end (or a step cap) and through the end countdown to the waiting menu. Every battle
// is reported as simulate reports it, so that a battle played after others can be compared with the
// same battle played alone; a last line counts the battles, those that ended and the steps run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/vnr5tool/battle_report.h"
#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/level_option.h"
#include "engine/gfx_null_device.h"
#include "shell/headless_game.h"
#include "world/game_state.h"

namespace vnr5::tool {

namespace {

constexpr int32_t kMostBattles = 1000000;

struct SoakOptions {
  int32_t Battles = 4;
  int64_t Steps = kDefaultBattleSteps;
  GameLevel Level = GameLevel::Normal;
  // --level was given: every battle at Level instead of Normal and Easy in turn.
  bool OneLevel = false;
};

// Battle k (0-based) of the run.
HeadlessOptions SoakBattle(int32_t k, const SoakOptions& options) {
  HeadlessOptions battle;
  battle.Game = k + 1;
  battle.Show = k % 2 == 0;
  battle.Level = k / 2 % 2 == 1 ? GameLevel::Easy : GameLevel::Normal;
  if (options.OneLevel) battle.Level = options.Level;
  return battle;
}

// Frames until the end countdown has shown the result and the menu waits, as the window runs
// them before the player starts the next battle; false when the countdown never ends.
bool RunEnd(HeadlessGame& game) {
  if (Game.GameResult == kResultOpen) return true;
  for (int64_t f = 0; f < kDefaultBattleSteps && Game.GameMode == kModeRunning; ++f) game.Idle();
  game.Idle();
  return Game.GameMode == kModeEnded;
}

int RunSoak(const SoakOptions& options) {
  NullGfxPlatform platform;
  HeadlessOptions first = SoakBattle(0, options);
  first.Graphics = &platform;
  HeadlessGame game(first);
  if (!game.Ready()) return 1;
  int32_t ended = 0;
  int64_t allSteps = 0;
  for (int32_t k = 0; k < options.Battles; ++k) {
    const HeadlessOptions battle = SoakBattle(k, options);
    if (k > 0) game.NextBattle(battle);
    const int64_t steps = PlayBattle(game, options.Steps);
    PrintJsonLine(BattleReport(battle, steps));
    ended += Game.GameResult != kResultOpen;
    allSteps += steps;
    if (!RunEnd(game)) {
      std::fprintf(stderr, "vnr5tool soak: battle %d has a result but its end never came\n",
                   static_cast<int>(battle.Game));
      return 1;
    }
  }
  PrintJsonLine({{"battles", options.Battles}, {"ended", ended}, {"steps", allSteps}});
  return 0;
}

CommandRunner DefineSoak(CLI::App& command) {
  auto options = std::make_shared<SoakOptions>();
  command.add_option("--battles", options->Battles, "battles to play (default 4)")
      ->check(CLI::Range(1, kMostBattles));
  command.add_option("--steps", options->Steps, "most world steps of each battle")
      ->check(CLI::Range(int64_t{1}, INT64_MAX / 2));
  CLI::Option* level = AddLevelOptions(command, options->Level, "Normal and Easy in turn");
  CLI::Option* easy = command.get_option("--easy");
  return [options, level, easy] {
    options->OneLevel = level->count() > 0 || easy->count() > 0;
    return RunSoak(*options);
  };
}

}  // namespace

const Command kSoakCommand = {
    "soak", "plays numbered Show and Play battles one after another in one run", DefineSoak};

}  // namespace vnr5::tool
