/*
 * Makes the capture folder on a real disk and checks both the outcome and the words given for a
 * failure. The maker returns an empty text on success and the system's reason otherwise. Start-up
 * goes through it only when a capture switch is set and puts the reason in a message box. Its test
 * uses the relative name "m", so it has to enter its temporary folder before the first call.
 */
#include "shell/capture_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/current_folder.h"
#include "support/message_box_recorder.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

TEST(CaptureFolder, IsMadeWhereMissingOrSaysWhyNot) {
  TempFolder folder;
  folder.WriteText("file", "in the way");
  struct Case {
    std::string folder;
    std::string why;
  };
  // Run in order on one folder: the second row finds what the first made.
  const Case cases[] = {
      {folder.File("m"), ""},
      {folder.File("m"), ""},  // there already
      {folder.File("file"), "File exists"},
      {folder.File("file/m"), "Not a directory"},
      {folder.File("gone/m"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeCaptureFolder(c.folder), c.why) << c.folder;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("m")));
}

TEST(CaptureFolder, StartUpMakesItOnlyForACaptureSwitch) {
  TempFolder folder;
  testing::CurrentFolder inside(folder.File(""));
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  GameSettings settings;
  PrepareCaptureFolder(settings);
  EXPECT_FALSE(std::filesystem::exists("m"));
  settings.VideoCapture = true;
  PrepareCaptureFolder(settings);
  EXPECT_TRUE(std::filesystem::is_directory("m"));
  EXPECT_TRUE(recorder.Texts.empty());

  // The folder must go first, because no file can be written under a directory's name.
  std::filesystem::remove("m");
  folder.WriteText("m", "a file where the folder belongs");
  settings = GameSettings();
  settings.AudioCapture = true;
  PrepareCaptureFolder(settings);
  EXPECT_EQ(recorder.Texts, (std::vector<std::string>{
                                "Nothing is captured: the folder \"m\" for the frame pictures and "
                                "the sound track cannot be used (File exists)."}));
}

}  // namespace
}  // namespace vnr5
