/*
 * Checks in two steps where the game reads its data and keeps the player's files. The choice is
 * made from a set of given places and returns folders and perhaps a problem. Putting it to use
 * then creates the player's folders, moves into the data folder and redirects the names of saves
 * and settings. Real folder trees on disk stand behind both tests, and the working folder is put
 * back after use.
 */
#include "shell/folder_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace vnr5 {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A tree with a folder holding the game's data ("game"), an installed copy beside a program
// ("usr/games" and "usr/share/vnr5"), an empty folder ("empty") and a home.
class FolderTree {
 public:
  FolderTree() {
    for (const char* folder : {"game", "usr/games", "usr/share/vnr5", "empty", "home"}) {
      fs::create_directories(root_.File(folder));
    }
    // This model is what marks a folder as holding the game's data; "empty" and "home" lack it.
    root_.WriteText("game/SHIP2.DES", "model");
    root_.WriteText("usr/share/vnr5/SHIP2.DES", "model");
  }
  // An empty name stays empty, meaning that the place is not given; File("") would name the root
  // of the tree instead.
  std::string operator()(const char* name) const { return name[0] ? root_.File(name) : ""; }

 private:
  TempFolder root_;
};

TEST(FolderChoice, OneFolderWhereTheDataIsElseTheInstalledDataWithThePlayersOwnFolders) {
  const FolderTree at;
  struct Case {
    const char* what;
    const char* dataOption;
    const char* current;
    const char* program;
    const char* home;
    // Used as they stand, not looked up in the tree, so that a relative value such as "c" reaches
    // the choice still relative.
    std::string xdgConfig;
    std::string xdgData;
    // Expected:
    const char* dataFolder;
    const char* config;
    const char* saves;
    bool problem;
  };
  // The first row has data in the current folder too, so it shows that the option wins. Without a
  // home only the installed case is a problem, since the player's files then have no place.
  const Case cases[] = {
      {"--data", "empty", "game", "usr/games", "home", "", "", "empty", "", "", false},
      {"a data folder", "", "game", "usr/games", "home", "", "", "", "", "", false},
      {"installed, defaults under HOME", "", "empty", "usr/games", "home", "", "", "usr/share/vnr5",
       "home/.config/vnr5", "home/.local/share/vnr5", false},
      {"installed, XDG folders", "", "empty", "usr/games", "home", at("empty") + "/c",
       at("empty") + "/d", "usr/share/vnr5", "empty/c/vnr5", "empty/d/vnr5", false},
      {"relative XDG folders are ignored", "", "empty", "usr/games", "home", "c", "d",
       "usr/share/vnr5", "home/.config/vnr5", "home/.local/share/vnr5", false},
      {"installed, no HOME", "", "empty", "usr/games", "", "", "", "usr/share/vnr5", "", "", true},
      {"nothing installed", "", "empty", "home", "home", "", "", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FolderPlaces places;
    places.DataOption = at(c.dataOption);
    places.CurrentFolder = at(c.current);
    places.ProgramFolder = at(c.program);
    places.Home = at(c.home);
    places.XdgConfigHome = c.xdgConfig;
    places.XdgDataHome = c.xdgData;
    const FolderChoice choice = ChooseFolders(places);
    // Compared in normal form, so that the same folder written with dots or a trailing slash in
    // its path still matches.
    EXPECT_EQ(fs::path(choice.DataFolder).lexically_normal(),
              fs::path(at(c.dataFolder)).lexically_normal());
    EXPECT_EQ(choice.Folders.Config, at(c.config));
    EXPECT_EQ(choice.Folders.Saves, at(c.saves));
    EXPECT_EQ(!choice.Problem.empty(), c.problem) << choice.Problem;
  }
}

// The player's folders are made; one that cannot be is named with the system's reason, and
// nothing changes.
TEST(FolderChoice, UseFoldersMakesThePlayersFoldersOrSaysWhyNot) {
  const TempFolder folder;
  const fs::path before = fs::current_path();
  fs::create_directories(folder.File("data"));
  FolderChoice choice;
  choice.DataFolder = folder.File("data");
  choice.Folders.Config = folder.File("home/.config/vnr5");
  choice.Folders.Saves = folder.File("home/.local/share/vnr5");
  ASSERT_EQ(UseFolders(choice), "");
  EXPECT_TRUE(fs::is_directory(choice.Folders.Config));
  EXPECT_TRUE(fs::is_directory(choice.Folders.Saves));
  EXPECT_EQ(fs::current_path(), fs::path(choice.DataFolder));
  EXPECT_EQ(SavesFile("ChList.dat"), choice.Folders.Saves + "/ChList.dat");
  EXPECT_EQ(ConfigFile("VNRSET.TXT"), choice.Folders.Config + "/VNRSET.TXT");
  // The working folder belongs to the whole process. It and the chosen folders are restored so
  // that the failing half can show that neither changes.
  fs::current_path(before);
  ResetGameFolders();

  folder.WriteText("blocked", "a file");
  // A file stands where the parent folder should be, so this folder cannot be made.
  choice.Folders.Saves = folder.File("blocked/vnr5");
  const std::string problem = UseFolders(choice);
  EXPECT_NE(problem.find("\"" + choice.Folders.Saves + "\": Not a directory"), std::string::npos)
      << problem;
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(SavesFile("ChList.dat"), "ChList.dat");

  // The saves folder is still blocked, so getting this text back shows that a problem from the
  // choice is returned before any folder is tried.
  choice.Problem = "no HOME";
  EXPECT_EQ(UseFolders(choice), "no HOME");
}

}  // namespace
}  // namespace vnr5
