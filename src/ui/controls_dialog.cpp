// The Controls dialog.
#include "ui/controls_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QVBoxLayout>

#include "input/input_config.h"
#include "input/key_routing.h"
#include "input/pad_inputs.h"
#include "ui/small_dialogs.h"
#include "ui/window_input.h"

namespace vnr5 {

namespace {

// Lets the player rebind actions in a table and keeps the edits in `bindings_`, the dialog's own
// copy. A cell waits between StartCapture and StopCapture: key presses reach TakeKey through
// event(), and pad input reaches TakePadInput through the timer and ReadPad. Both take the target
// from the table's current cell, ask before moving an input between actions, then redraw with
// ShowBindings. Cancel does not roll `bindings_` back, so a caller has to look at the dialog's
// result before it uses Bindings().
constexpr int kLabelColumn = 0;
constexpr int kFirstKeyColumn = 1;
// The pad's input is the slot after the keys.
constexpr int kPadSlot = kKeysPerAction;
constexpr int kPadReadMs = 20;
const char kIdlePrompt[] =
    "Choose a cell and press Change (or Enter) to bind another key or pad input.";

struct Cell {
  int Action;
  int Slot;
};

// The column less one is the slot: with two keys per action, columns 1 and 2 are key slots 0 and
// 1, and column 3 is slot 2, the pad. The label column gives slot -1 and a table with no current
// cell gives row -1, so both return nothing.
std::optional<Cell> CellOf(const QTableWidget& table) {
  const int row = table.currentRow();
  const int slot = table.currentColumn() - kFirstKeyColumn;
  if (row < 0 || slot < 0 || slot > kPadSlot) return std::nullopt;
  return Cell{row, slot};
}

// Searches the keys only, by action and then by slot, and stops at the first match; TakePadInput
// compares the pad inputs itself.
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

// A key the bindings file has no name for, as Qt's table of keys names it ("Key_Dead_Grave" is
// "the key Dead Grave").
QString KeyToRefuse(const KeyId& key) {
  // valueToKey returns null for a code outside Qt's enum, hence the nameless wording. Otherwise
  // remove(0, 4) cuts the leading "Key_".
  const char* name = QMetaEnum::fromType<Qt::Key>().valueToKey(key.Code);
  if (!name) return "This key";
  return "The key " + QString(key.Keypad ? "Num+" : "") +
         QString::fromLatin1(name).remove(0, 4).replace('_', ' ');
}

}  // namespace

ControlsDialog::ControlsDialog(const ControlBindings& bindings, std::function<PadState()> readPad)
    : bindings_(bindings), readPad_(std::move(readPad)) {
  setWindowTitle("Controls");
  auto* layout = new QVBoxLayout(this);
  Table = new QTableWidget(kControlActionCount, kFirstKeyColumn + kPadSlot + 1);
  Table->setObjectName("Table");
  Table->setHorizontalHeaderLabels({"Action", "Key", "Other key", "Pad"});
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
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  PauseOnFocusLoss = new QCheckBox("Pause a battle when another window takes the focus");
  PauseOnFocusLoss->setObjectName("PauseOnFocusLoss");
  layout->addWidget(PauseOnFocusLoss);
  auto* mouse = new QHBoxLayout;
  MouseFlight = new QCheckBox("Fly with the mouse; sensitivity:");
  MouseFlight->setObjectName("MouseFlight");
  MouseSensitivity = new QSpinBox;
  MouseSensitivity->setObjectName("MouseSensitivity");
  MouseSensitivity->setRange(kLeastSensitivity, kMostSensitivity);
  mouse->addWidget(MouseFlight);
  mouse->addWidget(MouseSensitivity);
  mouse->addStretch();
  layout->addLayout(mouse);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(close);
  // Runs before the connections below, so filling the check boxes and the spin box does not call
  // their handlers. The rows also need their items before they are measured.
  ShowBindings();
  // Every row at once, without scrolling.
  Table->resizeRowsToContents();
  Table->setMinimumSize(560, Table->horizontalHeader()->height() +
                                 Table->verticalHeader()->length() + 2 * Table->frameWidth());

  PadTimer.setInterval(kPadReadMs);
  connect(&PadTimer, &QTimer::timeout, this, &ControlsDialog::ReadPad);
  connect(ChangeButton, &QPushButton::clicked, this, &ControlsDialog::StartCapture);
  connect(ClearButton, &QPushButton::clicked, this, &ControlsDialog::ClearSelected);
  connect(DefaultsButton, &QPushButton::clicked, this, &ControlsDialog::ResetToDefaults);
  connect(Table, &QTableWidget::cellDoubleClicked, this, &ControlsDialog::StartCapture);
  connect(PauseOnFocusLoss, &QCheckBox::toggled, this,
          [this](bool on) { bindings_.PauseOnFocusLoss = on; });
  connect(MouseFlight, &QCheckBox::toggled, this, [this](bool on) { bindings_.MouseFlight = on; });
  connect(MouseSensitivity, &QSpinBox::valueChanged, this,
          [this](int value) { bindings_.MouseSensitivity = value; });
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
  const bool pad = cell->Slot == kPadSlot;
  Prompt->setText(QString::fromStdString(
      (pad ? "Press a pad button or push a stick for " : "Press the key for ") +
      LabelOf(cell->Action) + " (Esc: keep the binding)."));
  // Tab, Enter and Space go to the dialog too, not to the table or the buttons.
  grabKeyboard();
  // Only a pad cell needs polling; keys arrive as events.
  if (pad) PadTimer.start();
}

// A "no" returns without calling QDialog::accept, so the dialog stays open with the edits intact.
// The verb follows the count: "A has" for one action, "A, B have" for two.
void ControlsDialog::accept() {
  const std::vector<ControlAction> missing = ActionsWithoutInput(bindings_);
  if (!missing.empty()) {
    std::string names;
    for (const ControlAction action : missing) {
      names += (names.empty() ? "" : ", ") + LabelOf(static_cast<int>(action));
    }
    const std::string text = names + (missing.size() == 1 ? " has" : " have") +
                             " neither a key nor a pad input, so a battle cannot be flown or "
                             "fought in full. Save these controls anyway?";
    if (!ConfirmWithCaption("Controls missing", text)) return;
  }
  QDialog::accept();
}

bool ControlsDialog::TakeFrom(int other, int action, const std::string& name) {
  // An input that moves within one action, or is pressed again for its own cell, needs no
  // question.
  if (other == action) return true;
  return ConfirmWithCaption("Input in use", name + " is bound to " + LabelOf(other) +
                                                ". Take it from there for " + LabelOf(action) +
                                                "?");
}

bool ControlsDialog::TakeKey(const PressedKey& pressed) {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!capturing_ || !cell || cell->Slot == kPadSlot) return false;
  const KeyId key = BindableKey(pressed);
  if (!CanKeepKey(key)) {
    Prompt->setText(KeyToRefuse(key) +
                    QString::fromStdString(" cannot be kept in " + std::string(kBindingsFileName) +
                                           ": press another key for " + LabelOf(cell->Action) +
                                           " (Esc: keep the binding)."));
    return false;
  }
  // The wait ends before the question opens; otherwise this dialog would still hold the keyboard
  // grab while the confirmation needs the keys.
  StopCapture();
  if (const std::optional<Cell> other = CellBound(bindings_, key)) {
    if (!TakeFrom(other->Action, cell->Action, KeyName(key))) return false;
    // Emptied before the new cell is written. If slot 0 waits and the key sits in slot 1 of the
    // same action, slot 1 is cleared and slot 0 gets it; if both are the same cell, the write
    // below puts the key back.
    bindings_.Keys[other->Action][other->Slot] = KeyId{};
  }
  bindings_.Keys[cell->Action][cell->Slot] = key;
  ShowBindings();
  return true;
}

bool ControlsDialog::TakePadInput(const std::string& input) {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!capturing_ || !cell || cell->Slot != kPadSlot) return false;
  // Stopping the timer first keeps ReadPad from firing again inside the confirmation's event loop.
  StopCapture();
  for (int other = 0; other < kControlActionCount; ++other) {
    if (bindings_.Pad[other] != input) continue;
    if (!TakeFrom(other, cell->Action, "Pad " + input)) return false;
    bindings_.Pad[other].clear();
  }
  bindings_.Pad[cell->Action] = input;
  ShowBindings();
  return true;
}

// Asks nothing here; accept() looks for missing inputs when the player presses OK.
void ControlsDialog::ClearSelected() {
  const std::optional<Cell> cell = CellOf(*Table);
  if (!cell) return;
  if (cell->Slot == kPadSlot) {
    bindings_.Pad[cell->Action].clear();
  } else {
    bindings_.Keys[cell->Action][cell->Slot] = KeyId{};
  }
  ShowBindings();
}

// Replaces the whole set, so the check boxes and the mouse sensitivity go back too, not just the
// table.
void ControlsDialog::ResetToDefaults() {
  bindings_ = DefaultBindings();
  ShowBindings();
}

bool ControlsDialog::event(QEvent* event) {
  if (!capturing_) return QDialog::event(event);
  // Accepting the override makes Qt deliver the key as a KeyPress instead of running a shortcut
  // that uses it.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::event(event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // A held key repeats: the Enter that started the wait would otherwise be bound at once.
  if (key.isAutoRepeat()) return true;
  // Escape ends the wait for key and pad cells alike, so it cannot be captured as a binding.
  if (key.key() == Qt::Key_Escape) {
    StopCapture();
  } else {
    TakeKey(PressedKeyOf(key));
  }
  // The press ends here even when TakeKey refuses it, so a key pressed while a pad cell waits does
  // nothing.
  return true;
}

// During a wait event() consumes the presses before they get here. Enter on a bindable cell is
// handled ahead of QDialog, which would press the default button.
void ControlsDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && CellOf(*Table) && Table->hasFocus()) {
    StartCapture();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The table owns its items and setItem deletes the one it replaces, so a full redraw needs no
// clearing first and the current cell stays.
void ControlsDialog::ShowBindings() {
  for (int action = 0; action < kControlActionCount; ++action) {
    auto* label = new QTableWidgetItem(QString::fromStdString(LabelOf(action)));
    label->setFlags(Qt::ItemIsEnabled);
    Table->setItem(action, kLabelColumn, label);
    for (int slot = 0; slot < kKeysPerAction; ++slot) {
      const KeyId& key = bindings_.Keys[action][slot];
      // A zero Code marks an empty slot and is shown as a blank cell.
      Table->setItem(action, kFirstKeyColumn + slot,
                     new QTableWidgetItem(QString::fromStdString(key.Code ? KeyName(key) : "")));
    }
    Table->setItem(action, kFirstKeyColumn + kPadSlot,
                   new QTableWidgetItem(QString::fromStdString(bindings_.Pad[action])));
  }
  // Once the constructor has connected them, these setters can fire handlers that write the shown
  // value back into `bindings_`.
  PauseOnFocusLoss->setChecked(bindings_.PauseOnFocusLoss);
  MouseFlight->setChecked(bindings_.MouseFlight);
  MouseSensitivity->setValue(bindings_.MouseSensitivity);
}

void ControlsDialog::ReadPad() {
  // An empty name means that nothing is pushed at this tick, and the timer goes on.
  const std::string input = PushedPadInput(readPad_());
  if (!input.empty()) TakePadInput(input);
}

// Serves both kinds of wait, as stopping an idle timer does nothing. The bindings are not touched.
void ControlsDialog::StopCapture() {
  PadTimer.stop();
  capturing_ = false;
  releaseKeyboard();
  Prompt->setText(kIdlePrompt);
}

}  // namespace vnr5
