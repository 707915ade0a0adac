/*
 * Translates between GameLevel and its spelling on the command line; the names in LevelName and in
 * the option's map must stay in step.
 */
#include "app/vnr5tool/level_option.h"

#include <CLI/CLI.hpp>
#include <map>

namespace vnr5::tool {

const char* LevelName(GameLevel level) {
  switch (level) {
    case GameLevel::Easy:
      return "easy";
    case GameLevel::Cadet:
      return "cadet";
    case GameLevel::Normal:
      break;
  }
  return "normal";
}

CLI::Option* AddLevelOptions(CLI::App& command, GameLevel& level, const std::string& defaultNote) {
  const std::map<std::string, GameLevel> names{
      {"normal", GameLevel::Normal}, {"easy", GameLevel::Easy}, {"cadet", GameLevel::Cadet}};
  // Case is ignored, so EASY gives GameLevel::Easy, while an unknown word fails the parse.
  CLI::Option* named =
      command.add_option("--level", level, "normal, easy or cadet (default: " + defaultNote + ")")
          ->transform(CLI::CheckedTransformer(names, CLI::ignore_case));
  // Holds `level` by reference, so the caller's variable must still exist when the line is parsed.
  CLI::Option* easy = command.add_flag_callback(
      "--easy", [&level] { level = GameLevel::Easy; }, "the same as --level easy");
  named->excludes(easy);
  return named;
}

}  // namespace vnr5::tool
