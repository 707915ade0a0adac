/*
 * Checks the helpers that ask for a value, a text or a confirmation, by the bool they return and
 * the string they edit in place. Each call returns only when its dialog has closed, so the answers
 * are queued in Script beforehand.
 */
#include "ui/small_dialogs.h"

#include <gtest/gtest.h>

#include "ui/dialog_script.h"

namespace vnr5 {
namespace {

using testing::DialogTest;
using testing::Fill;

TEST_F(DialogTest, AskValueEditsTheValueOnOk) {
  std::string value = "24";
  Script.push_back(Fill<TextDialog>([](TextDialog& d) {
    EXPECT_EQ(d.Prompt->text(), "Frames per second:");
    EXPECT_FALSE(d.Entry->isHidden());
    EXPECT_EQ(d.Entry->text(), "24");
    d.Entry->setText("30 \u00E9");
  }));
  EXPECT_TRUE(AskValue("Frame rate", "Frames per second:", value));
  EXPECT_EQ(Captions.back(), "Frame rate");
  // The result is 8-bit text: é comes back as the single byte E9, where UTF-8 would take two.
  EXPECT_EQ(value, "30 \xE9");
  Script.push_back(
      Fill<TextDialog>([](TextDialog& d) { d.Entry->setText("99"); }, QDialog::Rejected));
  EXPECT_FALSE(AskValue("Frame rate", "Frames per second:", value));
  // The typed "99" is dropped, because a cancelled dialog must leave the caller's string alone.
  EXPECT_EQ(value, "30 \xE9");
}

TEST_F(DialogTest, AskTextShowsTheTextUnmasked) {
  std::string text = "start";
  // The password dialog also serves plain text; here it must show what is typed and start with the
  // caller's text.
  Script.push_back(Fill<PasswordDialog>([](PasswordDialog& d) {
    EXPECT_EQ(d.Field->Edit->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(d.Field->Edit->text(), "start");
    d.Field->Edit->setText("end");
  }));
  EXPECT_TRUE(AskText("Caption", "Label:", text));
  EXPECT_EQ(text, "end");
}

TEST_F(DialogTest, ConfirmationsAnswerOkOrCancel) {
  Script.push_back(testing::Ok());
  Script.push_back(testing::Cancel());
  EXPECT_TRUE(ConfirmWarning("Sure?"));
  EXPECT_FALSE(ConfirmWithCaption("Question", "Sure?"));
  EXPECT_EQ(Captions, (std::vector<std::string>{"WARNING!", "Question"}));
}

TEST_F(DialogTest, DefaultCaptions) {
  EXPECT_EQ(TextDialog().windowTitle(), "WARNING!");
  EXPECT_EQ(PasswordDialog().windowTitle(), "Verify Your password");
  EXPECT_EQ(NewPlayerDialog().windowTitle(), "New Player");
  EXPECT_EQ(PlayerRecordsDialog().windowTitle(), "All Records");
}

}  // namespace
}  // namespace vnr5
