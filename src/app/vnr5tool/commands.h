// The commands of vnr5tool, one file each. A command binds its options to its CLI11 subcommand
// and hands back what runs it once the command line is parsed; it prints one JSON object per
// result line on standard output, errors on standard error, and returns the exit status.
#pragma once

#include <functional>
#include <vector>

namespace CLI {
class App;
}

namespace vnr5::tool {

// Runs a command whose options are parsed; returns the exit status.
using CommandRunner = std::function<int()>;

struct Command {
  const char* Name;
  const char* Description;
  CommandRunner (*Define)(CLI::App& command);
};

// The commands, one file each.
extern const Command kFlameCommand;
extern const Command kModelInfoCommand;
extern const Command kPreviewCommand;
extern const Command kReplayCommand;
extern const Command kRenderCommand;
extern const Command kPlayersCommand;
extern const Command kSimulateCommand;
extern const Command kSoakCommand;
extern const Command kToneCommand;

// Every command, in the order the help lists them.
const std::vector<Command>& AllCommands();

}  // namespace vnr5::tool
