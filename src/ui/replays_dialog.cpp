/*
 * Shows a table of recorded replays and either hands the picked one back to the caller or turns it
 * into a video. The selected row is the index into listings_, which is filled once in the
 * constructor, so table and list stay in step. PlayClicked stores the file and closes the dialog;
 * ExportClicked asks for a target and runs Export under a nested modal progress dialog, then
 * returns to the list.
 */
#include "ui/replays_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QVBoxLayout>

#include "framework/game_folders.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"

namespace vnr5 {

namespace {

constexpr int kListedRows = 12;

// The order here must match the six header labels set in the constructor, since a cell's index
// becomes its column.
QStringList Cells(const ReplayListing& listing) {
  return {QString::fromStdString(listing.Date),   QString::fromStdString(listing.Battle),
          QString::fromStdString(listing.Mode),   QString::fromStdString(listing.Level),
          QString::fromStdString(listing.Result), QString::fromStdString(listing.Length)};
}

}  // namespace

ReplaysDialog::ReplaysDialog(std::vector<ReplayListing> listings, QWidget* parent)
    : QDialog(parent), listings_(std::move(listings)) {
  setWindowTitle("Replays");
  auto* layout = new QVBoxLayout(this);
  if (listings_.empty()) {
    AddLabel(*layout, "EmptyLabel", "No battle has been recorded yet.");
  }
  // With no listings the table has zero rows and stands under the label with only its header.
  ReplayTable = new QTableWidget(static_cast<int>(listings_.size()), 6, this);
  ReplayTable->setObjectName("ReplayTable");
  ReplayTable->setHorizontalHeaderLabels({"Date", "Battle", "Mode", "Level", "Result", "Length"});
  ReplayTable->verticalHeader()->hide();
  ReplayTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ReplayTable->setSelectionMode(QAbstractItemView::SingleSelection);
  ReplayTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ReplayTable->setFont(ListFont());
  for (int row = 0; row < static_cast<int>(listings_.size()); ++row) {
    const QStringList cells = Cells(listings_[row]);
    for (int column = 0; column < cells.size(); ++column) {
      ReplayTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
  ReplayTable->resizeColumnsToContents();
  ReplayTable->horizontalHeader()->setStretchLastSection(true);
  const int rowHeight = ReplayTable->verticalHeader()->defaultSectionSize();
  // Room for 13 row heights: the 12 listed rows and one for the header. The width is measured
  // after the columns were sized to their contents.
  ReplayTable->setMinimumSize(ReplayTable->horizontalHeader()->length() + 24,
                              rowHeight * (kListedRows + 1));
  // Starting on the first row lets Play and Export work without a click.
  if (!listings_.empty()) ReplayTable->selectRow(0);
  layout->addWidget(ReplayTable);
  auto* buttons = new QHBoxLayout;
  PlayButton = AddButton(*buttons, "PlayButton", "Play");
  PlayButton->setEnabled(!listings_.empty());
  PlayButton->setDefault(true);
  ExportButton = AddButton(*buttons, "ExportButton", "Export video...");
  ExportButton->setEnabled(!listings_.empty());
  CloseButton = AddButton(*buttons, "CloseButton", "Close");
  layout->addLayout(buttons);
  connect(PlayButton, &QPushButton::clicked, this, &ReplaysDialog::PlayClicked);
  connect(ExportButton, &QPushButton::clicked, this, &ReplaysDialog::ExportClicked);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  // Set here, so a replacement has to be assigned after construction.
  ChooseVideoFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, "Export video", suggested, "Video (*.mp4 *.webm)");
  };
  // The signal's row and column are dropped; PlayClicked reads the current row, which the double
  // click has already moved.
  connect(ReplayTable, &QTableWidget::cellDoubleClicked, this, &ReplaysDialog::PlayClicked);
}

void ReplaysDialog::PlayClicked() {
  const int row = ReplayTable->currentRow();
  // The current row is -1 when the table has none, so the index is checked before listings_ is
  // read.
  if (row < 0 || row >= static_cast<int>(listings_.size())) return;
  Chosen = listings_[row].File;
  accept();
}

void ReplaysDialog::ExportClicked() {
  const int row = ReplayTable->currentRow();
  if (row < 0 || row >= static_cast<int>(listings_.size()) || Export.Running()) return;
  // The reference stays valid through the export because listings_ is not changed after
  // construction.
  const std::string& replay = listings_[row].File;
  QString out = ChooseVideoFile(QString::fromStdString(CaptureVideoName(SavesFolder(), replay)));
  if (out.isEmpty()) return;
  // A name typed without its kind is an MP4 video.
  if (QFileInfo(out).suffix().isEmpty()) out += ".mp4";
  const QString error = ExportWithProgress(replay, out);
  // Success and cancelling both come back empty, so neither shows a message.
  if (error.isEmpty()) return;
  std::string text = "The video \"";
  text += out.toStdString();
  text += "\" is not made: ";
  text += error.toStdString();
  vnr5::ShowMessage(text);
}

QString ReplaysDialog::ExportWithProgress(const std::string& replay, const QString& out) {
  const QString name = QFileInfo(out).fileName();
  // The range 0 to 0 shows a busy bar until the first progress line brings the real total.
  QProgressDialog progress("Exporting \"" + name + "\"...", "Cancel", 0, 0, this);
  progress.setObjectName("ExportProgress");
  progress.setWindowTitle("Export video");
  // Reaching the last frame must not close or reset the dialog: the tool may still be completing
  // the file, and only Ended says how it went.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  progress.setMinimumWidth(fontMetrics().averageCharWidth() * 60);
  QString error;
  // Both connections have the local dialog as context, so they vanish with it. That matters
  // because Export outlives this call and the lambdas hold references to its locals.
  connect(&Export, &VideoExportProcess::Progressed, &progress, [&](qint64 done, qint64 total) {
    // The maximum goes first so that the new value lies inside the range.
    progress.setMaximum(static_cast<int>(total));
    progress.setValue(static_cast<int>(done));
    progress.setLabelText(
        QString("Exporting \"%1\"\n%2 of %3 frames").arg(name).arg(done).arg(total));
  });
  connect(&Export, &VideoExportProcess::Ended, &progress, [&](const QString& why) {
    error = why;
    progress.done(why.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
  });
  Export.Start(Tool, ReplayVideoArguments(replay, out.toStdString()), out.toStdString());
  // A tool that cannot start may be told before the dialog would show.
  if (Export.Running()) RunModal(progress);
  // Cancelled or closed before the end: the tool is stopped and its file removed.
  Export.Cancel();
  return error;
}

// Only PlayClicked writes Chosen, so every other way of closing the dialog gives an empty string.
std::string ChooseReplay(const std::string& folder, QWidget* parent) {
  ReplaysDialog dialog(ListReplays(folder), parent);
  RunModal(dialog);
  return dialog.Chosen;
}

}  // namespace vnr5
