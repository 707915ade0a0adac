// vnr5tool: runs one command of the game's core without a window.
#include <cstdio>
#include <string>

#include "app/vnr5tool/commands.h"

namespace {

void PrintUsage() {
  std::fprintf(stderr, "usage: vnr5tool COMMAND [ARGUMENTS]\ncommands:\n");
  for (const auto& command : vnr5::tool::AllCommands()) {
    std::fprintf(stderr, "  %s %s\n", command.Name, command.Usage);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage();
    return 2;
  }
  const std::string name = argv[1];
  for (const auto& command : vnr5::tool::AllCommands()) {
    if (name == command.Name) return command.Run(vnr5::tool::Arguments(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "vnr5tool: unknown command \"%s\"\n", name.c_str());
  PrintUsage();
  return 2;
}
