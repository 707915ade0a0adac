// The Player List dialog and its operations on the championship table.
#include "ui/player_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/text.h"
#include "platform/qt/qt_text.h"
#include "records/tclist.h"
#include "shell/settings.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"
#include "ui/small_dialogs.h"

namespace vnr5 {

namespace {

// The Player List while it is open; SetCurrentPlayer updates it.
TPLForm* openForm = nullptr;

// The game's table, made and opened first when the game has not prepared one yet.
tclist& Table() {
  if (!Championship.Table) {
    const std::string message = PrepareChampionshipTable();
    if (!message.empty()) ShowMessage(message);
  }
  return *Championship.Table;
}

void Refill() {
  if (openForm) openForm->FillList();
}

}  // namespace

TPLForm::TPLForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Player List");
  auto* layout = new QVBoxLayout(this);
  auto* current = new QHBoxLayout;
  Label2 = AddLabel(*current, "Label2", "Current player:");
  Label1 = AddLabel(*current, "Label1", "NOBODY");
  MakeBold(*Label1);
  current->addStretch();
  layout->addLayout(current);
  ListBox1 = AddList(*layout, "ListBox1");
  ListBox1->setMinimumSize(QFontMetrics(ListFont()).horizontalAdvance(QString(62, 'W')), 240);
  Label3 = AddLabel(*layout, "Label3", "(if your name is in the list then click on  it to log on)");
  auto* account = new QHBoxLayout;
  Button1 = AddButton(*account, "Button1", "New Player");
  Button2 = AddButton(*account, "Button2", "Delete current player");
  Button3 = AddButton(*account, "Button3", "Log off current player");
  Button4 = AddButton(*account, "Button4", "Change password");
  layout->addLayout(account);
  auto* list = new QHBoxLayout;
  Button5 = AddButton(*list, "Button5", "Clear List");
  Button7 = AddButton(*list, "Button7", "View All");
  list->addStretch();
  Button6 = AddButton(*list, "Button6", "Ok");
  layout->addLayout(list);
  FixDialogSize(*this);

  connect(Button1, &QPushButton::clicked, this, &TPLForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TPLForm::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TPLForm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TPLForm::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TPLForm::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TPLForm::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TPLForm::Button7Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TPLForm::ListBox1Click);

  openForm = this;
  SetCurrentPlayer(Table().CurrentName);
  FillList();
}

TPLForm::~TPLForm() {
  if (openForm == this) openForm = nullptr;
}

void TPLForm::FillList() {
  FillPlayerList(Table(), *ListBox1);
}

void TPLForm::Button1Click() {
  std::string name;
  std::string password;
  if (AskNewPlayer(name, password)) RegisterPlayer(name, password);
}

void TPLForm::Button2Click() {
  tclist& table = Table();
  if (table.CurrentName.empty()) return;
  if (!ConfirmWarning("Delete " + table.CurrentName + "?")) return;
  table.DeleteCurrent();
  SetCurrentPlayer("");
  FillList();
}

void TPLForm::Button3Click() {
  SetCurrentPlayer("");
  FillList();
}

void TPLForm::Button4Click() {
  tclist& table = Table();
  const int32_t slot = table.CurrentName.empty() ? 0 : table.FindPlayer(table.CurrentName);
  if (slot == 0) return;
  std::string typed;
  if (AskNewPassword(table.CurrentName, typed)) table.SetPassword(slot, typed);
  FillList();
}

void TPLForm::Button5Click() {
  std::string typed;
  if (!AskPassword("\"Administrator\"", typed)) return;
  if (!AdministratorPasswordMatches(typed, Settings)) {
    ShowMessage("Password is not the same");
    return;
  }
  Table().ClearList();
  SetCurrentPlayer("");
  FillList();
}

void TPLForm::Button6Click() {
  accept();
}

void TPLForm::Button7Click() {
  ShowAllRecords(Table());
}

void TPLForm::ListBox1Click() {
  const int row = SelectedRow(*ListBox1);
  tclist& table = Table();
  if (row < 0 || row >= table.Count) return;
  const int32_t slot = row + 1;
  const std::string name = table.Records[slot].Name;
  if (name == table.CurrentName) {
    ShowMessage(table.CurrentName + " is Active");
    return;
  }
  std::string typed;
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
  const std::string before = Table().CurrentName;
  {
    TPLForm form(parent);
    RunModal(form);
  }
  return {Table().CurrentName != before};
}

void SetCurrentPlayer(const std::string& name) {
  const std::string cut = CutTo(name, kPlayerNameMax);
  Table().LogOn(cut);
  if (!openForm) return;
  openForm->Label2->setText("Current player:");
  openForm->Label1->setText(cut.empty() ? QString("NOBODY") : FromWestern(cut));
  for (QPushButton* button : {openForm->Button2, openForm->Button3, openForm->Button4}) {
    button->setEnabled(!cut.empty());
  }
}

void RegisterPlayer(const std::string& name, const std::string& password) {
  if (!Championship.Table) {
    Table();
    Refill();
  }
  tclist& table = Table();
  if (name.empty()) {
    ShowMessage("Cannot add empty name");
    return;
  }
  if (!table.AddPlayer(name, password)) {
    ShowMessage("Cannot add player because a player \"" + name +
                "\" already exists in the player list");
    return;
  }
  Refill();
  SetCurrentPlayer(name);
  Refill();
}

}  // namespace vnr5
