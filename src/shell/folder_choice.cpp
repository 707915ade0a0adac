/*
 * Decides at start-up where the game reads its data and keeps the player's files, then puts that
 * decision into effect. PlacesOfThisProgram gathers the candidates from the system, ChooseFolders
 * picks among them without changing anything on disk, and UseFolders alone creates folders,
 * changes the current folder and sets GameFolders. They run in that order, and a Problem found
 * while choosing is passed on as the failure message of the last step.
 */
#include "shell/folder_choice.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/game_flow.h"

namespace vnr5 {

namespace fs = std::filesystem;

namespace {

constexpr char kGameFolderName[] = "vnr5";

// The XDG folder from its variable when that holds an absolute path, else the default under HOME;
// empty when neither can be had.
std::string UserFolder(const std::string& variable, const std::string& home,
                       const char* underHome) {
  // A relative value counts as unset: "conf" is passed over for the default under HOME, while
  // "/data/conf" gives "/data/conf/vnr5".
  if (!variable.empty() && fs::path(variable).is_absolute()) {
    return (fs::path(variable) / kGameFolderName).string();
  }
  if (home.empty()) return std::string();
  return (fs::path(home) / underHome / kGameFolderName).string();
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A null pointer cannot become a string, so an unset variable reads the same as an empty one.
  return value ? value : "";
}

}  // namespace

bool HoldsGameData(const std::string& folder) {
  std::error_code error;
  // With the error argument a missing or unreadable folder gives false instead of an exception.
  return fs::is_regular_file(fs::path(folder) / kPlayerShipFile, error);
}

FolderChoice ChooseFolders(const FolderPlaces& places) {
  FolderChoice choice;
  if (!places.DataOption.empty()) {
    choice.DataFolder = places.DataOption;
    return choice;
  }
  if (HoldsGameData(places.CurrentFolder)) return choice;
  const fs::path installed = fs::path(places.ProgramFolder) / ".." / "share" / kGameFolderName;
  // An empty program folder would turn the path into "../share/vnr5" under the current folder,
  // hence the test for it first.
  if (places.ProgramFolder.empty() || !HoldsGameData(installed.string())) return choice;
  // Resolves the ".." in the text alone: "/usr/bin/../share/vnr5" becomes "/usr/share/vnr5".
  choice.DataFolder = installed.lexically_normal().string();
  choice.Folders.Config = UserFolder(places.XdgConfigHome, places.Home, ".config");
  choice.Folders.Saves = UserFolder(places.XdgDataHome, places.Home, ".local/share");
  if (choice.Folders.Config.empty() || choice.Folders.Saves.empty()) {
    choice.Problem =
        "The game has no folder for your files: neither HOME nor XDG_CONFIG_HOME and "
        "XDG_DATA_HOME is set";
  }
  return choice;
}

FolderPlaces PlacesOfThisProgram(const std::string& dataOption) {
  FolderPlaces places;
  places.DataOption = dataOption;
  std::error_code error;
  places.CurrentFolder = fs::current_path(error).string();
  // Linux's link to the running executable, independent of how the program was called; if it
  // cannot be read, ProgramFolder stays empty and the installed data is not considered.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) places.ProgramFolder = program.parent_path().string();
  places.Home = Environment("HOME");
  places.XdgConfigHome = Environment("XDG_CONFIG_HOME");
  places.XdgDataHome = Environment("XDG_DATA_HOME");
  return places;
}

std::string UseFolders(const FolderChoice& choice) {
  if (!choice.Problem.empty()) return choice.Problem;
  for (const std::string& folder : {choice.Folders.Config, choice.Folders.Saves}) {
    // Empty when everything stays in one folder: there is nothing to make.
    if (folder.empty()) continue;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
      return "The game cannot make the folder for your files \"" + folder +
             "\": " + (error ? error.message() : "a file of that name is in the way");
    }
    // A folder that already existed passes the steps above even when it is read-only.
    if (::access(folder.c_str(), W_OK) != 0) {
      return "The game cannot write in the folder for your files \"" + folder +
             "\": " + std::error_code(errno, std::generic_category()).message();
    }
  }
  if (!choice.DataFolder.empty()) {
    std::error_code error;
    fs::current_path(choice.DataFolder, error);
    if (error) {
      return "The game cannot use the data folder \"" + choice.DataFolder +
             "\": " + error.message();
    }
  }
  // Reached only when every step worked, so a failure leaves the previous GameFolders in place.
  GameFolders = choice.Folders;
  return std::string();
}

}  // namespace vnr5
