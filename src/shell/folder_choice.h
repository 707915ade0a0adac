// How a program of the game finds its folders at start-up: the folder given with --data, else a
// current folder that holds the game's data (both keep everything in that one folder), else the
// installed data beside the program ("../share/vnr5" from its folder) with the player's files in
// his own folders under $XDG_CONFIG_HOME and $XDG_DATA_HOME (~/.config/vnr5 and
// ~/.local/share/vnr5 by default), else the current folder, which then says what it lacks.
#pragma once

#include <string>

#include "framework/game_folders.h"

namespace vnr5 {

struct FolderPlaces {
  // --data DIR; empty when not given.
  std::string DataOption;
  std::string CurrentFolder;
  // The folder of the program file.
  std::string ProgramFolder;
  // The environment's, empty when unset.
  std::string Home;
  std::string XdgConfigHome;
  std::string XdgDataHome;
};

struct FolderChoice {
  // The folder to run in; empty to stay in the current one.
  std::string DataFolder;
  GameFoldersState Folders;
  // Why the player's folders cannot be named (no HOME); empty when they can.
  std::string Problem;
};

// Whether the folder holds the game's data (its player ship's model).
bool HoldsGameData(const std::string& folder);

FolderChoice ChooseFolders(const FolderPlaces& places);

// This program's places: the current folder, its own file's folder, the environment.
FolderPlaces PlacesOfThisProgram(const std::string& dataOption);

// Makes the player's folders, enters the data folder and sets GameFolders. Empty on success,
// else the message: the folder and the system's reason.
std::string UseFolders(const FolderChoice& choice);

}  // namespace vnr5
