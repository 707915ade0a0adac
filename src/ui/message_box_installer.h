// The core's messages (framework/message_box.h) shown in the program's message box.
#pragma once

#include <string_view>

#include "framework/message_box.h"

namespace vnr5 {

// Installs itself as the core's message host for its life.
class MessageBoxInstaller final : public MessageBoxHost {
 public:
  MessageBoxInstaller() { Application.Host = this; }
  ~MessageBoxInstaller() override;
  MessageBoxInstaller(const MessageBoxInstaller&) = delete;
  MessageBoxInstaller& operator=(const MessageBoxInstaller&) = delete;

  void ShowMessage(std::string_view text) override;
};

}  // namespace vnr5
