// The level a headless command plays at: --level normal|easy|cadet, and --easy as the older
// spelling of --level easy.
#pragma once

#include <string>

#include "world/game_state.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace vnr5::tool {

// Binds --level and --easy to `level`; returns the --level option, so a command can ask whether
// it was given.
CLI::Option* AddLevelOptions(CLI::App& command, GameLevel& level, const std::string& defaultNote);
// "normal", "easy" or "cadet", as --level spells it.
const char* LevelName(GameLevel level);

}  // namespace vnr5::tool
