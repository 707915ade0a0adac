// The real modal loop and message box, and the window every dialog belongs to.
#include "ui/dialog_hooks.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/qt_text.h"
#include "shell/shell_host.h"

namespace vnr5 {

DialogHooks Dialogs;

namespace {

void BelongToWindow(QDialog& dialog) {
  if (!dialog.parentWidget()) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = Dialogs.MainWindow;
    if (!owner || owner == &dialog) return;
    // Keeps the flags that make it a window of its own.
    dialog.setParent(owner, dialog.windowFlags());
  }
  dialog.setWindowModality(Qt::WindowModal);
}

}  // namespace

void ResetDialogHooks() {
  Dialogs = DialogHooks();
}

int RunModal(QDialog& dialog) {
  BelongToWindow(dialog);
  return Dialogs.RunModal ? Dialogs.RunModal(dialog) : dialog.exec();
}

int RunHoldingKeys(QDialog& dialog) {
  int result = QDialog::Rejected;
  WithoutHooks([&] { result = RunModal(dialog); });
  return result;
}

void ShowMessage(const std::string& text) {
  if (Dialogs.ShowMessage) {
    Dialogs.ShowMessage(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), FromWestern(text),
                  QMessageBox::Ok);
  RunHoldingKeys(box);
}

}  // namespace vnr5
