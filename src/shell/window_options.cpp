/*
 * Turns the program's parameters into one WindowOptions value and makes the texts for help,
 * version and refusal. ReadWindowOptions walks the parameters from left to right and matches them
 * against a small table that ties an option's name to the field it fills. Start holds the outcome,
 * and a refusal also leaves its reason in Problem. RefusalText puts such a reason before the same
 * usage text that describes the options.
 */
#include "shell/window_options.h"

#include "version.h"

namespace vnr5 {

namespace {

// The options that take a value, as "--name VALUE" or "--name=VALUE", and what it is.
struct ValueOption {
  std::string_view Name;
  std::string_view Value;
  std::string WindowOptions::*Field;
};
constexpr ValueOption kValueOptions[] = {
    {"--data", "the game's folder", &WindowOptions::DataFolder},
    {"--replay", "a replay file", &WindowOptions::ReplayFile},
};

}  // namespace

WindowOptions ReadWindowOptions(const std::vector<std::string>& parameters) {
  WindowOptions options;
  // Only the first problem is kept. Reading goes on after a refusal, because a later --help or
  // --version still replaces the whole result.
  const auto refuse = [&](const std::string& problem) {
    if (options.Start == WindowStart::Refused) return;
    options.Start = WindowStart::Refused;
    options.Problem = problem;
  };
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    if (parameter == "--help") return {WindowStart::Help, {}, {}, {}, {}};
    if (parameter == "--version") return {WindowStart::Version, {}, {}, {}, {}};
    if (parameter.empty() || parameter.front() != '-') {
      options.Words.push_back(parameter);
      continue;
    }
    bool known = false;
    for (const ValueOption& option : kValueOptions) {
      std::string& field = options.*option.Field;
      if (parameter == option.Name) {
        known = true;
        if (i + 1 == parameters.size() || parameters[i + 1].empty()) {
          refuse(std::string(option.Name) + " needs " + std::string(option.Value));
        } else {
          // The value is stepped over, so it is not read again as an option or a word. `parameter`
          // still refers to the option's name while the table loop goes on.
          field = parameters[++i];
        }
      } else if (parameter.size() > option.Name.size() + 1 && parameter.starts_with(option.Name) &&
                 parameter[option.Name.size()] == '=') {
        // In "--data=games" the name takes 6 characters, so the value starts at index 7.
        // "--database" has no = at index 6 and "--data=" has nothing after it, so both are refused
        // as unknown.
        known = true;
        field = parameter.substr(option.Name.size() + 1);
      }
    }
    if (!known) refuse("unknown option " + parameter);
  }
  return options;
}

std::string WindowUsageText() {
  return "Usage: vnr5 [OPTION]... [A] [V]\n"
         "Starts the game.\n"
         "\n"
         "  --help          print this text and end\n"
         "  --version       print the game's version and end\n"
         "  --data DIR      keep everything in DIR: the game's data and every file it writes\n"
         "  --replay FILE   start by playing the replay FILE\n"
         "  A               (a word holding the letter A) write the sound track of a won battle\n"
         "                  to m/snd.wav\n"
         "  V               (a word holding the letter V) save every battle frame as\n"
         "                  m/G00001.BMP, m/G00002.BMP, ...\n"
         "\n"
         "Without --data, a current folder that holds the game's data holds everything, as\n"
         "does DIR. Else the installed data is read, and your files go to\n"
         "$XDG_CONFIG_HOME/vnr5 (settings and keys; ~/.config/vnr5) and $XDG_DATA_HOME/vnr5\n"
         "(players, game list and captures; ~/.local/share/vnr5).\n"
         "Qt's own options (-platform xcb, -reverse, ...) are passed to Qt.\n";
}

std::string WindowVersionText() {
  return std::string("vnr5 ") + kGameVersion + "\n";
}

std::string RefusalText(const std::string& problem) {
  return "vnr5: " + problem + "\n" + WindowUsageText();
}

}  // namespace vnr5
