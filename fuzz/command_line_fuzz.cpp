// The game's command line: the input is its parameters, each ended by a zero byte.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parameters(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      parameters.emplace_back();
    } else {
      parameters.back().push_back(static_cast<char>(data[i]));
    }
  }
  vnr5::GameSettings settings;
  vnr5::ReadCommandLine(parameters, settings);
  return 0;
}
