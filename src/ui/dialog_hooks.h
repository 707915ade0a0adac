// The two ways every dialog of the program reaches the user: running a dialog modally and showing
// a plain message box with an "OK" button. Tests replace them to answer dialogs and read messages.
// Every dialog belongs to a window of the game (the one it is opened over, else the main window),
// so that a window manager keeps it above that window and gives it the keyboard.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

namespace vnr5 {

// Empty hooks use the real modal loop and message box.
struct DialogHooks {
  // Runs the dialog modally and returns its result (QDialog::Accepted or Rejected).
  std::function<int(QDialog&)> RunModal;
  // Shows a message (8-bit Western text) and returns when it is dismissed.
  std::function<void(const std::string&)> ShowMessage;
  // The game's main window, which dialogs opened over no other belong to; none before it exists.
  QPointer<QWidget> MainWindow;
};
extern DialogHooks Dialogs;
void ResetDialogHooks();

// Modal to the window it belongs to: a dialog without a parent takes the open modal dialog, or
// else the main window, as its parent.
int RunModal(QDialog& dialog);
// RunModal with the game's idle routine and keys taken away while the dialog is open:
// none of its keys (Enter above all) reaches the game behind it.
int RunHoldingKeys(QDialog& dialog);
// A message box run by RunHoldingKeys.
void ShowMessage(const std::string& text);

}  // namespace vnr5
