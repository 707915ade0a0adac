// The Game List dialog, its list file and the Show choice.
#include "ui/game_list_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "framework/game_folders.h"
#include "platform/qt/qt_text.h"
#include "records/game_list.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"
#include "ui/small_dialogs.h"
#include "world/game_state.h"

namespace vnr5 {

// Keeps one dialog alive across openings, so its lines and unsaved changes outlast each showing.
// The buttons edit the list widget and log each edit in Changes, while the clicked or repeated
// game number goes straight into Game. ShowGameList runs the dialog modally and then hands the
// Show choice over through FormClose. SaveGameList applies the logged edits to the list file and
// reloads the widget with the result.
GameFormState GameForm;

void ResetGameForm() {
  // Assigning a fresh state destroys the old dialog together with its unsaved Changes.
  GameForm = GameFormState();
}

RadioGroup::RadioGroup(const QString& title, const QStringList& items)
    : QGroupBox(title), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i]);
    // The button's id is its index in Items, so checkedId() gives the index directly, or -1 when
    // nothing is checked.
    group_->addButton(item, i);
    layout->addWidget(item);
    Items.push_back(item);
  }
}

int RadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  // Any index outside the items, such as -1, unchecks them all.
  if (index >= 0 && index < static_cast<int>(Items.size())) {
    Items[index]->setChecked(true);
    return;
  }
  // An exclusive group never lets its last checked button go.
  group_->setExclusive(false);
  for (QRadioButton* item : Items) item->setChecked(false);
  group_->setExclusive(true);
}

GameListDialog::GameListDialog() {
  setWindowTitle("Game List");
  auto* layout = new QVBoxLayout(this);
  AddGameButton = AddButton(*layout, "AddGameButton", "Add Game To List");
  auto* number = new QHBoxLayout;
  NumberCaption = AddLabel(*number, "NumberCaption", "Game Num:");
  NumberLabel = AddLabel(*number, "NumberLabel", "*");
  MakeBold(*NumberLabel);
  number->addStretch();
  layout->addLayout(number);
  GameLines = AddList(*layout, "GameLines");
  auto* edit = new QHBoxLayout;
  DeleteGameButton = AddButton(*edit, "DeleteGameButton", "Delete Game");
  ClearListButton = AddButton(*edit, "ClearListButton", "Clear List");
  layout->addLayout(edit);
  // The order fixes the ids 0, 1 and 2, which are compared with kShowRandom and kShowSelected;
  // reordering the texts changes what a choice means.
  ShowChoice = new RadioGroup("Show game", {"Random", "Random from list", "Selected"});
  ShowChoice->setObjectName("ShowChoice");
  layout->addWidget(ShowChoice);
  AgainButton = AddButton(*layout, "AgainButton", "Again");
  AgainButton->hide();
  OkButton = AddButton(*layout, "OkButton", "Ok");
  FixDialogSize(*this);

  connect(AddGameButton, &QPushButton::clicked, this, &GameListDialog::AddGameClicked);
  connect(DeleteGameButton, &QPushButton::clicked, this, &GameListDialog::DeleteGameClicked);
  connect(ClearListButton, &QPushButton::clicked, this, &GameListDialog::ClearListClicked);
  connect(OkButton, &QPushButton::clicked, this, &GameListDialog::OkClicked);
  connect(AgainButton, &QPushButton::clicked, this, &GameListDialog::AgainButtonClick);
  connect(GameLines, &QListWidget::itemClicked, this, &GameListDialog::GameClicked);
}

std::vector<std::string> GameListDialog::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < GameLines->count(); ++i)
    lines.push_back(ToWestern(GameLines->item(i)->text()));
  return lines;
}

void GameListDialog::SetLines(std::vector<std::string> lines) {
  // Sorts its own copy. Changes is left alone, so lines set here do not count as edits.
  SortGameLines(lines);
  GameLines->clear();
  for (const auto& line : lines) GameLines->addItem(FromWestern(line));
}

void GameListDialog::AddGameClicked() {
  std::string text = std::to_string(Game.GameNumber);
  // The text starts as the current game number and holds the answer afterwards.
  if (!AskText("Add Game to the List", "Add game:", text)) return;
  std::vector<std::string> lines = Lines();
  if (HasGameLine(lines, text)) {
    ShowMessage("Cannot add the game " + text + " because it is in the list already");
    return;
  }
  // The row found in the copied lines is used for the widget too, which keeps both in the same
  // order.
  const int32_t row = InsertGameLine(lines, text);
  Changes.push_back({GameLineChange::Kind::Added, text});
  GameLines->insertItem(row, FromWestern(text));
  GameLines->setCurrentRow(row);
}

void GameListDialog::DeleteGameClicked() {
  const int row = SelectedRow(*GameLines);
  if (row < 0) {
    ShowMessage("There is not Selected game to delete");
    return;
  }
  // The text is copied first because the item is gone after the next step.
  const std::string text = ToWestern(GameLines->item(row)->text());
  if (!ConfirmWithCaption("Delete game", "Delete Game " + text + " ?")) return;
  // takeItem gives up the list's ownership, so the item must be deleted here.
  delete GameLines->takeItem(row);
  Changes.push_back({GameLineChange::Kind::Deleted, text});
  NumberLabel->setText("*");
  GameLines->clearSelection();
  // Taking a row out can make a neighbour current; this leaves no line chosen by accident.
  GameLines->setCurrentRow(-1);
  Game.GameNumber = 0;
  // "Selected" would have no game behind it now, so the choice falls back to random.
  if (ShowChoice->ItemIndex() == kShowSelected) ShowChoice->SetItemIndex(kShowRandom);
}

void GameListDialog::ClearListClicked() {
  if (!ConfirmWithCaption("Delete game list", "Delete Game List ?")) return;
  GameLines->clear();
  // A clear concerns no single line, so its text is empty. Its place among the other changes
  // matters: a game added afterwards comes later in Changes.
  Changes.push_back({GameLineChange::Kind::Cleared, std::string()});
  NumberLabel->setText("*");
}

void GameListDialog::OkClicked() {
  accept();
}

void GameListDialog::GameClicked() {
  const int row = SelectedRow(*GameLines);
  if (row < 0) return;
  const QString text = GameLines->item(row)->text();
  Game.GameNumber = GameNumberOf(ToWestern(text));
  NumberLabel->setText(text);
  ShowChoice->SetItemIndex(kShowSelected);
}

void GameListDialog::AgainButtonClick() {
  // Zero means no numbered battle has been started, and then the current choice stays untouched.
  if (Game.LastNumberedBattle == 0) return;
  // With no line selected the "Selected" choice keeps the number taken here.
  GameLines->clearSelection();
  GameLines->setCurrentRow(-1);
  Game.GameNumber = Game.LastNumberedBattle;
  Game.RandomGame = false;
  NumberLabel->setText(QString::number(Game.GameNumber));
  ShowChoice->SetItemIndex(kShowSelected);
}

void GameListDialog::ShowAgainButton() {
  AgainButton->setText("Again: battle " + QString::number(Game.LastNumberedBattle));
  AgainButton->setVisible(Game.LastNumberedBattle != 0);
}

void GameListDialog::FormClose() {
  // The row is -1 when no line is selected, as after AgainButtonClick, and the number already in
  // Game is passed along with it.
  TakeOverShowChoice(ShowChoice->ItemIndex(), Lines(), SelectedRow(*GameLines), Game.GameNumber,
                     Game.RandomGame);
}

void LoadGameList() {
  if (!GameForm.Form) GameForm.Form = std::make_unique<GameListDialog>();
  const std::string file = SavesFile(kGameListFileName);
  // Without a file the dialog keeps the lines it has, none if it was just made.
  if (std::filesystem::exists(file)) GameForm.Form->SetLines(ReadGameListFile(file));
}

bool SaveGameList(std::error_code* why) {
  // Without a dialog there can be no edits, so this counts as success.
  if (!GameForm.Form) return true;
  std::vector<std::string> saved;
  // On failure Changes and the shown lines stay as they were, so a later call can try again.
  if (!SaveGameListChanges(SavesFile(kGameListFileName), GameForm.Form->Changes, saved, why))
    return false;
  GameForm.Form->Changes.clear();
  // The saved lines may differ from those shown, since the edits are applied to the file's present
  // content.
  GameForm.Form->SetLines(std::move(saved));
  return true;
}

GameListOutcome ShowGameList(QWidget* parent) {
  if (!GameForm.Form) LoadGameList();
  GameListDialog& form = *GameForm.Form;
  // Passing the flags keeps the dialog a window of its own; setParent with the parent alone would
  // turn it into a child widget.
  form.setParent(parent, form.windowFlags());
  form.ShowAgainButton();
  RunModal(form);
  // Runs however the dialog was closed, as the result of RunModal is not looked at.
  form.FormClose();
  // GameForm owns the dialog. Left with a parent, it would be deleted by that parent as well.
  form.setParent(nullptr, form.windowFlags());
  return {GameList.ShowGameMode, Game.GameNumber, Game.RandomGame};
}

}  // namespace vnr5
