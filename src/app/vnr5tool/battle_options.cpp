/*
 * Binds the battle options of a command straight to the shared HeadlessOptions, which the flag
 * callbacks keep alive by holding the pointer until parsing fills it in.
 */
#include "app/vnr5tool/battle_options.h"

#include <CLI/CLI.hpp>

#include "app/vnr5tool/level_option.h"

namespace vnr5::tool {

void AddBattleOptions(CLI::App& command, const std::shared_ptr<HeadlessOptions>& battle,
                      const std::string& playMeaning) {
  command.add_option("--game", battle->Game, "battle number (default: seeded from the clock)")
      ->check(CLI::Range(int32_t{1}, INT32_MAX));
  auto* show = command.add_flag_callback(
      "--show", [battle] { battle->Show = true; }, "the computer flies every ship (default)");
  auto* play = command.add_flag_callback(
      "--play", [battle] { battle->Show = false; }, playMeaning);
  // Giving both flags is a usage error, so neither can silently override the other.
  show->excludes(play);
  AddLevelOptions(command, battle->Level, "normal");
}

}  // namespace vnr5::tool
