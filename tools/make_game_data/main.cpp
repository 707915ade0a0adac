// make_game_data: writes the game's models, textures and pictures into a data folder at build
// time, and pictures of the models into a preview folder when one is given.
#include <cstdio>
#include <string>

#include "game_data.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_game_data <data folder> [<preview folder>]\n");
    return 2;
  }
  std::string error;
  if (!vnr5::data::GenerateGameData(argv[1], argc == 3 ? argv[2] : "", error)) {
    std::fprintf(stderr, "make_game_data: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
