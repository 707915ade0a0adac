// The Controls dialog: every action with its two keys; a key cell takes the next key pressed
// ("Change", a double click or Enter on it; Esc gives up), a key bound elsewhere is shown as a
// conflict to confirm before it moves here, "Clear" empties a cell and "Defaults" brings back the
// original table. The pause on focus loss is switched here too. Nothing changes until "OK".
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/control_bindings.h"
#include "ui/key_routing.h"

namespace vnr5 {

class ControlsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ControlsDialog(const ControlBindings& bindings);

  // The bindings as the dialog has them now.
  const ControlBindings& Bindings() const { return bindings_; }

  QTableWidget* Table;
  QLabel* Prompt;
  QPushButton* ChangeButton;
  QPushButton* ClearButton;
  QPushButton* DefaultsButton;
  QCheckBox* PauseOnFocusLoss;

  // The selected key cell waits for a key.
  void StartCapture();
  // The key pressed while waiting: bound to the cell, after the player confirms taking it from
  // the action that has it. False when nothing was waiting or the player said no.
  bool TakeKey(const PressedKey& key);
  void ClearSelected();
  void ResetToDefaults();
  bool Capturing() const { return capturing_; }

 protected:
  // While a cell waits, every key press comes here first, Tab included.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowBindings();
  void StopCapture();

  ControlBindings bindings_;
  bool capturing_ = false;
};

}  // namespace vnr5
