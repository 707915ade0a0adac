// Writes every data file of the game into a folder: the five models, their textures and the two
// shell pictures.
#pragma once

#include <string>

namespace vnr5::data {

// Deterministic: the same files, byte for byte, on every run. False with the reason in `error`
// when a file cannot be written.
bool GenerateGameData(const std::string& dataFolder, std::string& error);

}  // namespace vnr5::data
