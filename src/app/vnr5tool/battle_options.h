// The battle a headless command plays, as both the render and the simulate command choose it:
// --game N, --show or --play, and the level.
#pragma once

#include <memory>
#include <string>

#include "shell/headless_game.h"

namespace CLI {
class App;
}

namespace vnr5::tool {

// Binds --game, the two exclusive mode flags and the level options to `battle`; `playMeaning` is
// the help text of
// --play in this command.
void AddBattleOptions(CLI::App& command, const std::shared_ptr<HeadlessOptions>& battle,
                      const std::string& playMeaning);

}  // namespace vnr5::tool
