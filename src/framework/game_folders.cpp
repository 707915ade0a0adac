#include "framework/game_folders.h"

namespace vnr5 {

GameFoldersState GameFolders;

void ResetGameFolders() {
  GameFolders = GameFoldersState();
}

namespace {

std::string Inside(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace

std::string ConfigFile(const std::string& name) {
  return Inside(GameFolders.Config, name);
}

std::string SavesFile(const std::string& name) {
  return Inside(GameFolders.Saves, name);
}

}  // namespace vnr5
