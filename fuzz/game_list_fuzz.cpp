// The game list "GameList.dat": read, sorted and numbered as the Game List dialog shows it, then
// written and read back, which must give the same lines.
#include <cstdlib>

#include "fuzz_support.h"
#include "records/game_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  const std::string file = fuzz::WriteInput(kGameListFileName, data, size);
  std::vector<std::string> lines = ReadGameListFile(file);
  SortGameLines(lines);
  for (const std::string& line : lines) {
    GameNumberOf(line);
    if (!HasGameLine(lines, line)) std::abort();
  }
  if (!WriteGameListFile(file, lines) || ReadGameListFile(file) != lines) std::abort();
  return 0;
}
