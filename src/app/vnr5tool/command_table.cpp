// The table of vnr5tool's commands.
#include "app/vnr5tool/commands.h"

namespace vnr5::tool {

const std::vector<Command>& AllCommands() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<Command> commands = {
      kFlameCommand,  kModelInfoCommand, kPlayersCommand, kPreviewCommand, kRenderCommand,
      kReplayCommand, kSimulateCommand,  kSoakCommand,    kToneCommand,
  };
  return commands;
}

}  // namespace vnr5::tool
