/*
 * Drives the framework's error reporting through its global state: texts are added or latched in
 * Errors, ReportErrors gathers them into one form for the host, and the tests read back the form
 * and what is left in Errors and Tracked. The fixture resets both globals around each test and
 * installs its recording host after the reset. The last tests feed ShowErrorText and ReadMessage
 * with files from a temporary folder.
 */
#include "framework/errors.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

std::string AtFile(const std::string& name) {
  std::string text = "@";
  text += name;
  return text;
}

class RecordingHost : public ErrorFormHost {
 public:
  // The copy keeps the form as it was at the moment of the call, so its memory note can still be
  // compared after the report has freed its texts.
  void ShowErrorForm(const ErrorFormContent& content) override { shown.push_back(content); }
  std::vector<ErrorFormContent> shown;
};

class ErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameworkErrors();
    ResetTrackedMemory();
    Errors.Host = &host;
  }
  void TearDown() override {
    ResetFrameworkErrors();
    ResetTrackedMemory();
  }
  RecordingHost host;
};

TEST_F(ErrorsTest, TextsCanBeAddedAndReportedBeforeTheListExists) {
  EXPECT_FALSE(HasErrors());
  ReportErrors();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_TRUE(host.shown[0].Lines.empty());

  ResetFrameworkErrors();
  Errors.Host = &host;
  AddErrorText("texture missing");
  EXPECT_TRUE(HasErrors());
  // A pending I/O code hides a text that was only added, so the answer turns to false here; a
  // latched error below is reported in spite of the code.
  Errors.PendingIOCode = 3;
  EXPECT_FALSE(HasErrors());
  FrameworkError("latched");
  EXPECT_TRUE(HasErrors());
}

TEST_F(ErrorsTest, VisibleReportShowsNewestFirstAndClearsTheState) {
  Errors.ErrorCaption = "Textures";
  Errors.ErrorButtonText = "Close";
  AddErrorText("first");
  AddErrorText("second");
  FrameworkError("latched");
  ReportErrors();
  ASSERT_EQ(host.shown.size(), 1u);
  const ErrorFormContent& form = host.shown[0];
  EXPECT_EQ(form.Caption, "Textures");
  EXPECT_EQ(form.ButtonText, "Close");
  EXPECT_EQ(form.Heading, "");
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"latched", "second", "first"}));
  // The report's own copy is still held while the form is up.
  EXPECT_EQ(form.MemoryNote, "m:" + std::to_string(3 * kShortStringItemSize));
  EXPECT_FALSE(HasErrors());
  EXPECT_FALSE(Errors.ErrorLatched);
  EXPECT_EQ(Errors.FirstErrorText, "");
  // The note in the form counted three texts; once the report is over, their bytes have been given
  // back.
  EXPECT_EQ(Tracked.TrackedBytes, 0);
}

TEST_F(ErrorsTest, QuietReportKeepsTheNewestTextTrimmed) {
  Errors.QuietErrors = true;
  AddErrorText("  older  ");
  AddErrorText("  newest  ");
  ReportErrors();
  EXPECT_EQ(Errors.LastErrorText, "newest");
  EXPECT_TRUE(host.shown.empty());
  // Reporting nothing keeps the last text and latches nothing.
  ReportErrors();
  EXPECT_EQ(Errors.LastErrorText, "newest");
  EXPECT_FALSE(Errors.ErrorLatched);
}

TEST_F(ErrorsTest, ShowErrorTextShowsTextOrAFilesLines) {
  TempFolder folder;
  const auto help = folder.WriteText("help.txt", "line one\nline two\n");
  ShowErrorText("Help", "plain words");
  // A leading @ makes the rest of the text the name of a file whose lines are shown.
  ShowErrorText("Help", AtFile(help));
  ShowErrorText("Help", AtFile(folder.File("absent.txt")));
  ASSERT_EQ(host.shown.size(), 3u);
  EXPECT_EQ(host.shown[0].Lines, (std::vector<std::string>{"plain words"}));
  EXPECT_EQ(host.shown[1].Lines, (std::vector<std::string>{"line one", "line two"}));
  EXPECT_EQ(host.shown[2].Lines,
            (std::vector<std::string>{folder.File("absent.txt") + " - File not found"}));
  EXPECT_EQ(host.shown[2].Caption, "Help");
  EXPECT_EQ(host.shown[2].MemoryNote, "");
}

TEST_F(ErrorsTest, ReadMessageTakesFixedRecords) {
  TempFolder folder;
  std::string records = std::string(50, 'x');
  // Two blanks, 13 letters and 35 blanks make 50 bytes, so record 1 fills bytes 50 to 99 and index
  // 2 would begin at the end of the file.
  records += "  second record" + std::string(35, ' ');
  const auto messages = folder.WriteText("msg.dat", records);
  EXPECT_EQ(ReadMessage(messages, 1), "second record");
  EXPECT_EQ(ReadMessage(folder.File("absent.dat"), 0), "");
  EXPECT_EQ(ReadMessage(messages, 2),
            "error reading message file \"" + messages + "\" - index 2 err 100");
  EXPECT_EQ(ReadMessage(messages, -1),
            "error reading message file \"" + messages + "\" - index -1 err 100");
  EXPECT_EQ(ReadMessage(folder.File("absent.dat"), 1),
            "error reading message file \"" + folder.File("absent.dat") + "\" - index 1 err 2");
}

}  // namespace
}  // namespace vnr5
