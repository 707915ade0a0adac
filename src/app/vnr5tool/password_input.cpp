// A password line of standard input, bounded and unechoed.
#include "app/vnr5tool/password_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "framework/western_text.h"

namespace vnr5::tool {

namespace {

// The line's bytes up to its line feed; nothing once it holds more than the longest password
// and a carriage return.
std::optional<std::string> ReadBoundedLine() {
  std::string line;
  char c = 0;
  while (std::cin.get(c) && c != '\n') {
    line += c;
    if (line.size() > kPasswordLineMax + 1) return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kPasswordLineMax) return std::nullopt;
  return line;
}

}  // namespace

std::optional<std::string> ReadPassword() {
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    std::fprintf(stderr, "Password: ");
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const std::optional<std::string> line = ReadBoundedLine();
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fprintf(stderr, "\n");
  }
  if (!line) return std::nullopt;
  return PasswordBytes(*line);
}

}  // namespace vnr5::tool
