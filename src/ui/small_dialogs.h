// The small modal dialogs the player list, the game list and the window reuse: a confirmation
// with an optional value (TGetOkDlg), a one-line text or password prompt (TPasswDlg), the new
// player form (TEnterNPDlg) and the All Records view (TShowStatDlg). Texts are 8-bit Western.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "records/player_record.h"

namespace vnr5 {

class tclist;

// An edit with its label on the left.
class TLabeledEdit : public QWidget {
  Q_OBJECT
 public:
  TLabeledEdit(const QString& label, QWidget* parent);
  QLabel* EditLabel;
  QLineEdit* Edit;
  // Shows every typed character as "*".
  void MaskWithStars();
};

class TGetOkDlg : public QDialog {
  Q_OBJECT
 public:
  TGetOkDlg();
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class TPasswDlg : public QDialog {
  Q_OBJECT
 public:
  TPasswDlg();
  TLabeledEdit* LabeledEdit1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class TEnterNPDlg : public QDialog {
  Q_OBJECT
 public:
  TEnterNPDlg();
  TLabeledEdit* LabeledEdit1;
  TLabeledEdit* LabeledEdit2;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class TShowStatDlg : public QDialog {
  Q_OBJECT
 public:
  TShowStatDlg();
  QListWidget* ListBox1;
  QPushButton* OKBtn;
};

// What the New Player form says of a name the player list cannot keep as typed.
inline const std::string kNameNotStorable =
    "The name holds a character the player list cannot store: use the letters, digits and signs "
    "of Western European languages";
inline const std::string kNameTooLong = "The name is longer than " +
                                        std::to_string(kPlayerNameMax) +
                                        " characters, the most the player list stores";

// Each returns true when its dialog was closed with "OK".
bool ConfirmWarning(const std::string& text);
bool ConfirmWithCaption(const std::string& caption, const std::string& text);
// The value is shown for editing and replaced by the edited text (at most 255 characters).
bool AskValue(const std::string& caption, const std::string& label, std::string& value);
bool AskPassword(const std::string& playerName, std::string& typed);
bool AskNewPassword(const std::string& playerName, std::string& typed);
bool AskText(const std::string& caption, const std::string& label, std::string& text);
// Says "You must enter a Name" or "You must enter a password" and gives false when one is empty,
// and refuses a name the player list cannot keep as typed (kNameNotStorable, kNameTooLong).
bool AskNewPlayer(std::string& name, std::string& password);
// The All Records view of the table, until "OK".
void ShowAllRecords(const tclist& table);

// The list box's lines from the table, in the list font; the current player's line selected.
void FillPlayerList(const tclist& table, QListWidget& list);
// Header, rule and players, nothing selected.
void FillRecordList(const tclist& table, QListWidget& list);
// The selected line, -1 for none.
int SelectedRow(const QListWidget& list);

}  // namespace vnr5
