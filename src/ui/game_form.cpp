// The Game List dialog, its list file and the Show choice.
#include "ui/game_form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/qt/qt_text.h"
#include "records/game_list.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"
#include "ui/small_dialogs.h"
#include "world/game_state.h"

namespace vnr5 {

// Keeps one Game List dialog alive between openings and runs it for the Show choice. LoadGameList
// creates the form and reads the file; the buttons then edit the list box and note each edit in
// Changes, which SaveGameList applies to the file later. Clicks write Game.GameNumber at once,
// while the radio choice is handed over in FormClose, which ShowGameList calls however the dialog
// was closed.
GameFormState GameForm;

void ResetGameForm() {
  GameForm = GameFormState();
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items)
    : QGroupBox(title), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i]);
    // The button's id is its position in Items, so ItemIndex and SetItemIndex count alike. With
    // nothing checked, checkedId gives -1.
    group_->addButton(item, i);
    layout->addWidget(item);
    Items.push_back(item);
  }
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

// An index outside the items, such as -1, unchecks them all.
void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < static_cast<int>(Items.size())) {
    Items[index]->setChecked(true);
    return;
  }
  // An exclusive group never lets its last checked button go.
  group_->setExclusive(false);
  for (QRadioButton* item : Items) item->setChecked(false);
  group_->setExclusive(true);
}

TGameForm::TGameForm() {
  setWindowTitle("Game List");
  auto* layout = new QVBoxLayout(this);
  Button1 = AddButton(*layout, "Button1", "Add Game To List");
  auto* number = new QHBoxLayout;
  Label2 = AddLabel(*number, "Label2", "Game Num:");
  Label1 = AddLabel(*number, "Label1", "*");
  MakeBold(*Label1);
  number->addStretch();
  layout->addLayout(number);
  ListBox1 = AddList(*layout, "ListBox1");
  auto* edit = new QHBoxLayout;
  Button2 = AddButton(*edit, "Button2", "Delete Game");
  Button5 = AddButton(*edit, "Button5", "Clear List");
  layout->addLayout(edit);
  RadioGroup1 = new TRadioGroup("Show game", {"Random", "Random from list", "Selected"});
  RadioGroup1->setObjectName("RadioGroup1");
  layout->addWidget(RadioGroup1);
  AgainButton = AddButton(*layout, "AgainButton", "Again");
  AgainButton->hide();
  Button6 = AddButton(*layout, "Button6", "Ok");
  FixDialogSize(*this);

  connect(Button1, &QPushButton::clicked, this, &TGameForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TGameForm::Button2Click);
  connect(Button5, &QPushButton::clicked, this, &TGameForm::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TGameForm::Button6Click);
  connect(AgainButton, &QPushButton::clicked, this, &TGameForm::AgainButtonClick);
  connect(ListBox1, &QListWidget::itemClicked, this, &TGameForm::ListBox1Click);
}

std::vector<std::string> TGameForm::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < ListBox1->count(); ++i) lines.push_back(ToWestern(ListBox1->item(i)->text()));
  return lines;
}

// Sorts its own copy before showing it and leaves Changes alone, so loading a file does not count
// as an edit.
void TGameForm::SetLines(std::vector<std::string> lines) {
  SortGameLines(lines);
  ListBox1->clear();
  for (const auto& line : lines) ListBox1->addItem(FromWestern(line));
}

// The prompt starts with the current game number. A cancelled prompt or a line already in the list
// changes nothing.
void TGameForm::Button1Click() {
  std::string text = std::to_string(Game.GameNumber);
  if (!AskText("Add Game to the List", "Add game:", text)) return;
  std::vector<std::string> lines = Lines();
  if (HasGameLine(lines, text)) {
    ShowMessage("Cannot add the game " + text + " because it is in the list already");
    return;
  }
  // The row found in the copied lines is used for the list box too, which keeps both in the same
  // order.
  const int32_t row = InsertGameLine(lines, text);
  Changes.push_back({GameLineChange::Kind::Added, text});
  ListBox1->insertItem(row, FromWestern(text));
  // This emits no itemClicked, so the game number, Label1 and the Show choice stay as they were.
  ListBox1->setCurrentRow(row);
}

void TGameForm::Button2Click() {
  const int row = SelectedRow(*ListBox1);
  if (row < 0) {
    ShowMessage("There is not Selected game to delete");
    return;
  }
  const std::string text = ToWestern(ListBox1->item(row)->text());
  if (!ConfirmWithCaption("Delete game", "Delete Game " + text + " ?")) return;
  // takeItem hands the item over to the caller, so it has to be deleted here; its text was copied
  // above for the change record.
  delete ListBox1->takeItem(row);
  Changes.push_back({GameLineChange::Kind::Deleted, text});
  Label1->setText("*");
  ListBox1->clearSelection();
  // Qt may move the current row to a neighbour after a removal, so the selection is dropped
  // explicitly.
  ListBox1->setCurrentRow(-1);
  Game.GameNumber = 0;
  // The number has just been set to 0, so "Selected" would have no game to show.
  if (RadioGroup1->ItemIndex() == kShowSelected) RadioGroup1->SetItemIndex(kShowRandom);
}

void TGameForm::Button5Click() {
  if (!ConfirmWithCaption("Delete game list", "Delete Game List ?")) return;
  ListBox1->clear();
  // One entry stands for the whole list and carries no text; it follows the earlier edits in
  // order.
  Changes.push_back({GameLineChange::Kind::Cleared, std::string()});
  Label1->setText("*");
}

void TGameForm::Button6Click() {
  accept();
}

// A click both picks the number and switches the choice to "Selected".
void TGameForm::ListBox1Click() {
  const int row = SelectedRow(*ListBox1);
  if (row < 0) return;
  const QString text = ListBox1->item(row)->text();
  Game.GameNumber = GameNumberOf(ToWestern(text));
  Label1->setText(text);
  RadioGroup1->SetItemIndex(kShowSelected);
}

void TGameForm::AgainButtonClick() {
  // Zero means there is no numbered battle to repeat; ShowAgainButton hides the button in that
  // case.
  if (Game.LastNumberedBattle == 0) return;
  // With no line selected the "Selected" choice keeps the number taken here.
  ListBox1->clearSelection();
  ListBox1->setCurrentRow(-1);
  Game.GameNumber = Game.LastNumberedBattle;
  Game.RandomGame = false;
  Label1->setText(QString::number(Game.GameNumber));
  RadioGroup1->SetItemIndex(kShowSelected);
}

void TGameForm::ShowAgainButton() {
  AgainButton->setText("Again: battle " + QString::number(Game.LastNumberedBattle));
  AgainButton->setVisible(Game.LastNumberedBattle != 0);
}

void TGameForm::FormClose() {
  TakeOverShowChoice(RadioGroup1->ItemIndex(), Lines(), SelectedRow(*ListBox1), Game.GameNumber,
                     Game.RandomGame);
}

// The form is created even when there is no file, and its list then stays as it is. An existing
// form is reused, with its lines replaced by the file's.
void LoadGameList() {
  if (!GameForm.Form) GameForm.Form = std::make_unique<TGameForm>();
  if (std::filesystem::exists(kGameListFileName)) {
    GameForm.Form->SetLines(ReadGameListFile(kGameListFileName));
  }
}

// Without a form there are no edits, which counts as success. If saving fails, Changes is kept and
// a later call can try again; on success it is emptied and the list shows the lines as saved.
bool SaveGameList(std::error_code* why) {
  if (!GameForm.Form) return true;
  std::vector<std::string> saved;
  if (!SaveGameListChanges(kGameListFileName, GameForm.Form->Changes, saved, why)) return false;
  GameForm.Form->Changes.clear();
  GameForm.Form->SetLines(std::move(saved));
  return true;
}

GameListOutcome ShowGameList(QWidget* parent) {
  if (!GameForm.Form) LoadGameList();
  TGameForm& form = *GameForm.Form;
  // Passing the window flags keeps the form a window of its own; setParent without them would make
  // it a plain child widget.
  form.setParent(parent, form.windowFlags());
  form.ShowAgainButton();
  RunModal(form);
  form.FormClose();
  // Detached again, including from a parent that RunModal may have given it: a Qt parent deletes
  // its children, but GameForm.Form owns this form.
  form.setParent(nullptr, form.windowFlags());
  // Read after FormClose, which settles the choice from the radio group and the selected row.
  return {GameList.ShowGameMode, Game.GameNumber, Game.RandomGame};
}

}  // namespace vnr5
