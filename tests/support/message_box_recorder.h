// Catches the texts of message boxes for the life of the object, instead of standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/message_box.h"

namespace vnr5::testing {

class MessageBoxRecorder final : public MessageBoxHost {
 public:
  MessageBoxRecorder() { Application.Host = this; }
  ~MessageBoxRecorder() override { Application.Host = nullptr; }
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void ShowMessage(std::string_view text) override { Texts.emplace_back(text); }

  std::vector<std::string> Texts;
};

}  // namespace vnr5::testing
