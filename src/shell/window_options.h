// The game's own command-line options. A parameter starting with "-" is an option: "--help" and
// "--version" print and end the program, "--data DIR" names the game's folder, "--replay FILE"
// a replay to play at the start; any other option is refused. The other words are the capture
// switches (ReadCommandLine). Qt takes its own
// options (-platform, -reverse, ...) out before the refusal is decided.
#pragma once

#include <string>
#include <vector>

namespace vnr5 {

enum class WindowStart { Run, Help, Version, Refused };

struct WindowOptions {
  WindowStart Start = WindowStart::Run;
  // --data DIR (or --data=DIR); empty when not given.
  std::string DataFolder;
  // --replay FILE (or --replay=FILE); empty when not given.
  std::string ReplayFile;
  // The parameters that are neither options nor their values, in order.
  std::vector<std::string> Words;
  // Why the command line is refused: "unknown option --x".
  std::string Problem;
};

// The first --help or --version, wherever it stands (Qt's options may come before it); else the
// first option that is unknown or lacks its folder, refused; else the game runs.
WindowOptions ReadWindowOptions(const std::vector<std::string>& parameters);

// What --help prints.
std::string WindowUsageText();
// What --version prints: "vnr5 1.0.0".
std::string WindowVersionText();
// "vnr5: " and the problem, then the usage, for the error output.
std::string RefusalText(const std::string& problem);

}  // namespace vnr5
