// Where the game's files are. Run from a folder that holds the game's data, that one folder holds
// everything, as it always has: the names below stay bare and are opened in the current folder.
// Installed, the program runs in its read-only data folder and the player's own files go to
// folders of his: the settings and key bindings to Config, the championship table, the game list
// and the captures to Saves.
#pragma once

#include <string>

namespace vnr5 {

struct GameFoldersState {
  // Empty: the current folder.
  std::string Config;
  std::string Saves;
};
extern GameFoldersState GameFolders;
void ResetGameFolders();

// The folders as full paths, the current one when empty, for the player to be told.
std::string ConfigFolder();
std::string SavesFolder();

// The name inside the folder: "Config/name", or the bare name when the folder is the current one.
std::string ConfigFile(const std::string& name);
std::string SavesFile(const std::string& name);

}  // namespace vnr5
