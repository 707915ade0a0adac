// The message box in use: the window's, or standard error.
#include "framework/message_box.h"

#include <cstdio>

namespace vnr5 {

namespace {

MessageBoxHost* host = nullptr;

}  // namespace

void ShowMessageBox(std::string_view text) {
  if (host) {
    host->ShowMessageBox(text);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void SetMessageBoxHost(MessageBoxHost* newHost) {
  host = newHost;
}

}  // namespace vnr5
