// The Player List dialog (TPLForm): register, log on with a password, log off, change the
// password, delete oneself, view all results, and clear the list with the administrator password.
// It works on the championship table of the running game (Championship.Table).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>

namespace vnr5 {

class TPLForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPLForm(QWidget* parent = nullptr);
  ~TPLForm() override;

  QLabel* Label2;
  QLabel* Label1;
  QListWidget* ListBox1;
  QLabel* Label3;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button7;
  QPushButton* Button6;

  // Refills ListBox1 from the table.
  void FillList();

 public slots:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void ListBox1Click();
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
