// Runs the built vnr5tool inside a folder and collects its exit status and both output streams.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5::testing {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// `arguments` is put on a shell command line as it is.
inline ToolRun RunTool(const TempFolder& folder, const std::string& arguments) {
  const std::string command =
      "cd '" + folder.File("") + "' && '" VNR5TOOL_PATH "' " + arguments + " >tool.out 2>tool.err";
  ToolRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(folder.File("tool.out"));
  run.err = ReadAll(folder.File("tool.err"));
  return run;
}

#ifdef VNR5_DATA_DIR
// Copies the game's data files into `folder`, for commands that run the game's own battles.
inline void CopyGameData(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(VNR5_DATA_DIR)) {
    if (entry.is_regular_file()) {
      std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename().string()));
    }
  }
}
#endif

// The value of "name" in a line of the tool: the text up to the next comma or closing brace,
// without quotes; empty when the line has no such field.
inline std::string Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  std::string value = line.substr(from, line.find_first_of(",}", from) - from);
  if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// Each of the option strings must make the command give up as the command line parser does:
// exit status 2, nothing on standard output and an error naming the command.
inline void ExpectEachRefused(const TempFolder& folder, const std::string& command,
                              std::initializer_list<const char*> options) {
  for (const char* option : options) {
    SCOPED_TRACE(command + " " + option);
    const ToolRun run = RunTool(folder, command + " " + option);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("vnr5tool " + command + ":"), std::string::npos);
  }
}

}  // namespace vnr5::testing
