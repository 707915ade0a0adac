// make_game_data: writes the game's models, textures and pictures into a data folder at build
// time.
#include <cstdio>
#include <string>

#include "game_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_game_data <data folder>\n");
    return 2;
  }
  std::string error;
  if (!vnr5::data::GenerateGameData(argv[1], error)) {
    std::fprintf(stderr, "make_game_data: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
