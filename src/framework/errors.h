// The framework's error latch. Internal faults keep the game running: the first one is latched as
// text and shown later with other collected texts, in the error form (or quietly stored).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/framework_config.h"
#include "framework/hard_stack.h"

namespace vnr5 {

// What the error form shows; the window draws it, a headless run prints it.
struct ErrorFormContent {
  std::string Caption;
  std::string ButtonText;
  std::string Heading;
  std::string MemoryNote;
  std::vector<std::string> Lines;
};

class ErrorFormHost {
 public:
  virtual ~ErrorFormHost() = default;
  // Shows the form modally and returns when it is closed.
  virtual void ShowErrorForm(const ErrorFormContent& content) = 0;
};

struct FrameworkErrorState {
  bool ErrorLatched = false;
  std::string FirstErrorText;
  // Texts waiting to be shown; created on first use.
  std::unique_ptr<HardStack> ErrorList;
  bool QuietErrors = false;
  std::string LastErrorText;
  std::string ErrorCaption = "Error";
  std::string ErrorButtonText = "Ok";
  // An input/output code left by the document reader, 0 when none.
  int32_t PendingIOCode = 0;
  // Where visible reports go; without one they are written to standard error.
  ErrorFormHost* Host = nullptr;
};
extern FrameworkErrorState Errors;
void ResetFrameworkErrors();

void FrameworkError(std::string_view text);
void AddErrorText(std::string_view text);
bool HasErrors();
// Moves every latched and listed text into one report: shown in the error form (newest first), or
// with QuietErrors set, the newest stored trimmed in LastErrorText. The error state is cleared.
void ReportErrors();
// Shows `text` in the error form; a text "@NAME" shows the lines of the file NAME instead.
void ShowErrorText(std::string_view caption, std::string_view text);
// A promise about owned memory was broken: shows `text` in the error form and ends the program
// with exit code 1, since nothing the game does afterwards could be trusted.
[[noreturn]] void StopProgram(std::string_view text);
// Record `index` (0-based, 50 characters) of a message file, trimmed; index 0 gives "" without
// opening the file; a failure gives a text naming the file, the index and the input/output code.
std::string ReadMessage(const std::string& messageFile, int32_t index);

}  // namespace vnr5
