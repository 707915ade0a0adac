#include "ui/small_dialogs.h"

#include <gtest/gtest.h>

#include "ui/dialog_script.h"

namespace vnr5 {
namespace {

using testing::DialogTest;
using testing::Fill;

TEST_F(DialogTest, AskValueEditsTheValueOnOk) {
  std::string value = "24";
  Script.push_back(Fill<TGetOkDlg>([](TGetOkDlg& d) {
    EXPECT_EQ(d.Label1->text(), "Frames per second:");
    EXPECT_FALSE(d.Edit1->isHidden());
    EXPECT_EQ(d.Edit1->text(), "24");
    d.Edit1->setText("30 \u00E9");
  }));
  EXPECT_TRUE(AskValue("Frame rate", "Frames per second:", value));
  EXPECT_EQ(Captions.back(), "Frame rate");
  EXPECT_EQ(value, "30 \xE9");
  Script.push_back(
      Fill<TGetOkDlg>([](TGetOkDlg& d) { d.Edit1->setText("99"); }, QDialog::Rejected));
  EXPECT_FALSE(AskValue("Frame rate", "Frames per second:", value));
  EXPECT_EQ(value, "30 \xE9");
}

TEST_F(DialogTest, AskTextShowsTheTextUnmasked) {
  std::string text = "start";
  Script.push_back(Fill<TPasswDlg>([](TPasswDlg& d) {
    EXPECT_EQ(d.LabeledEdit1->Edit->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(d.LabeledEdit1->Edit->text(), "start");
    d.LabeledEdit1->Edit->setText("end");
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
  EXPECT_EQ(TGetOkDlg().windowTitle(), "WARNING!");
  EXPECT_EQ(TPasswDlg().windowTitle(), "Verify Your password");
  EXPECT_EQ(TEnterNPDlg().windowTitle(), "New Player");
  EXPECT_EQ(TShowStatDlg().windowTitle(), "All Records");
}

}  // namespace
}  // namespace vnr5
