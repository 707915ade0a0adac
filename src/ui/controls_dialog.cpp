// The Controls dialog.
#include "ui/controls_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/app_messages.h"
#include "ui/small_dialogs.h"

namespace vnr5 {

namespace {

constexpr int kLabelColumn = 0;
constexpr int kFirstKeyColumn = 1;
const char kIdlePrompt[] = "Choose a key cell and press Change (or Enter) to bind another key.";

struct Cell {
  int Action;
  int Slot;
};

std::optional<Cell> CellOf(const QTableWidget& table) {
  const int row = table.currentRow();
  const int slot = table.currentColumn() - kFirstKeyColumn;
  if (row < 0 || slot < 0 || slot >= kKeysPerAction) return std::nullopt;
  return Cell{row, slot};
}

std::optional<Cell> CellBound(const ControlBindings& bindings, const KeyId& key) {
  for (int action = 0; action < kControlActionCount; ++action) {
    for (int slot = 0; slot < kKeysPerAction; ++slot) {
      if (bindings.Keys[action][slot] == key) return Cell{action, slot};
    }
  }
  return std::nullopt;
}

std::string LabelOf(int action) {
  return std::string(InfoOf(static_cast<ControlAction>(action)).Label);
}

}  // namespace

ControlsDialog::ControlsDialog(const ControlBindings& bindings) : bindings_(bindings) {
  setWindowTitle("Controls");
  auto* layout = new QVBoxLayout(this);
  Table = new QTableWidget(kControlActionCount, 1 + kKeysPerAction);
  Table->setObjectName("Table");
  Table->setHorizontalHeaderLabels({"Action", "Key", "Other key"});
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(Table);
  Prompt = new QLabel(kIdlePrompt);
  Prompt->setObjectName("Prompt");
  layout->addWidget(Prompt);
  auto* buttons = new QHBoxLayout;
  ChangeButton = new QPushButton("Change");
  ClearButton = new QPushButton("Clear");
  DefaultsButton = new QPushButton("Defaults");
  for (QPushButton* button : {ChangeButton, ClearButton, DefaultsButton}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  PauseOnFocusLoss = new QCheckBox("Pause a battle when another window takes the focus");
  PauseOnFocusLoss->setObjectName("PauseOnFocusLoss");
  layout->addWidget(PauseOnFocusLoss);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(close);
  ShowBindings();
  // Every row at once, without scrolling.
  Table->resizeRowsToContents();
  Table->setMinimumSize(460, Table->horizontalHeader()->height() +
                                 Table->verticalHeader()->length() + 2 * Table->frameWidth());

  connect(ChangeButton, &QPushButton::clicked, this, &ControlsDialog::StartCapture);
  connect(ClearButton, &QPushButton::clicked, this, &ControlsDialog::ClearSelected);
  connect(DefaultsButton, &QPushButton::clicked, this, &ControlsDialog::ResetToDefaults);
  connect(Table, &QTableWidget::cellDoubleClicked, this, &ControlsDialog::StartCapture);
  connect(PauseOnFocusLoss, &QCheckBox::toggled, this,
          [this](bool on) { bindings_.PauseOnFocusLoss = on; });
  connect(close, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ControlsDialog::StartCapture() {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!cell) {
    Prompt->setText("Choose one of the key cells first.");
    return;
  }
  capturing_ = true;
  Prompt->setText(QString::fromStdString("Press the key for " + LabelOf(cell->Action) +
                                         " (Esc: keep the binding)."));
  // Tab, Enter and Space go to the dialog too, not to the table or the buttons.
  grabKeyboard();
}

bool ControlsDialog::TakeKey(const PressedKey& pressed) {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!capturing_ || !cell) return false;
  StopCapture();
  const KeyId key = BindableKey(pressed);
  const std::optional<Cell> other = CellBound(bindings_, key);
  if (other && (other->Action != cell->Action || other->Slot != cell->Slot)) {
    const std::string text = KeyName(key) + " is bound to " + LabelOf(other->Action) +
                             ". Take it from there for " + LabelOf(cell->Action) + "?";
    if (!ConfirmWithCaption("Key in use", text)) return false;
    bindings_.Keys[other->Action][other->Slot] = KeyId{};
  }
  bindings_.Keys[cell->Action][cell->Slot] = key;
  ShowBindings();
  return true;
}

void ControlsDialog::ClearSelected() {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!cell) return;
  bindings_.Keys[cell->Action][cell->Slot] = KeyId{};
  ShowBindings();
}

void ControlsDialog::ResetToDefaults() {
  bindings_ = DefaultBindings();
  ShowBindings();
}

bool ControlsDialog::event(QEvent* event) {
  if (!capturing_) return QDialog::event(event);
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::event(event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.isAutoRepeat()) return true;
  if (key.key() == Qt::Key_Escape) {
    StopCapture();
  } else {
    TakeKey(PressedKeyOf(key));
  }
  return true;
}

void ControlsDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && CellOf(*Table) && Table->hasFocus()) {
    StartCapture();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ControlsDialog::ShowBindings() {
  for (int action = 0; action < kControlActionCount; ++action) {
    auto* label = new QTableWidgetItem(QString::fromStdString(LabelOf(action)));
    label->setFlags(Qt::ItemIsEnabled);
    Table->setItem(action, kLabelColumn, label);
    for (int slot = 0; slot < kKeysPerAction; ++slot) {
      const KeyId& key = bindings_.Keys[action][slot];
      Table->setItem(action, kFirstKeyColumn + slot,
                     new QTableWidgetItem(QString::fromStdString(key.QtKey ? KeyName(key) : "")));
    }
  }
  PauseOnFocusLoss->setChecked(bindings_.PauseOnFocusLoss);
}

void ControlsDialog::StopCapture() {
  capturing_ = false;
  releaseKeyboard();
  Prompt->setText(kIdlePrompt);
}

}  // namespace vnr5
