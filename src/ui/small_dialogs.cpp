// The small modal dialogs and the listings of the championship table.
#include "ui/small_dialogs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/text.h"
#include "framework/western_text.h"
#include "platform/qt/qt_text.h"
#include "records/championship_table.h"
#include "records/player_record.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"

namespace vnr5 {

namespace {

// An "OK" (the default button) and a "Cancel" button under the dialog's controls.
void AddOkCancel(QDialog& dialog, QVBoxLayout& layout, QPushButton*& ok, QPushButton*& cancel) {
  // The two pointers are references to the dialog's own members, filled in here. The row is
  // appended to a vertical layout, so callers add their other controls first.
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = AddButton(*row, "OKBtn", "OK");
  cancel = AddButton(*row, "CancelBtn", "Cancel");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  layout.addLayout(row);
}

// Passwords go through PasswordBytes from UTF-8, not through ToWestern as names and other texts
// do.
std::string TypedPassword(const QLineEdit& edit) {
  return PasswordBytes(edit.text().toUtf8().toStdString());
}

// `text` is both the initial content and the result. It is written only after OK, so cancelling
// leaves the caller's string as it was.
bool AskInPasswDlg(const std::string& caption, const std::string& label, bool masked,
                   std::string& text) {
  PasswordDialog dialog;
  dialog.setWindowTitle(FromWestern(caption));
  dialog.Field->EditLabel->setText(FromWestern(label));
  if (masked) dialog.Field->MaskWithStars();
  dialog.Field->Edit->setText(FromWestern(text));
  if (RunModal(dialog) != QDialog::Accepted) return false;
  text = masked ? TypedPassword(*dialog.Field->Edit) : ToWestern(dialog.Field->Edit->text());
  return true;
}

// Says the refusal and gives true when there is one.
bool Refused(const std::string& refusal) {
  if (refusal.empty()) return false;
  ShowMessage(refusal);
  return true;
}

// Why the New Player form's entries cannot be registered, in the order the form shows them;
// empty when they can.
std::string NewPlayerRefusal(const QString& typedName, const std::string& password) {
  // The emptiness and name checks look at the name as typed, before the conversion to Western that
  // AskNewPlayer stores.
  if (typedName.isEmpty()) return "You must enter a Name";
  const std::string refusal = NameRefusal(typedName.toUtf8().toStdString());
  if (!refusal.empty()) return refusal;
  if (password.empty()) return "You must enter a password";
  return PasswordRefusal(password);
}

// Replaces whatever the list held. A negative `selected` leaves no line highlighted; otherwise it
// is the zero-based line to make current.
void FillList(QListWidget& list, const std::vector<std::string>& lines, int selected) {
  list.clear();
  list.setFont(ListFont());
  for (const auto& line : lines) list.addItem(FromWestern(line));
  list.clearSelection();
  if (selected >= 0) list.setCurrentRow(selected);
}

}  // namespace

// The label and the edit are made without a parent; adding them to this widget's layout gives them
// one, so they are deleted with it.
LabeledEdit::LabeledEdit(const QString& label, QWidget* parent)
    : QWidget(parent), EditLabel(new QLabel(label)), Edit(new QLineEdit) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(EditLabel);
  row->addWidget(Edit);
  EditLabel->setBuddy(Edit);
}

void LabeledEdit::MaskWithStars() {
  Edit->setEchoMode(QLineEdit::Password);
  // 42 is the character code of "*". The echo mode does the hiding; the style only picks the
  // character drawn.
  Edit->setStyleSheet("lineedit-password-character: 42");
}

TextDialog::TextDialog() : Prompt(new QLabel), Entry(new QLineEdit) {
  setWindowTitle("WARNING!");
  Prompt->setObjectName("Prompt");
  Entry->setObjectName("Entry");
  Entry->setMaxLength(static_cast<int>(kShortStringMax));
  // Hidden by default, which makes the dialog a plain confirmation. AskValue shows the entry again
  // when a value is wanted.
  Entry->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Prompt);
  layout->addWidget(Entry);
  AddOkCancel(*this, *layout, OKBtn, CancelBtn);
  FixDialogSize(*this);
}

PasswordDialog::PasswordDialog() : Field(new LabeledEdit("", this)) {
  setWindowTitle("Verify Your password");
  Field->setObjectName("Field");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Field);
  AddOkCancel(*this, *layout, OKBtn, CancelBtn);
  FixDialogSize(*this);
}

NewPlayerDialog::NewPlayerDialog()
    : NameField(new LabeledEdit("Name: ", this)),
      PasswordField(new LabeledEdit("Password: ", this)) {
  setWindowTitle("New Player");
  NameField->setObjectName("NameField");
  PasswordField->setObjectName("PasswordField");
  PasswordField->MaskWithStars();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NameField);
  layout->addWidget(PasswordField);
  AddOkCancel(*this, *layout, OKBtn, CancelBtn);
  FixDialogSize(*this);
}

// The list starts empty; ShowAllRecords fills it before the dialog is run.
PlayerRecordsDialog::PlayerRecordsDialog() {
  setWindowTitle("All Records");
  auto* layout = new QVBoxLayout(this);
  RecordLines = AddList(*layout, "RecordLines");
  auto* row = new QHBoxLayout;
  row->addStretch();
  OKBtn = AddButton(*row, "OKBtn", "OK");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  layout->addLayout(row);
  // Wide enough for the 81 columns of a line.
  resize(QFontMetrics(ListFont()).horizontalAdvance(QString(84, 'W')), 320);
}

bool ConfirmWarning(const std::string& text) {
  return ConfirmWithCaption("WARNING!", text);
}

// Cancel and closing the window both count as a refusal, since only Accepted gives true.
bool ConfirmWithCaption(const std::string& caption, const std::string& text) {
  TextDialog dialog;
  dialog.setWindowTitle(FromWestern(caption));
  dialog.Prompt->setText(FromWestern(text));
  return RunModal(dialog) == QDialog::Accepted;
}

bool AskValue(const std::string& caption, const std::string& label, std::string& value) {
  TextDialog dialog;
  dialog.setWindowTitle(FromWestern(caption));
  dialog.Prompt->setText(FromWestern(label));
  // The value is cut to kShortStringMax on the way in and again on the way out. After a cancel the
  // caller keeps its original value, uncut.
  dialog.Entry->setText(FromWestern(CutTo(value, kShortStringMax)));
  dialog.Entry->show();
  if (RunModal(dialog) != QDialog::Accepted) return false;
  value = CutTo(ToWestern(dialog.Entry->text()), kShortStringMax);
  return true;
}

// Only collects what was typed; comparing it with the player's password is left to the caller.
// Clearing first makes the field open blank and leaves `typed` empty after a cancel.
bool AskPassword(const std::string& playerName, std::string& typed) {
  typed.clear();
  return AskInPasswDlg("Verify password for " + playerName, "Password:", true, typed);
}

// A cancel ends the && before PasswordRefusal, so no message appears. After a refusal `typed`
// still holds the refused password, so callers must go by the result and not by the string.
bool AskNewPassword(const std::string& playerName, std::string& typed) {
  typed.clear();
  return AskInPasswDlg("Change password for player " + playerName, "Enter new password:", true,
                       typed) &&
         !Refused(PasswordRefusal(typed));
}

bool AskText(const std::string& caption, const std::string& label, std::string& text) {
  return AskInPasswDlg(caption, label, false, text);
}

// `name` fills the form beforehand. Once OK is pressed both strings are overwritten, even when the
// entries are then refused, so passing the same `name` again reopens the form with what the player
// typed. The password field starts empty each time.
bool AskNewPlayer(std::string& name, std::string& password) {
  NewPlayerDialog dialog;
  dialog.NameField->Edit->setText(FromWestern(name));
  if (RunModal(dialog) != QDialog::Accepted) return false;
  const QString typedName = dialog.NameField->Edit->text();
  name = ToWestern(typedName);
  password = TypedPassword(*dialog.PasswordField->Edit);
  return !Refused(NewPlayerRefusal(typedName, password));
}

void ShowAllRecords(const ChampionshipTable& table) {
  PlayerRecordsDialog dialog;
  // The lines are copied into the list before it is shown, so the view does not follow later
  // changes to the table.
  FillRecordList(table, *dialog.RecordLines);
  RunModal(dialog);
}

void FillPlayerList(const ChampionshipTable& table, QListWidget& list) {
  FillList(list, table.PlayerListLines(), table.PlayerListSelection());
}

void FillRecordList(const ChampionshipTable& table, QListWidget& list) {
  FillList(list, table.RecordListLines(), -1);
}

int SelectedRow(const QListWidget& list) {
  // Asks for the selection and not the current row, because a list can have a current row with
  // nothing selected.
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.front());
}

}  // namespace vnr5
