/*
 * Opens the error form through the scripted dialog hook and reads its widgets while it is up.
 * Texts are collected first, then ReportErrors shows them together in one form and empties the
 * collection; ShowErrorText shows a single text at once. The answer must be in the script before
 * either call, since the form opens and closes inside it.
 */
#include "ui/error_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/hard_stack.h"
#include "ui/dialog_script.h"

namespace vnr5 {
namespace {

using testing::DialogTest;
using testing::Fill;

class ErrorFormTest : public DialogTest {
 protected:
  ErrorFormTest() {
    ResetFrameworkErrors();
    ResetTrackedMemory();
    installer_.emplace();
  }
  ~ErrorFormTest() override {
    installer_.reset();
    ResetFrameworkErrors();
  }
  // Optional so that the installation starts only after the resets in the constructor and ends
  // before the last reset in the destructor.
  std::optional<ErrorFormInstaller> installer_;
};

TEST_F(ErrorFormTest, ReportsShowTheCollectedTextsNewestFirst) {
  AddErrorText("first listed");
  // Neither call may open a form yet: the script is still empty, and a dialog without an answer
  // fails the test.
  FrameworkError("W4 Hard stack over");
  Errors.ErrorCaption = "Trouble";
  Errors.ErrorButtonText = "Close";
  Script.push_back(Fill<ErrorDialog>([](ErrorDialog& form) {
    EXPECT_EQ(form.OkButton->text(), "Close");
    EXPECT_TRUE(form.HeadingLabel->text().isEmpty());
    EXPECT_TRUE(form.MemoryLabel->text().startsWith("m:"));
    EXPECT_EQ(form.Lines->toPlainText(), "W4 Hard stack over\nfirst listed");
    EXPECT_TRUE(form.Lines->isReadOnly());
    EXPECT_EQ(form.Lines->font().family(), "Courier New");
    EXPECT_EQ(form.Lines->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(form.Lines->palette().color(QPalette::Text), QColor(Qt::white));
  }));
  ReportErrors();
  EXPECT_EQ(Captions, (std::vector<std::string>{"Trouble"}));
  EXPECT_FALSE(HasErrors());
}

TEST_F(ErrorFormTest, ShowErrorTextShowsATextOrAFile) {
  Script.push_back(Fill<ErrorDialog>([](ErrorDialog& form) {
    EXPECT_EQ(form.Lines->toPlainText(), "Something failed");
    EXPECT_TRUE(form.MemoryLabel->text().isEmpty());
    EXPECT_EQ(form.OkButton->text(), "Ok");
  }));
  ShowErrorText("Error", "Something failed");
  Script.push_back(Fill<ErrorDialog>([](ErrorDialog& form) {
    EXPECT_EQ(form.Lines->toPlainText(), "notes.txt - File not found");
  }));
  // The leading @ makes the text a file name; the test's folder is fresh, so the form says that
  // the file is not found.
  ShowErrorText("Notes", "@notes.txt");
  EXPECT_EQ(Captions, (std::vector<std::string>{"Error", "Notes"}));
}

TEST(ErrorForm, DefaultsBeforeAnyReport) {
  ErrorDialog form;
  EXPECT_EQ(form.windowTitle(), "Error");
  EXPECT_EQ(form.OkButton->text(), "Ok");
  EXPECT_TRUE(form.OkButton->isDefault());
  EXPECT_EQ(form.Lines->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
}  // namespace vnr5
