#include "ui/player_list.h"

#include <gtest/gtest.h>

#include <QStyle>

#include "platform/qt/qt_text.h"
#include "ui/dialog_script.h"
#include "ui/small_dialogs.h"

namespace vnr5 {
namespace {

using testing::Cancel;
using testing::DialogTest;
using testing::Fill;
using testing::Ok;

// Answers the New Player form.
testing::Answer NewPlayer(const QString& name, const QString& password) {
  return Fill<TEnterNPDlg>([name, password](TEnterNPDlg& dialog) {
    dialog.LabeledEdit1->Edit->setText(name);
    dialog.LabeledEdit2->Edit->setText(password);
  });
}

// Answers a password prompt, checking that it masks what is typed and starts empty.
testing::Answer Password(const QString& typed, int result = QDialog::Accepted) {
  return Fill<TPasswDlg>(
      [typed](TPasswDlg& dialog) {
        QLineEdit& edit = *dialog.LabeledEdit1->Edit;
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit),
                  '*');
        EXPECT_TRUE(edit.text().isEmpty());
        edit.setText(typed);
      },
      result);
}

QString Line(const QListWidget& list, int row) {
  return list.item(row)->text();
}

class PlayerListTest : public DialogTest {
 protected:
  // Registers players through the form, each logged on in turn.
  void Register(TPLForm& form, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Script.push_back(NewPlayer(name, QString(name) + "-pw"));
      form.Button1Click();
    }
  }
  // Clicks the line of the row.
  static void Click(TPLForm& form, int row) {
    form.ListBox1->setCurrentRow(row);
    form.ListBox1Click();
  }
};

TEST_F(PlayerListTest, NobodyLoggedOn) {
  TPLForm form;
  EXPECT_EQ(form.windowTitle(), "Player List");
  EXPECT_EQ(form.Label2->text(), "Current player:");
  EXPECT_EQ(form.Label1->text(), "NOBODY");
  EXPECT_TRUE(form.Label1->font().bold());
  EXPECT_EQ(form.Label3->text(), "(if your name is in the list then click on  it to log on)");
  EXPECT_FALSE(form.Button2->isEnabled());
  EXPECT_FALSE(form.Button3->isEnabled());
  EXPECT_FALSE(form.Button4->isEnabled());
  EXPECT_TRUE(form.Button1->isEnabled());
  EXPECT_TRUE(form.Button5->isEnabled());
  const QPalette palette = form.ListBox1->palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::white));
  const QStringList texts = {form.Button1->text(), form.Button2->text(), form.Button3->text(),
                             form.Button4->text(), form.Button5->text(), form.Button7->text(),
                             form.Button6->text()};
  EXPECT_EQ(texts, (QStringList{"New Player", "Delete current player", "Log off current player",
                                "Change password", "Clear List", "View All", "Ok"}));
  ASSERT_TRUE(Championship.Table);
}

TEST_F(PlayerListTest, RegisteringLogsOnWithoutASecondPrompt) {
  TPLForm form;
  Register(form, {"Vega"});
  EXPECT_EQ(Captions, (std::vector<std::string>{"New Player"}));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_EQ(form.Label1->text(), "Vega");
  EXPECT_TRUE(form.Button2->isEnabled());
  EXPECT_TRUE(form.Button3->isEnabled());
  EXPECT_TRUE(form.Button4->isEnabled());
  ASSERT_EQ(form.ListBox1->count(), 1);
  EXPECT_EQ(Line(*form.ListBox1, 0), "Vega" + QString(46, ' ') + "0" + QString(9, ' '));
  EXPECT_EQ(SelectedRow(*form.ListBox1), 0);
  EXPECT_EQ(form.ListBox1->font().family(), "Courier New");
  EXPECT_EQ(form.ListBox1->font().pointSize(), 8);
  EXPECT_TRUE(Championship.Table->PasswordMatches(1, "Vega-pw"));
}

TEST_F(PlayerListTest, RegistrationFailuresSayWhy) {
  TPLForm form;
  Register(form, {"Vega"});
  Script.push_back(NewPlayer("", "pw"));
  Script.push_back(NewPlayer("Orion", ""));
  Script.push_back(NewPlayer("VEGA", "pw"));
  Script.push_back(Fill<TEnterNPDlg>(
      [](TEnterNPDlg& d) {
        EXPECT_EQ(d.windowTitle(), "New Player");
        EXPECT_EQ(d.LabeledEdit1->EditLabel->text(), "Name: ");
        EXPECT_EQ(d.LabeledEdit2->EditLabel->text(), "Password: ");
        EXPECT_EQ(d.LabeledEdit2->Edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(d.LabeledEdit1->Edit->text().isEmpty());
      },
      QDialog::Rejected));
  for (int i = 0; i < 4; ++i) form.Button1Click();
  RegisterPlayer("", "pw");
  EXPECT_EQ(Messages, (std::vector<std::string>{
                          "You must enter a Name", "You must enter a password",
                          "Cannot add player because a player \"VEGA\" already exists in the "
                          "player list",
                          "Cannot add empty name"}));
  EXPECT_EQ(Championship.Table->Count, 1);
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
}

// The table keeps 30 characters of its 8-bit code page: a name it would cut or turn into "?" is
// refused and nothing is added, whatever the password.
TEST_F(PlayerListTest, NamesTheTableCannotKeepAreRefused) {
  const QString thirty(30, QChar('x'));
  struct Case {
    QString name;
    QString password;
    std::string message;  // empty: registered
  };
  const Case cases[] = {
      {QString::fromUtf8("Ωmega"), "pw", kNameNotStorable},
      {QString::fromUtf8("Ωmega"), "", kNameNotStorable},
      {QString::fromUtf8("Vega 🚀"), "pw", kNameNotStorable},
      {thirty + "y", "pw", kNameTooLong},
      {QString(31, QChar(0x00E9)), "pw", kNameTooLong},
      {thirty, "pw", ""},
      {QString::fromUtf8("Ærøskøbing €"), "pw", ""},
  };
  for (const auto& c : cases) {
    ResetChampionship();
    Messages.clear();
    TPLForm form;
    Script.push_back(NewPlayer(c.name, c.password));
    form.Button1Click();
    const std::string label = c.name.toStdString();
    if (c.message.empty()) {
      EXPECT_TRUE(Messages.empty()) << label;
      ASSERT_EQ(Championship.Table->Count, 1) << label;
      EXPECT_EQ(FromWestern(Championship.Table->Records[1].Name), c.name) << label;
    } else {
      EXPECT_EQ(Messages, std::vector<std::string>{c.message}) << label;
      EXPECT_EQ(Championship.Table->Count, 0) << label;
    }
  }
}

TEST_F(PlayerListTest, LogOnNeedsTheRightPassword) {
  TPLForm form;
  Register(form, {"Orion", "Vega"});
  ASSERT_EQ(Championship.Table->Records[1].Name, "Orion");
  Script.push_back(Password("wrong"));
  Click(form, 0);
  Script.push_back(Password("Orion-pw", QDialog::Rejected));
  Click(form, 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"The password is not the same"}));
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_EQ(SelectedRow(*form.ListBox1), 1);
  EXPECT_EQ(Captions.back(), "Verify password for Orion");

  Script.push_back(Fill<TPasswDlg>([](TPasswDlg& d) {
    EXPECT_EQ(d.LabeledEdit1->EditLabel->text(), "Password:");
    d.LabeledEdit1->Edit->setText("Orion-pw");
  }));
  Click(form, 0);
  EXPECT_EQ(Championship.Table->CurrentName, "Orion");
  EXPECT_EQ(form.Label1->text(), "Orion");
  EXPECT_EQ(SelectedRow(*form.ListBox1), 0);
}

TEST_F(PlayerListTest, ClickingTheCurrentPlayersLineAsksNothing) {
  TPLForm form;
  Register(form, {"Vega"});
  Click(form, 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Vega is Active"}));
  EXPECT_EQ(Captions.size(), 1u);
  form.ListBox1->clearSelection();
  form.ListBox1Click();
  EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(PlayerListTest, LogOffDeleteAndChangePassword) {
  TPLForm form;
  Register(form, {"Orion", "Vega"});
  Script.push_back(Fill<TPasswDlg>([](TPasswDlg& d) {
    EXPECT_EQ(d.LabeledEdit1->EditLabel->text(), "Enter new password:");
    EXPECT_TRUE(d.LabeledEdit1->Edit->text().isEmpty());
    d.LabeledEdit1->Edit->setText("fresh");
  }));
  form.Button4Click();
  EXPECT_EQ(Captions.back(), "Change password for player Vega");
  EXPECT_TRUE(Championship.Table->PasswordMatches(2, "fresh"));

  Script.push_back(Fill<TGetOkDlg>(
      [](TGetOkDlg& d) {
        EXPECT_EQ(d.Label1->text(), "Delete Vega?");
        EXPECT_TRUE(d.Edit1->isHidden());
      },
      QDialog::Rejected));
  form.Button2Click();
  EXPECT_EQ(Captions.back(), "WARNING!");
  EXPECT_EQ(Championship.Table->Count, 2);
  Script.push_back(Ok());
  form.Button2Click();
  EXPECT_EQ(Championship.Table->Count, 1);
  EXPECT_EQ(form.Label1->text(), "NOBODY");
  EXPECT_FALSE(form.Button2->isEnabled());

  Script.push_back(Password("Orion-pw"));
  Click(form, 0);
  form.Button3Click();
  EXPECT_EQ(Championship.Table->CurrentName, "");
  EXPECT_EQ(SelectedRow(*form.ListBox1), -1);
  form.Button2Click();
  form.Button4Click();
  EXPECT_EQ(Championship.Table->Count, 1);
}

TEST_F(PlayerListTest, ClearingNeedsTheAdministratorPassword) {
  TPLForm form;
  Register(form, {"Orion", "Vega"});
  Championship.Table->Changes.clear();
  Script.push_back(Password("qxj"));
  form.Button5Click();
  EXPECT_EQ(Captions.back(), "Verify password for \"Administrator\"");
  Script.push_back(Password("QXJ", QDialog::Rejected));
  form.Button5Click();
  EXPECT_EQ(Messages, (std::vector<std::string>{"Password is not the same"}));
  EXPECT_EQ(Championship.Table->Count, 2);
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_FALSE(Championship.Table->Modified());

  Script.push_back(Password("QXJ"));
  form.Button5Click();
  EXPECT_EQ(Championship.Table->Count, 0);
  EXPECT_EQ(Championship.Table->CurrentName, "");
  EXPECT_EQ(form.Label1->text(), "NOBODY");
  EXPECT_EQ(form.ListBox1->count(), 0);
  EXPECT_TRUE(Championship.Table->Modified());
}

TEST_F(PlayerListTest, AdministratorPasswordFromTheSettings) {
  Passwords.Cost = {1, 8192};
  Settings.AdministratorPassword = PasswordString("Keeper");
  TPLForm form;
  Register(form, {"Vega"});
  Script.push_back(Password("QXJ"));
  form.Button5Click();
  EXPECT_EQ(Championship.Table->Count, 1);
  Script.push_back(Password("Keeper"));
  form.Button5Click();
  EXPECT_EQ(Championship.Table->Count, 0);
}

TEST_F(PlayerListTest, AllRecordsView) {
  TPLForm form;
  Register(form, {"Vega"});
  Championship.Table->RecordResult(true, 100);
  Script.push_back(Fill<TShowStatDlg>([](TShowStatDlg& d) {
    ASSERT_EQ(d.ListBox1->count(), 3);
    EXPECT_EQ(Line(*d.ListBox1, 0),
              "Player                                            score     wins      loses");
    EXPECT_EQ(Line(*d.ListBox1, 1), QString(81, '-'));
    EXPECT_EQ(Line(*d.ListBox1, 2), "Vega" + QString(46, ' ') + "100" + QString(7, ' ') + "1" +
                                        QString(9, ' ') + "0" + QString(9, ' '));
    EXPECT_EQ(SelectedRow(*d.ListBox1), -1);
    EXPECT_EQ(d.ListBox1->font().family(), "Courier New");
    EXPECT_EQ(d.ListBox1->palette().color(QPalette::Base), QColor(Qt::black));
  }));
  form.Button7Click();
  EXPECT_EQ(Captions.back(), "All Records");
}

TEST_F(PlayerListTest, ShowPlayerListOpensTheSavedTable) {
  {
    tclist saved;
    ASSERT_TRUE(saved.AddPlayer("Vega", "pw"));
    saved.CurrentName = "Vega";
    ASSERT_TRUE(saved.SaveToFile(kChampionshipFileName));
  }
  Script.push_back(Fill<TPLForm>([](TPLForm& form) {
    EXPECT_EQ(form.Label1->text(), "Vega");
    form.Button3Click();
  }));
  const PlayerListOutcome outcome = ShowPlayerList();
  EXPECT_TRUE(outcome.CurrentPlayerChanged);
  EXPECT_EQ(Championship.Table->CurrentName, "");
  EXPECT_TRUE(CloseChampionshipTable());
  tclist reopened;
  reopened.Open();
  EXPECT_EQ(reopened.CurrentName, "");
  EXPECT_EQ(reopened.Count, 1);
}

}  // namespace
}  // namespace vnr5
