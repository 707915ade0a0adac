// The Player List dialog (PlayerListDialog): register, log on with a password, log off, change the
// password, delete oneself, view all results, and clear the list with the administrator password.
// It works on the championship table of the running game (Championship.Table).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>

namespace vnr5 {

class PlayerListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlayerListDialog(QWidget* parent = nullptr);
  ~PlayerListDialog() override;

  QLabel* CurrentCaption;
  QLabel* CurrentPlayerLabel;
  QListWidget* PlayerLines;
  QLabel* LogOnHint;
  QPushButton* NewPlayerButton;
  QPushButton* DeletePlayerButton;
  QPushButton* LogOffButton;
  QPushButton* ChangePasswordButton;
  QPushButton* ClearListButton;
  QPushButton* ViewAllButton;
  QPushButton* OkButton;

  // Refills PlayerLines from the table.
  void FillList();

 public slots:
  void NewPlayerClicked();
  void DeletePlayerClicked();
  void LogOffClicked();
  void ChangePasswordClicked();
  void ClearListClicked();
  void OkClicked();
  void ViewAllClicked();
  void PlayerClicked();
};

struct PlayerListOutcome {
  // Somebody else is logged on than before (or nobody).
  bool CurrentPlayerChanged = false;
};

// Opens the Player List modally over `parent` and destroys it when it closes. Makes and opens the
// championship table first when the game has none yet.
PlayerListOutcome ShowPlayerList(QWidget* parent = nullptr);
// Logs the name on (empty: nobody), cut to 30 characters; updates the open Player List.
void SetCurrentPlayer(const std::string& name);
// Adds the player and logs him on, or says why not.
void RegisterPlayer(const std::string& name, const std::string& password);

}  // namespace vnr5
