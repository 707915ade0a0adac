// The commands of vnr5tool. Each takes the arguments after its name, prints one JSON object per
// result line on standard output and errors on standard error, and returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace vnr5::tool {

using Arguments = std::vector<std::string>;

struct Command {
  const char* Name;
  const char* Usage;
  int (*Run)(const Arguments& arguments);
};

// The commands, one file each.
extern const Command kFlameCommand;
extern const Command kModelInfoCommand;
extern const Command kSimulateCommand;

// Every command, in the order the help lists them.
const std::vector<Command>& AllCommands();

}  // namespace vnr5::tool
