// The small modal dialogs the player list, the game list and the window reuse: a confirmation
// with an optional value (TextDialog), a one-line text or password prompt (PasswordDialog), the new
// player form (NewPlayerDialog) and the All Records view (PlayerRecordsDialog). Texts are 8-bit
// Western.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "records/registration.h"

namespace vnr5 {

class ChampionshipTable;

// An edit with its label on the left.
class LabeledEdit : public QWidget {
  Q_OBJECT
 public:
  LabeledEdit(const QString& label, QWidget* parent);
  QLabel* EditLabel;
  QLineEdit* Edit;
  // Shows every typed character as "*".
  void MaskWithStars();
};

class TextDialog : public QDialog {
  Q_OBJECT
 public:
  TextDialog();
  QLabel* Prompt;
  QLineEdit* Entry;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class PasswordDialog : public QDialog {
  Q_OBJECT
 public:
  PasswordDialog();
  LabeledEdit* Field;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class NewPlayerDialog : public QDialog {
  Q_OBJECT
 public:
  NewPlayerDialog();
  LabeledEdit* NameField;
  LabeledEdit* PasswordField;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class PlayerRecordsDialog : public QDialog {
  Q_OBJECT
 public:
  PlayerRecordsDialog();
  QListWidget* RecordLines;
  QPushButton* OKBtn;
};

// Each returns true when its dialog was closed with "OK".
bool ConfirmWarning(const std::string& text);
bool ConfirmWithCaption(const std::string& caption, const std::string& text);
// The value is shown for editing and replaced by the edited text (at most 255 characters).
bool AskValue(const std::string& caption, const std::string& label, std::string& value);
bool AskPassword(const std::string& playerName, std::string& typed);
// Says kPasswordTooLong and gives false when the new password is longer than the table checks.
bool AskNewPassword(const std::string& playerName, std::string& typed);
bool AskText(const std::string& caption, const std::string& label, std::string& text);
// Says "You must enter a Name" or "You must enter a password" and gives false when one is empty,
// and refuses a name the player list cannot keep as typed (NameRefusal) and a password longer
// than it checks (PasswordRefusal).
bool AskNewPlayer(std::string& name, std::string& password);
// The All Records view of the table, until "OK".
void ShowAllRecords(const ChampionshipTable& table);

// The list box's lines from the table, in the list font; the current player's line selected.
void FillPlayerList(const ChampionshipTable& table, QListWidget& list);
// Header, rule and players, nothing selected.
void FillRecordList(const ChampionshipTable& table, QListWidget& list);
// The selected line, -1 for none.
int SelectedRow(const QListWidget& list);

}  // namespace vnr5
