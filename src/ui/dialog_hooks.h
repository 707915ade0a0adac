// The two ways every dialog of the program reaches the user: running a dialog modally and showing
// a plain message box with an "OK" button. Tests replace them to answer dialogs and read messages.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

namespace vnr5 {

// Empty hooks use the real modal loop and message box.
struct DialogHooks {
  // Runs the dialog modally and returns its result (QDialog::Accepted or Rejected).
  std::function<int(QDialog&)> RunModal;
  // Shows a message (8-bit Western text) and returns when it is dismissed.
  std::function<void(const std::string&)> ShowMessage;
};
extern DialogHooks Dialogs;
void ResetDialogHooks();

int RunModal(QDialog& dialog);
void ShowMessage(const std::string& text);

}  // namespace vnr5
