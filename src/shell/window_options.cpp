#include "shell/window_options.h"

#include "version.h"

namespace vnr5 {

WindowOptions ReadWindowOptions(const std::vector<std::string>& parameters) {
  WindowOptions options;
  for (const auto& parameter : parameters) {
    if (parameter == "--help") return {WindowStart::Help, {}};
    if (parameter == "--version") return {WindowStart::Version, {}};
    if (options.Start == WindowStart::Run && !parameter.empty() && parameter.front() == '-') {
      options = {WindowStart::UnknownOption, parameter};
    }
  }
  return options;
}

std::string WindowUsageText() {
  return "Usage: vnr5 [OPTION] [A] [V]\n"
         "Starts the game in the current folder, which holds its data.\n"
         "\n"
         "  --help      print this text and end\n"
         "  --version   print the game's version and end\n"
         "  A           (a word holding the letter A) write the sound track of a won battle to\n"
         "              m/snd.wav\n"
         "  V           (a word holding the letter V) save every battle frame as\n"
         "              m/G00001.BMP, m/G00002.BMP, ...\n"
         "\n"
         "Qt's own options (-platform xcb, -reverse, ...) are passed to Qt.\n";
}

std::string WindowVersionText() {
  return std::string("vnr5 ") + kGameVersion + "\n";
}

std::string UnknownOptionText(const std::string& option) {
  return "vnr5: unknown option " + option + "\n" + WindowUsageText();
}

}  // namespace vnr5
