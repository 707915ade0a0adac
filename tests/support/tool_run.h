// Runs the built vnr5tool inside a folder and collects its exit status and both output streams.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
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
