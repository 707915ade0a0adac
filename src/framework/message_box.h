// Plain message boxes with an "OK" button, for failures the player should see but that leave the
// game running. The window shows them modally; without a window the text goes to standard error.
#pragma once

#include <string_view>

namespace vnr5 {

class MessageBoxHost {
 public:
  virtual ~MessageBoxHost() = default;
  // Shows `text` and returns when the box is closed.
  virtual void ShowMessageBox(std::string_view text) = 0;
};

void ShowMessageBox(std::string_view text);
// Installs `host` (not owned); nullptr sends the texts to standard error again.
void SetMessageBoxHost(MessageBoxHost* host);

}  // namespace vnr5
