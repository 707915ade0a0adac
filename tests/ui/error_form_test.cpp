/*
 * Drives TErrorForm through the scripted dialog hook: each answer inspects the open form's widgets
 * and then accepts it. Reported errors go through a shared collection that ReportErrors shows and
 * empties, whereas ShowErrorText takes its caption and text directly. Answers are queued before
 * the call that opens the form, because the form is already closed when that call returns.
 */
#include "ui/error_form.h"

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
    // Installed only once the global error state is clean, and removed in the destructor before
    // that state is reset again.
    installer_.emplace();
  }
  ~ErrorFormTest() override {
    installer_.reset();
    ResetFrameworkErrors();
  }
  std::optional<ErrorFormInstaller> installer_;
};

TEST_F(ErrorFormTest, ReportsShowTheCollectedTextsNewestFirst) {
  AddErrorText("first listed");
  FrameworkError("W4 Hard stack over");
  // Caption and button text are set after the errors were added, yet the form shows them: they are
  // read no earlier than the report.
  Errors.ErrorCaption = "Trouble";
  Errors.ErrorButtonText = "Close";
  Script.push_back(Fill<TErrorForm>([](TErrorForm& form) {
    EXPECT_EQ(form.Button1->text(), "Close");
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_TRUE(form.Label2->text().startsWith("m:"));
    EXPECT_EQ(form.Memo1->toPlainText(), "W4 Hard stack over\nfirst listed");
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->font().family(), "Courier New");
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Text), QColor(Qt::white));
  }));
  ReportErrors();
  EXPECT_EQ(Captions, (std::vector<std::string>{"Trouble"}));
  EXPECT_FALSE(HasErrors());
}

TEST_F(ErrorFormTest, ShowErrorTextShowsATextOrAFile) {
  Script.push_back(Fill<TErrorForm>([](TErrorForm& form) {
    EXPECT_EQ(form.Memo1->toPlainText(), "Something failed");
    EXPECT_TRUE(form.Label2->text().isEmpty());
    EXPECT_EQ(form.Button1->text(), "Ok");
  }));
  ShowErrorText("Error", "Something failed");
  Script.push_back(Fill<TErrorForm>([](TErrorForm& form) {
    EXPECT_EQ(form.Memo1->toPlainText(), "notes.txt - File not found");
  }));
  ShowErrorText("Notes", "@notes.txt");
  EXPECT_EQ(Captions, (std::vector<std::string>{"Error", "Notes"}));
}

// Needs no fixture, as the form is only constructed and never opened, so no dialog hook or
// installer takes part.
TEST(ErrorForm, DefaultsBeforeAnyReport) {
  TErrorForm form;
  EXPECT_EQ(form.windowTitle(), "Error");
  EXPECT_EQ(form.Button1->text(), "Ok");
  EXPECT_TRUE(form.Button1->isDefault());
  EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
}  // namespace vnr5
