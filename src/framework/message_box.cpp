// Messages for the user and the request to end the program.
#include "framework/message_box.h"

#include <cstdio>

namespace vnr5 {

ApplicationState Application;

void ResetApplication() {
  Application = ApplicationState();
}

void ShowMessage(std::string_view text) {
  if (Application.Host) {
    Application.Host->ShowMessage(text);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void ShowMessageOnce(std::string_view key, std::string_view text) {
  if (!Application.ShownOnce.emplace(key).second) return;
  ShowMessage(text);
}

void RequestTerminate() {
  Application.TerminateRequested = true;
}

}  // namespace vnr5
