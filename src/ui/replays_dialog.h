// The Replays dialog: the replays of the player's folder, newest first, with their date, battle,
// mode, level, result and length; Play (or a double click) chooses one. Export video makes a
// video of the selected one with vnr5tool, showing its progress until it is done or cancelled.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "shell/replay_list.h"
#include "ui/video_export_process.h"

namespace vnr5 {

class ReplaysDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReplaysDialog(std::vector<ReplayListing> listings, QWidget* parent = nullptr);

  QTableWidget* ReplayTable;
  QPushButton* PlayButton;
  QPushButton* ExportButton;
  QPushButton* CloseButton;

  // The file of the replay chosen with Play; empty when none was.
  std::string Chosen;

  // Asks for the video's file, `suggested` first; empty when none was chosen. The file dialog by
  // default.
  std::function<QString(const QString& suggested)> ChooseVideoFile;
  // The program that makes the video.
  QString Tool = ToolBesideProgram();
  // The export running while the progress dialog shows.
  VideoExportProcess Export;

 private:
  void PlayClicked();
  void ExportClicked();
  // Runs the export of `replay` into `out` under a modal progress dialog; the tool's reason, empty
  // when the video was made or the export cancelled.
  QString ExportWithProgress(const std::string& replay, const QString& out);
  std::vector<ReplayListing> listings_;
};

// Lists the folder's replays in the dialog, modal; the file chosen, empty when none was.
std::string ChooseReplay(const std::string& folder, QWidget* parent = nullptr);

}  // namespace vnr5
