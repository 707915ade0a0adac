// The game's own command-line options. A parameter starting with "-" is an option: "--help" and
// "--version" print and end the program; any other option is refused. The other words are the
// capture switches (ReadCommandLine). Qt takes its own options (-platform, -reverse, ...) out
// before the refusal is decided.
#pragma once

#include <string>
#include <vector>

namespace vnr5 {

enum class WindowStart { Run, Help, Version, UnknownOption };

struct WindowOptions {
  WindowStart Start = WindowStart::Run;
  // The option refused, for UnknownOption.
  std::string Option;
};

// The first --help or --version, wherever it stands (Qt's options may come before it); else the
// first other option, unknown; else the game runs.
WindowOptions ReadWindowOptions(const std::vector<std::string>& parameters);

// What --help prints.
std::string WindowUsageText();
// What --version prints: "vnr5 1.0.0".
std::string WindowVersionText();
// "vnr5: unknown option --x" and the usage, for the error output.
std::string UnknownOptionText(const std::string& option);

}  // namespace vnr5
