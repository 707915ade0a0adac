#include "ui/replays_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"

namespace vnr5 {

namespace {

constexpr int kListedRows = 12;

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
  ReplayTable->setMinimumSize(ReplayTable->horizontalHeader()->length() + 24,
                              rowHeight * (kListedRows + 1));
  if (!listings_.empty()) ReplayTable->selectRow(0);
  layout->addWidget(ReplayTable);
  auto* buttons = new QHBoxLayout;
  PlayButton = AddButton(*buttons, "PlayButton", "Play");
  PlayButton->setEnabled(!listings_.empty());
  PlayButton->setDefault(true);
  CloseButton = AddButton(*buttons, "CloseButton", "Close");
  layout->addLayout(buttons);
  connect(PlayButton, &QPushButton::clicked, this, &ReplaysDialog::PlayClicked);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ReplayTable, &QTableWidget::cellDoubleClicked, this, &ReplaysDialog::PlayClicked);
}

void ReplaysDialog::PlayClicked() {
  const int row = ReplayTable->currentRow();
  if (row < 0 || row >= static_cast<int>(listings_.size())) return;
  Chosen = listings_[row].File;
  accept();
}

std::string ChooseReplay(const std::string& folder, QWidget* parent) {
  ReplaysDialog dialog(ListReplays(folder), parent);
  RunModal(dialog);
  return dialog.Chosen;
}

}  // namespace vnr5
