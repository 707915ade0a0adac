// The Player List dialog and its operations on the championship table.
#include "ui/player_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/text.h"
#include "platform/qt/qt_text.h"
#include "records/championship_table.h"
#include "shell/settings.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"
#include "ui/small_dialogs.h"

namespace vnr5 {

namespace {

// The Player List while it is open; SetCurrentPlayer updates it.
PlayerListDialog* openForm = nullptr;

// The game's table, made and opened first when the game has not prepared one yet.
ChampionshipTable& Table() {
  // A message does not end the call: the table is dereferenced below, so the preparation has to
  // set Championship.Table even when it reports something.
  if (!Championship.Table) {
    const std::string message = PrepareChampionshipTable();
    if (!message.empty()) ShowMessage(message);
  }
  return *Championship.Table;
}

// Does nothing without an open dialog, so RegisterPlayer can be called from elsewhere too.
void Refill() {
  if (openForm) openForm->FillList();
}

}  // namespace

PlayerListDialog::PlayerListDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Player List");
  auto* layout = new QVBoxLayout(this);
  auto* current = new QHBoxLayout;
  CurrentCaption = AddLabel(*current, "CurrentCaption", "Current player:");
  CurrentPlayerLabel = AddLabel(*current, "CurrentPlayerLabel", "NOBODY");
  MakeBold(*CurrentPlayerLabel);
  current->addStretch();
  layout->addLayout(current);
  PlayerLines = AddList(*layout, "PlayerLines");
  // Wide enough for 62 capital Ws, measured in the list's own font so that the width follows it.
  PlayerLines->setMinimumSize(QFontMetrics(ListFont()).horizontalAdvance(QString(62, 'W')), 240);
  LogOnHint =
      AddLabel(*layout, "LogOnHint", "(if your name is in the list then click on  it to log on)");
  auto* account = new QHBoxLayout;
  NewPlayerButton = AddButton(*account, "NewPlayerButton", "New Player");
  DeletePlayerButton = AddButton(*account, "DeletePlayerButton", "Delete current player");
  LogOffButton = AddButton(*account, "LogOffButton", "Log off current player");
  ChangePasswordButton = AddButton(*account, "ChangePasswordButton", "Change password");
  layout->addLayout(account);
  auto* list = new QHBoxLayout;
  ClearListButton = AddButton(*list, "ClearListButton", "Clear List");
  ViewAllButton = AddButton(*list, "ViewAllButton", "View All");
  list->addStretch();
  OkButton = AddButton(*list, "OkButton", "Ok");
  layout->addLayout(list);
  FixDialogSize(*this);

  connect(NewPlayerButton, &QPushButton::clicked, this, &PlayerListDialog::NewPlayerClicked);
  connect(DeletePlayerButton, &QPushButton::clicked, this, &PlayerListDialog::DeletePlayerClicked);
  connect(LogOffButton, &QPushButton::clicked, this, &PlayerListDialog::LogOffClicked);
  connect(ChangePasswordButton, &QPushButton::clicked, this,
          &PlayerListDialog::ChangePasswordClicked);
  connect(ClearListButton, &QPushButton::clicked, this, &PlayerListDialog::ClearListClicked);
  connect(OkButton, &QPushButton::clicked, this, &PlayerListDialog::OkClicked);
  connect(ViewAllButton, &QPushButton::clicked, this, &PlayerListDialog::ViewAllClicked);
  connect(PlayerLines, &QListWidget::itemClicked, this, &PlayerListDialog::PlayerClicked);

  // The order matters: SetCurrentPlayer reaches the label and buttons through openForm, so the
  // widgets must exist and openForm must be set before it. Logging the current name on again is
  // what brings the label and the buttons' enabled state up to date.
  openForm = this;
  SetCurrentPlayer(Table().CurrentName);
  FillList();
}

PlayerListDialog::~PlayerListDialog() {
  // The comparison keeps a dialog from clearing the pointer when another one has registered since.
  if (openForm == this) openForm = nullptr;
}

void PlayerListDialog::FillList() {
  FillPlayerList(Table(), *PlayerLines);
}

void PlayerListDialog::NewPlayerClicked() {
  std::string name;
  std::string password;
  // Cancelling registers nobody. RegisterPlayer refills the list itself, so no FillList follows.
  if (AskNewPlayer(name, password)) RegisterPlayer(name, password);
}

void PlayerListDialog::DeletePlayerClicked() {
  ChampionshipTable& table = Table();
  if (table.CurrentName.empty()) return;
  if (!ConfirmWarning("Delete " + table.CurrentName + "?")) return;
  table.DeleteCurrent();
  // The deleted name must not stay logged on; this also disables the buttons that need a current
  // player.
  SetCurrentPlayer("");
  FillList();
}

void PlayerListDialog::LogOffClicked() {
  SetCurrentPlayer("");
  FillList();
}

void PlayerListDialog::ChangePasswordClicked() {
  ChampionshipTable& table = Table();
  // Slots count from 1, so 0 stands both for nobody logged on and for a name the table does not
  // hold.
  const int32_t slot = table.CurrentName.empty() ? 0 : table.FindPlayer(table.CurrentName);
  if (slot == 0) return;
  std::string typed;
  if (AskNewPassword(table.CurrentName, typed)) table.SetPassword(slot, typed);
  FillList();
}

void PlayerListDialog::ClearListClicked() {
  std::string typed;
  // Cancelling leaves without a message; a wrong password is reported, and the list stays as it is
  // in both cases.
  if (!AskPassword("\"Administrator\"", typed)) return;
  if (!AdministratorPasswordMatches(typed, Settings)) {
    ShowMessage("Password is not the same");
    return;
  }
  Table().ClearList();
  // With the list cleared nobody can remain logged on.
  SetCurrentPlayer("");
  FillList();
}

void PlayerListDialog::OkClicked() {
  accept();
}

void PlayerListDialog::ViewAllClicked() {
  ShowAllRecords(Table());
}

void PlayerListDialog::PlayerClicked() {
  const int row = SelectedRow(*PlayerLines);
  ChampionshipTable& table = Table();
  // Rows count from 0 and records from 1: row 0 is slot 1, and the last valid row, Count - 1, is
  // slot Count. This relies on the list showing the records in slot order.
  if (row < 0 || row >= table.Count) return;
  const int32_t slot = row + 1;
  const std::string name = table.Records[slot].Name;
  // The player already logged on is not asked for a password again.
  if (name == table.CurrentName) {
    ShowMessage(table.CurrentName + " is Active");
    return;
  }
  std::string typed;
  // Cancelling or a wrong password leaves the current player logged on.
  if (AskPassword(name, typed)) {
    if (!table.PasswordMatches(slot, typed)) {
      ShowMessage("The password is not the same");
    } else {
      SetCurrentPlayer(name);
    }
  }
  FillList();
}

PlayerListOutcome ShowPlayerList(QWidget* parent) {
  // A copy taken before the dialog runs, since the dialog changes CurrentName. This call also
  // makes the table if there is none yet.
  const std::string before = Table().CurrentName;
  {
    // The inner block destroys the dialog, and with it openForm, before the outcome is worked out.
    PlayerListDialog form(parent);
    RunModal(form);
  }
  // Names are compared, so logging off and on again as the same player counts as no change.
  return {Table().CurrentName != before};
}

void SetCurrentPlayer(const std::string& name) {
  // Cut before use, so that the table and the label get the same name: 35 characters become the
  // first 30.
  const std::string cut = CutTo(name, kPlayerNameMax);
  Table().LogOn(cut);
  // The logon above takes effect with or without a dialog; the rest just updates its widgets.
  if (!openForm) return;
  openForm->CurrentCaption->setText("Current player:");
  openForm->CurrentPlayerLabel->setText(cut.empty() ? QString("NOBODY") : FromWestern(cut));
  // These three act on the current player, so they are disabled while nobody is logged on.
  for (QPushButton* button :
       {openForm->DeletePlayerButton, openForm->LogOffButton, openForm->ChangePasswordButton}) {
    button->setEnabled(!cut.empty());
  }
}

void RegisterPlayer(const std::string& name, const std::string& password) {
  // When the table is first made here, an open list is filled from it at once, even if the new
  // player is then refused.
  if (!Championship.Table) {
    Table();
    Refill();
  }
  ChampionshipTable& table = Table();
  if (name.empty()) {
    ShowMessage("Cannot add empty name");
    return;
  }
  // A refused player leaves the current logon unchanged; the table is then asked for the reason to
  // show.
  if (!table.AddPlayer(name, password)) {
    ShowMessage(table.AddRefusal(name, WhenFull::Refuse));
    return;
  }
  Refill();
  SetCurrentPlayer(name);
  Refill();
}

}  // namespace vnr5
