/*
 * Drives the player list dialog through its handlers and checks both what it shows and what
 * reaches the championship table. A test queues answers in Script, calls a handler, and then reads
 * the recorded Captions and Messages, the form's widgets and Championship.Table. The answer has to
 * be queued before the call that opens its dialog, because the handler returns only after that
 * dialog has closed. Championship is a global shared by the form and the test, so results are read
 * straight from it and not through the form.
 */
#include "ui/player_list.h"

#include <gtest/gtest.h>

#include <QStyle>

#include "platform/qt/qt_text.h"
#include "records/table_fixture.h"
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
  // Name and password are captured by value: the answer waits in Script and runs only when the
  // form opens, when the caller's temporaries may be gone.
  return Fill<NewPlayerDialog>([name, password](NewPlayerDialog& dialog) {
    dialog.NameField->Edit->setText(name);
    dialog.PasswordField->Edit->setText(password);
  });
}

// Answers a password prompt, checking that it masks what is typed and starts empty.
testing::Answer Password(const QString& typed, int result = QDialog::Accepted) {
  // With Rejected the text is still typed before the prompt closes, so a test can show that a
  // right password counts for nothing when the prompt is cancelled.
  return Fill<PasswordDialog>(
      [typed](PasswordDialog& dialog) {
        QLineEdit& edit = *dialog.Field->Edit;
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        // The mask character is chosen by the widget's style, so the echo mode alone would not
        // prove that asterisks are drawn. The hint is a character code, hence the comparison with
        // '*'.
        EXPECT_EQ(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit),
                  '*');
        EXPECT_TRUE(edit.text().isEmpty());
        edit.setText(typed);
      },
      result);
}

// The row must exist: item() gives null for a row out of range, and the result is dereferenced
// here.
QString Line(const QListWidget& list, int row) {
  return list.item(row)->text();
}

// Calls the dialog's handlers directly instead of sending mouse events, so a test continues as
// soon as the handler, with any dialogs it opened, has returned.
class PlayerListTest : public DialogTest {
 protected:
  // Registers players through the form, each logged on in turn.
  void Register(PlayerListDialog& form, std::initializer_list<const char*> names) {
    // Each password is the name plus "-pw", which later log-ons in the tests rely on. The last
    // name stays logged on: after {"Orion", "Vega"} the current player is Vega, on row 1.
    for (const char* name : names) {
      Script.push_back(NewPlayer(name, QString(name) + "-pw"));
      form.NewPlayerClicked();
    }
  }
  // Clicks the line of the row.
  static void Click(PlayerListDialog& form, int row) {
    // Choosing the row only sets the selection that PlayerClicked() goes by. The handler is called
    // separately so that it also runs when the row was already the current one.
    form.PlayerLines->setCurrentRow(row);
    form.PlayerClicked();
  }
};

// With nobody logged on, the three buttons that act on the current player are disabled, while
// adding a player and clearing the list stay possible.
TEST_F(PlayerListTest, NobodyLoggedOn) {
  PlayerListDialog form;
  EXPECT_EQ(form.windowTitle(), "Player List");
  EXPECT_EQ(form.CurrentCaption->text(), "Current player:");
  EXPECT_EQ(form.CurrentPlayerLabel->text(), "NOBODY");
  EXPECT_TRUE(form.CurrentPlayerLabel->font().bold());
  // The comparison is exact, so the two spaces in "on  it" are part of the expected text.
  EXPECT_EQ(form.LogOnHint->text(), "(if your name is in the list then click on  it to log on)");
  EXPECT_FALSE(form.DeletePlayerButton->isEnabled());
  EXPECT_FALSE(form.LogOffButton->isEnabled());
  EXPECT_FALSE(form.ChangePasswordButton->isEnabled());
  EXPECT_TRUE(form.NewPlayerButton->isEnabled());
  EXPECT_TRUE(form.ClearListButton->isEnabled());
  const QPalette palette = form.PlayerLines->palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::white));
  const QStringList texts = {form.NewPlayerButton->text(), form.DeletePlayerButton->text(),
                             form.LogOffButton->text(),    form.ChangePasswordButton->text(),
                             form.ClearListButton->text(), form.ViewAllButton->text(),
                             form.OkButton->text()};
  EXPECT_EQ(texts, (QStringList{"New Player", "Delete current player", "Log off current player",
                                "Change password", "Clear List", "View All", "Ok"}));
  ASSERT_TRUE(Championship.Table);
}

TEST_F(PlayerListTest, RegisteringLogsOnWithoutASecondPrompt) {
  PlayerListDialog form;
  Register(form, {"Vega"});
  // A single caption shows that only the registration form opened; a password prompt for the
  // log-on would have added a second one.
  EXPECT_EQ(Captions, (std::vector<std::string>{"New Player"}));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_EQ(form.CurrentPlayerLabel->text(), "Vega");
  EXPECT_TRUE(form.DeletePlayerButton->isEnabled());
  EXPECT_TRUE(form.LogOffButton->isEnabled());
  EXPECT_TRUE(form.ChangePasswordButton->isEnabled());
  ASSERT_EQ(form.PlayerLines->count(), 1);
  // The columns are padded with spaces, hence the fixed-width font checked below: the name fills
  // 50 characters (4 + 46) and the score 10 (1 + 9).
  EXPECT_EQ(Line(*form.PlayerLines, 0), "Vega" + QString(46, ' ') + "0" + QString(9, ' '));
  EXPECT_EQ(SelectedRow(*form.PlayerLines), 0);
  EXPECT_EQ(form.PlayerLines->font().family(), "Courier New");
  EXPECT_EQ(form.PlayerLines->font().pointSize(), 8);
  // Players are numbered from 1 in the table but from 0 in the list, so the line on row 0 is
  // player 1.
  EXPECT_TRUE(Championship.Table->PasswordMatches(1, "Vega-pw"));
}

TEST_F(PlayerListTest, RegistrationFailuresSayWhy) {
  PlayerListDialog form;
  Register(form, {"Vega"});
  Script.push_back(NewPlayer("", "pw"));
  Script.push_back(NewPlayer("Orion", ""));
  // Differs from the registered "Vega" only in case and still counts as taken; the message quotes
  // the name as it was typed now.
  Script.push_back(NewPlayer("VEGA", "pw"));
  // The fourth form comes after three failed ones and must start with an empty name again. It is
  // cancelled, which adds no message.
  Script.push_back(Fill<NewPlayerDialog>(
      [](NewPlayerDialog& d) {
        EXPECT_EQ(d.windowTitle(), "New Player");
        EXPECT_EQ(d.NameField->EditLabel->text(), "Name: ");
        EXPECT_EQ(d.PasswordField->EditLabel->text(), "Password: ");
        EXPECT_EQ(d.PasswordField->Edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(d.NameField->Edit->text().isEmpty());
      },
      QDialog::Rejected));
  // The four clicks use up the four queued answers in the order they were pushed.
  for (int i = 0; i < 4; ++i) form.NewPlayerClicked();
  // Called without the form, the function has its own message for an empty name, "Cannot add empty
  // name", where the form says "You must enter a Name".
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
  // Thirty characters pass and thirty-one fail, for plain letters and for é alike. The omega name
  // given without a password gets the name's message, so the name is judged before the password.
  // Control characters such as the tab and 0x7F are refused even in an otherwise plain name.
  const Case cases[] = {
      {QString::fromUtf8("Ωmega"), "pw", kNameNotStorable},
      {QString::fromUtf8("Ωmega"), "", kNameNotStorable},
      {QString::fromUtf8("Vega 🚀"), "pw", kNameNotStorable},
      {QString("Ve") + QChar(0x7F) + "ga", "pw", kNameNotStorable},
      {QString(QChar(0x7F)), "pw", kNameNotStorable},
      {QString("Ve") + QChar(0x81) + "ga", "pw", kNameNotStorable},
      {"Ve\tga", "pw", kNameNotStorable},
      {thirty + "y", "pw", kNameTooLong},
      {QString(31, QChar(0x00E9)), "pw", kNameTooLong},
      {thirty, "pw", ""},
      {QString::fromUtf8("Ærøskøbing €"), "pw", ""},
  };
  for (const auto& c : cases) {
    // Each case needs an empty table and no earlier messages, since the checks below compare the
    // whole message list and the exact player count. The reset comes before the form is built, so
    // the form starts on the new table.
    ResetChampionship();
    Messages.clear();
    PlayerListDialog form;
    Script.push_back(NewPlayer(c.name, c.password));
    form.NewPlayerClicked();
    const std::string label = c.name.toStdString();
    if (c.message.empty()) {
      EXPECT_TRUE(Messages.empty()) << label;
      ASSERT_EQ(Championship.Table->Count, 1) << label;
      // Converting the stored 8-bit name back and comparing it with the typed one proves that no
      // character was cut or replaced on the way in.
      EXPECT_EQ(FromWestern(Championship.Table->Records[1].Name), c.name) << label;
    } else {
      EXPECT_EQ(Messages, std::vector<std::string>{c.message}) << label;
      EXPECT_EQ(Championship.Table->Count, 0) << label;
    }
  }
}

// A password longer than the table checks would never match at log-on: it is refused, naming the
// limit, when a player registers and when he changes it, and the one he had stays.
TEST_F(PlayerListTest, PasswordsLongerThanTheTableChecksAreRefused) {
  // Exactly at the limit, so it must be accepted; the same text with one more character must not.
  const QString longest(static_cast<int>(kPasswordMax), 'p');
  PlayerListDialog form;
  Script.push_back(NewPlayer("Orion", longest + "q"));
  form.NewPlayerClicked();
  EXPECT_EQ(Messages, std::vector<std::string>{kPasswordTooLong});
  EXPECT_EQ(Championship.Table->Count, 0);
  Script.push_back(NewPlayer("Orion", longest));
  form.NewPlayerClicked();
  ASSERT_EQ(Championship.Table->Count, 1);
  EXPECT_TRUE(Championship.Table->PasswordMatches(1, longest.toStdString()));

  // Both attempts are too long: one character over the limit, and sixteen omegas, which take 32
  // bytes in UTF-8 at two bytes each.
  for (const QString& typed : {longest + "q", QString(16, QChar(0x03A9))}) {
    Script.push_back(
        Fill<PasswordDialog>([typed](PasswordDialog& d) { d.Field->Edit->setText(typed); }));
    form.ChangePasswordClicked();
  }
  // Messages is not cleared in between: one refusal comes from the registration and two from the
  // password changes.
  EXPECT_EQ(Messages, std::vector<std::string>(3, kPasswordTooLong));
  EXPECT_TRUE(Championship.Table->PasswordMatches(1, longest.toStdString()));
}

// The fifty-first player is refused with the list's limit; nobody is replaced and whoever was
// logged on stays.
TEST_F(PlayerListTest, AFullListRefusesTheFiftyFirstPlayer) {
  PlayerListDialog form;
  Register(form, {"Vega"});
  // Starts at 2 because Vega is already player 1. Adding to the table directly skips the form and
  // its log-on, so Vega stays the current player.
  for (int32_t i = 2; i <= kMaxPlayers; ++i) {
    ASSERT_TRUE(Championship.Table->AddPlayer(testing::PlayerName(i), "pw"));
  }
  // The form knows nothing of players added behind its back; its lines have to be filled again to
  // show them.
  form.FillList();
  Register(form, {"Newcomer"});
  EXPECT_EQ(Messages, std::vector<std::string>{kTableFull});
  EXPECT_EQ(Championship.Table->Count, kMaxPlayers);
  // FindPlayer() answers 0 for a name that is not there, which cannot be mistaken for a player
  // since numbering starts at 1.
  EXPECT_EQ(Championship.Table->FindPlayer("Newcomer"), 0);
  EXPECT_NE(Championship.Table->FindPlayer("P50"), 0);
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_EQ(form.PlayerLines->count(), kMaxPlayers);
}

TEST_F(PlayerListTest, LogOnNeedsTheRightPassword) {
  PlayerListDialog form;
  Register(form, {"Orion", "Vega"});
  ASSERT_EQ(Championship.Table->Records[1].Name, "Orion");
  // The two attempts fail differently: a wrong password confirmed with Ok gives a message, while
  // the right password in a cancelled prompt gives none. That is why one message is expected after
  // two clicks.
  Script.push_back(Password("wrong"));
  Click(form, 0);
  Script.push_back(Password("Orion-pw", QDialog::Rejected));
  Click(form, 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"The password is not the same"}));
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  // Clicking moved the selection to row 0; after a failed log-on it must return to the player who
  // is still current, Vega on row 1.
  EXPECT_EQ(SelectedRow(*form.PlayerLines), 1);
  EXPECT_EQ(Captions.back(), "Verify password for Orion");

  Script.push_back(Fill<PasswordDialog>([](PasswordDialog& d) {
    EXPECT_EQ(d.Field->EditLabel->text(), "Password:");
    d.Field->Edit->setText("Orion-pw");
  }));
  Click(form, 0);
  EXPECT_EQ(Championship.Table->CurrentName, "Orion");
  EXPECT_EQ(form.CurrentPlayerLabel->text(), "Orion");
  EXPECT_EQ(SelectedRow(*form.PlayerLines), 0);
}

TEST_F(PlayerListTest, ClickingTheCurrentPlayersLineAsksNothing) {
  PlayerListDialog form;
  Register(form, {"Vega"});
  Click(form, 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Vega is Active"}));
  // The one caption is that of the registration form, so clicking the current player's own line
  // opened no prompt.
  EXPECT_EQ(Captions.size(), 1u);
  // clearSelection() leaves the current row as it is, so this shows that the handler goes by the
  // selection: with nothing selected it adds no message.
  form.PlayerLines->clearSelection();
  form.PlayerClicked();
  EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(PlayerListTest, LogOffDeleteAndChangePassword) {
  PlayerListDialog form;
  Register(form, {"Orion", "Vega"});
  Script.push_back(Fill<PasswordDialog>([](PasswordDialog& d) {
    EXPECT_EQ(d.Field->EditLabel->text(), "Enter new password:");
    EXPECT_TRUE(d.Field->Edit->text().isEmpty());
    d.Field->Edit->setText("fresh");
  }));
  form.ChangePasswordClicked();
  EXPECT_EQ(Captions.back(), "Change password for player Vega");
  // Vega was registered second and is therefore player 2.
  EXPECT_TRUE(Championship.Table->PasswordMatches(2, "fresh"));

  // The confirmation uses the same dialog as text questions, with its entry hidden. It is
  // cancelled first, to show that both players stay until Ok is given.
  Script.push_back(Fill<TextDialog>(
      [](TextDialog& d) {
        EXPECT_EQ(d.Prompt->text(), "Delete Vega?");
        EXPECT_TRUE(d.Entry->isHidden());
      },
      QDialog::Rejected));
  form.DeletePlayerClicked();
  EXPECT_EQ(Captions.back(), "WARNING!");
  EXPECT_EQ(Championship.Table->Count, 2);
  Script.push_back(Ok());
  form.DeletePlayerClicked();
  EXPECT_EQ(Championship.Table->Count, 1);
  // Deleting the current player also logs him off; Orion, who is still in the list, does not take
  // his place.
  EXPECT_EQ(form.CurrentPlayerLabel->text(), "NOBODY");
  EXPECT_FALSE(form.DeletePlayerButton->isEnabled());

  Script.push_back(Password("Orion-pw"));
  Click(form, 0);
  form.LogOffClicked();
  EXPECT_EQ(Championship.Table->CurrentName, "");
  EXPECT_EQ(SelectedRow(*form.PlayerLines), -1);
  // Nobody is logged on and no answer is queued, so neither handler may open a dialog here, and
  // the one player left must stay.
  form.DeletePlayerClicked();
  form.ChangePasswordClicked();
  EXPECT_EQ(Championship.Table->Count, 1);
}

TEST_F(PlayerListTest, ClearingNeedsTheAdministratorPassword) {
  PlayerListDialog form;
  Register(form, {"Orion", "Vega"});
  // Registering has already changed the table. The record of changes is emptied so that Modified()
  // below tells only whether the refused attempts touched anything.
  Championship.Table->Changes.clear();
  // The right letters in the wrong case are refused, so the comparison is case-sensitive. The next
  // attempt is right but cancelled, and adds no message.
  Script.push_back(Password("qxj"));
  form.ClearListClicked();
  EXPECT_EQ(Captions.back(), "Verify password for \"Administrator\"");
  Script.push_back(Password("QXJ", QDialog::Rejected));
  form.ClearListClicked();
  EXPECT_EQ(Messages, (std::vector<std::string>{"Password is not the same"}));
  EXPECT_EQ(Championship.Table->Count, 2);
  EXPECT_EQ(Championship.Table->CurrentName, "Vega");
  EXPECT_FALSE(Championship.Table->Modified());

  Script.push_back(Password("QXJ"));
  form.ClearListClicked();
  EXPECT_EQ(Championship.Table->Count, 0);
  EXPECT_EQ(Championship.Table->CurrentName, "");
  EXPECT_EQ(form.CurrentPlayerLabel->text(), "NOBODY");
  EXPECT_EQ(form.PlayerLines->count(), 0);
  EXPECT_TRUE(Championship.Table->Modified());
}

TEST_F(PlayerListTest, AdministratorPasswordFromTheSettings) {
  Passwords.Cost = {1, 8192};
  // A password from the settings takes the place of the default one: "QXJ", which clears the list
  // in the test above, leaves the player in place here.
  Settings.AdministratorPassword = PasswordString("Keeper");
  PlayerListDialog form;
  Register(form, {"Vega"});
  Script.push_back(Password("QXJ"));
  form.ClearListClicked();
  EXPECT_EQ(Championship.Table->Count, 1);
  Script.push_back(Password("Keeper"));
  form.ClearListClicked();
  EXPECT_EQ(Championship.Table->Count, 0);
}

TEST_F(PlayerListTest, AllRecordsView) {
  PlayerListDialog form;
  Register(form, {"Vega"});
  Championship.Table->RecordResult(true, 100);
  Script.push_back(Fill<PlayerRecordsDialog>([](PlayerRecordsDialog& d) {
    // The header, the dashed line and one player.
    ASSERT_EQ(d.RecordLines->count(), 3);
    EXPECT_EQ(Line(*d.RecordLines, 0),
              "Player                                            score     wins      loses");
    EXPECT_EQ(Line(*d.RecordLines, 1), QString(81, '-'));
    // The line is 80 characters wide: 50 for the name (4 + 46), then 10 each for score (3 + 7),
    // wins (1 + 9) and loses (1 + 9). The one recorded win with 100 points gives 100, 1 and 0.
    EXPECT_EQ(Line(*d.RecordLines, 2), "Vega" + QString(46, ' ') + "100" + QString(7, ' ') + "1" +
                                           QString(9, ' ') + "0" + QString(9, ' '));
    EXPECT_EQ(SelectedRow(*d.RecordLines), -1);
    EXPECT_EQ(d.RecordLines->font().family(), "Courier New");
    EXPECT_EQ(d.RecordLines->palette().color(QPalette::Base), QColor(Qt::black));
  }));
  form.ViewAllClicked();
  EXPECT_EQ(Captions.back(), "All Records");
}

TEST_F(PlayerListTest, ShowPlayerListOpensTheSavedTable) {
  {
    // The table is written to its file in a block of its own, so this object is gone before the
    // dialog opens that file.
    ChampionshipTable saved;
    ASSERT_TRUE(saved.AddPlayer("Vega", "pw"));
    saved.CurrentName = "Vega";
    ASSERT_TRUE(saved.SaveToFile(kChampionshipFileName));
  }
  Script.push_back(Fill<PlayerListDialog>([](PlayerListDialog& form) {
    EXPECT_EQ(form.CurrentPlayerLabel->text(), "Vega");
    // Logging off inside the dialog is the change that the outcome must report once
    // ShowPlayerList() returns.
    form.LogOffClicked();
  }));
  const PlayerListOutcome outcome = ShowPlayerList();
  EXPECT_TRUE(outcome.CurrentPlayerChanged);
  EXPECT_EQ(Championship.Table->CurrentName, "");
  // Closing has to write the log-off to the file; reading it into a second table shows that the
  // player was kept and only the current name was dropped.
  EXPECT_TRUE(CloseChampionshipTable());
  ChampionshipTable reopened;
  reopened.Open();
  EXPECT_EQ(reopened.CurrentName, "");
  EXPECT_EQ(reopened.Count, 1);
}

}  // namespace
}  // namespace vnr5
