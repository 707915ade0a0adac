// vnr5tool: runs one command of the game's core without a window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/vnr5tool/commands.h"
#include "shell/folder_choice.h"
#include "version.h"

int main(int argc, char** argv) {
  CLI::App tool{"Runs one command of the game's core without a window.", "vnr5tool"};
  // Exactly one command is required, so the search for a runner at the end finds a single match.
  tool.require_subcommand(1);
  tool.set_version_flag("--version", std::string("vnr5tool ") + vnr5::kGameVersion);
  std::string dataFolder;
  tool.add_option("--data", dataFolder,
                  "the game's folder: its data and every file it writes (default: the current "
                  "folder when it holds the game's data, else the installed data and your own "
                  "folders)");
  std::vector<std::pair<CLI::App*, vnr5::tool::CommandRunner>> runners;
  for (const auto& command : vnr5::tool::AllCommands()) {
    CLI::App* sub = tool.add_subcommand(command.Name, command.Description);
    // Define adds the command's options now, before parsing; the runner it returns is called only
    // for the command that was chosen.
    runners.emplace_back(sub, command.Define(*sub));
  }
  try {
    tool.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as exceptions with exit code 0; exit() prints their text
    // and returns that 0.
    if (error.get_exit_code() == 0) return tool.exit(error);
    // Usage errors name the command they belong to and exit 2.
    std::string prefix = "vnr5tool";
    for (const auto& [sub, run] : runners) {
      if (sub->parsed()) prefix += " " + sub->get_name();
    }
    std::fprintf(stderr, "%s: %s\nRun with --help for more information.\n", prefix.c_str(),
                 error.what());
    return 2;
  }
  // Comes after parsing, which fills in dataFolder, and before the command runs, so that its files
  // are looked up in the chosen folders.
  if (const std::string problem =
          vnr5::UseFolders(vnr5::ChooseFolders(vnr5::PlacesOfThisProgram(dataFolder)));
      !problem.empty()) {
    std::fprintf(stderr, "vnr5tool: %s\n", problem.c_str());
    return 1;
  }
  for (const auto& [sub, run] : runners) {
    if (sub->parsed()) return run();
  }
  // Reached only if no command was parsed, which the requirement of one already turns into a usage
  // error.
  return 2;
}
