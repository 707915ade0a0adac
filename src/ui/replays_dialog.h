// The Replays dialog: the replays of the player's folder, newest first, with their date, battle,
// mode, level, result and length; Play (or a double click) chooses one.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "shell/replay_list.h"

namespace vnr5 {

class ReplaysDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReplaysDialog(std::vector<ReplayListing> listings, QWidget* parent = nullptr);

  QTableWidget* ReplayTable;
  QPushButton* PlayButton;
  QPushButton* CloseButton;

  // The file of the replay chosen with Play; empty when none was.
  std::string Chosen;

 private:
  void PlayClicked();
  std::vector<ReplayListing> listings_;
};

// Lists the folder's replays in the dialog, modal; the file chosen, empty when none was.
std::string ChooseReplay(const std::string& folder, QWidget* parent = nullptr);

}  // namespace vnr5
