// The Game List dialog (GameListDialog): the list of game numbers kept in "GameList.dat" and the
// choice of what the Show mode plays. It is made hidden when the window first activates, opened on
// request, and written back and destroyed at shutdown.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "records/game_list_changes.h"

class QButtonGroup;

namespace vnr5 {

// A titled group of exclusive choices of which none may be chosen.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& title, const QStringList& items);
  // The chosen item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  std::vector<QRadioButton*> Items;

 private:
  QButtonGroup* group_;
};

class GameListDialog : public QDialog {
  Q_OBJECT
 public:
  GameListDialog();

  QPushButton* AddGameButton;
  QLabel* NumberCaption;
  QLabel* NumberLabel;
  QListWidget* GameLines;
  QPushButton* DeleteGameButton;
  QPushButton* ClearListButton;
  RadioGroup* ShowChoice;
  // "Again: battle N", the last numbered battle started; hidden before the first.
  QPushButton* AgainButton;
  QPushButton* OkButton;

  // The lines of GameLines in their order (8-bit Western texts).
  std::vector<std::string> Lines() const;
  // Replaces the list with the lines, sorted; nothing selected.
  void SetLines(std::vector<std::string> lines);
  // What the buttons changed since the list was loaded or saved, in order.
  std::vector<GameLineChange> Changes;

 public slots:
  void AddGameClicked();
  void DeleteGameClicked();
  void ClearListClicked();
  void OkClicked();
  void GameClicked();
  // Chooses the last numbered battle started, as a click on its line would.
  void AgainButtonClick();
  // Shows the Again button with the last numbered battle, or hides it when there is none.
  void ShowAgainButton();
  // Takes over the Show choice; runs whenever the dialog has closed.
  void FormClose();
};

struct GameFormState {
  std::unique_ptr<GameListDialog> Form;
};
extern GameFormState GameForm;
// Destroys the dialog without saving.
void ResetGameForm();

// Makes the dialog (hidden) if there is none, and loads "GameList.dat" into it when the file
// exists.
void LoadGameList();
// Applies the dialog's changes to "GameList.dat" as it stands now (SaveGameListChanges; an empty
// list, an empty file) and shows the list saved, if the dialog exists; false and `why` the
// reason when the file could not be replaced.
bool SaveGameList(std::error_code* why = nullptr);

struct GameListOutcome {
  // The choice taken over: ShowGameMode, GameNumber and RandomGame as they now are.
  int32_t ShowGameMode = 0;
  int32_t GameNumber = 0;
  bool RandomGame = true;
};
// Opens the Game List modally (loading it first if needed) and takes over the choice on closing.
GameListOutcome ShowGameList(QWidget* parent = nullptr);

}  // namespace vnr5
