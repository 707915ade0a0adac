// The real modal loop and message box, and the looks the dialogs share.
#include "ui/dialog_hooks.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace vnr5 {

DialogHooks Dialogs;

namespace {

int ExecDialog(QDialog& dialog) {
  return dialog.exec();
}

void MessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), FromWestern(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ResetDialogHooks() {
  Dialogs = DialogHooks();
}

int RunModal(QDialog& dialog) {
  return Dialogs.RunModal ? Dialogs.RunModal(dialog) : ExecDialog(dialog);
}

void ShowMessage(const std::string& text) {
  if (Dialogs.ShowMessage) {
    Dialogs.ShowMessage(text);
  } else {
    MessageBox(text);
  }
}

}  // namespace vnr5
