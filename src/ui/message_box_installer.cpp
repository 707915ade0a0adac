// The core's messages through the dialogs' message box.
#include "ui/message_box_installer.h"

#include <string>

#include "ui/dialog_hooks.h"

namespace vnr5 {

MessageBoxInstaller::~MessageBoxInstaller() {
  if (Application.Host == this) Application.Host = nullptr;
}

void MessageBoxInstaller::ShowMessage(std::string_view text) {
  vnr5::ShowMessage(std::string(text));
}

}  // namespace vnr5
