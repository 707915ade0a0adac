// The error form (ErrorDialog): the framework's collected error texts, or a text or text file
// shown by ShowErrorText, in a resizable window with one "Ok" button. Installing the host makes
// the framework's reports open it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/errors.h"

namespace vnr5 {

class ErrorDialog : public QDialog {
  Q_OBJECT
 public:
  ErrorDialog();
  // Caption, button text, labels and one line of Lines per text, as the content gives them.
  void Fill(const ErrorFormContent& content);

  QLabel* HeadingLabel;
  QPlainTextEdit* Lines;
  QPushButton* OkButton;
  QLabel* MemoryLabel;
};

// Shows each report in a new ErrorDialog, modally, and destroys it when it closes.
class ErrorDialogHost final : public ErrorFormHost {
 public:
  void ShowErrorForm(const ErrorFormContent& content) override;
};

// Makes the framework's reports open the error form for the life of the object.
class ErrorFormInstaller {
 public:
  ErrorFormInstaller() { Errors.Host = &host_; }
  ~ErrorFormInstaller() {
    if (Errors.Host == &host_) Errors.Host = nullptr;
  }
  ErrorFormInstaller(const ErrorFormInstaller&) = delete;
  ErrorFormInstaller& operator=(const ErrorFormInstaller&) = delete;

 private:
  ErrorDialogHost host_;
};

}  // namespace vnr5
