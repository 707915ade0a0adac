/*
 * Keeps the two folder settings in one global and builds from them, at each call, either a path to
 * open or a full path to show.
 */
#include "framework/game_folders.h"

#include <filesystem>
#include <system_error>

namespace vnr5 {

GameFoldersState GameFolders;

void ResetGameFolders() {
  GameFolders = GameFoldersState();
}

namespace {

std::string Inside(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  std::string path = folder;
  // "Config" and "Config/" both give "Config/A" for the name "A".
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string FullPath(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::absolute(folder.empty() ? "." : folder, error);
  // Normalising is purely textual, so the folder need not exist; on an error the setting is
  // returned as it stands.
  return error ? folder : path.lexically_normal().string();
}

}  // namespace

std::string ConfigFolder() {
  return FullPath(GameFolders.Config);
}

std::string SavesFolder() {
  return FullPath(GameFolders.Saves);
}

std::string ConfigFile(const std::string& name) {
  return Inside(GameFolders.Config, name);
}

std::string SavesFile(const std::string& name) {
  return Inside(GameFolders.Saves, name);
}

}  // namespace vnr5
