// The Controls dialog: every action with its two keys and its pad input; a cell takes the next key
// pressed, or for the pad column the next pad button or stick pushed past half way ("Change", a
// double click or Enter on it; Esc gives up). A key or pad input bound elsewhere is shown as a
// conflict to confirm before it moves here; "Clear" empties a cell and "Defaults" brings back the
// original table. The pause on focus loss and mouse flight are switched here too. Nothing changes
// until "OK".
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "input/bindings.h"
#include "input/keys.h"
#include "input/pad_state.h"

namespace vnr5 {

class ControlsDialog : public QDialog {
  Q_OBJECT
 public:
  // `readPad` reads the pad while a pad cell waits.
  ControlsDialog(const ControlBindings& bindings, std::function<PadState()> readPad);

  // The bindings as the dialog has them now.
  const ControlBindings& Bindings() const { return bindings_; }

  QTableWidget* Table;
  QLabel* Prompt;
  QPushButton* ChangeButton;
  QPushButton* ClearButton;
  QPushButton* DefaultsButton;
  QCheckBox* PauseOnFocusLoss;
  QCheckBox* MouseFlight;
  QSpinBox* MouseSensitivity;
  // Reads the pad while a pad cell waits.
  QTimer PadTimer;

  // The selected cell waits for a key or a pad input.
  void StartCapture();
  // The key pressed while a key cell waits: bound to the cell, after the player confirms taking
  // it from the action that has it. False when nothing was waiting or the player said no; a key
  // the bindings file cannot hold is refused in the prompt, and the cell goes on waiting.
  bool TakeKey(const PressedKey& key);
  // The same for a pad input (SDL's name) while the pad cell waits.
  bool TakePadInput(const std::string& input);
  void ClearSelected();
  void ResetToDefaults();
  bool Capturing() const { return capturing_; }
  // OK: closes with the bindings, after the player confirms a layout in which a turn, the gun or
  // the rocket has neither a key nor a pad input.
  void accept() override;

 protected:
  // While a cell waits, every key press comes here first, Tab included.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowBindings();
  void StopCapture();
  void ReadPad();
  // The player's yes to taking a binding from `other` for `action`.
  bool TakeFrom(int other, int action, const std::string& name);

  ControlBindings bindings_;
  std::function<PadState()> readPad_;
  bool capturing_ = false;
};

}  // namespace vnr5
