// Writes every data file of the game into a folder: the five models, their textures and the two
// shell pictures; optionally pictures of the models for people to judge them by.
#pragma once

#include <string>

namespace vnr5::data {

// Deterministic: the same files, byte for byte, on every run. An empty preview folder writes no
// previews. False with the reason in `error` when a file cannot be written.
bool GenerateGameData(const std::string& dataFolder, const std::string& previewFolder,
                      std::string& error);

}  // namespace vnr5::data
