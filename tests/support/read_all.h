// A whole file's bytes as a string, empty when it cannot be read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vnr5::testing {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vnr5::testing
