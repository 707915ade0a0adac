// Latching, collecting and reporting framework errors.
#include "framework/errors.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "framework/text.h"

namespace vnr5 {

// Collects error texts in the shared Errors state until ReportErrors shows or stores them.
// FrameworkError latches a single text, while AddErrorText pushes onto a list made on first use.
// ReportErrors merges the two and empties both. Forms reach the installed Host, or standard error
// without one.
FrameworkErrorState Errors;

namespace {

constexpr int32_t kMessageRecordSize = 50;
constexpr int32_t kIOFileNotFound = 2;
constexpr int32_t kIOReadFailed = 100;

HardStack& ErrorList() {
  if (!Errors.ErrorList)
    CreateHardStack(Errors.ErrorList, kErrorListCapacity, kShortStringItemSize);
  return *Errors.ErrorList;
}

void ShowForm(const ErrorFormContent& content) {
  if (Errors.Host) {
    Errors.Host->ShowErrorForm(content);
    return;
  }
  std::fprintf(stderr, "%s\n", content.Caption.c_str());
  for (const auto& line : content.Lines) std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

void ResetFrameworkErrors() {
  if (Errors.ErrorList) Errors.ErrorList->Done();
  Errors = FrameworkErrorState();
}

void FrameworkError(std::string_view text) {
  // The first fault wins: later texts are dropped until ReportErrors or a reset clears the latch.
  if (Errors.ErrorLatched) return;
  Errors.ErrorLatched = true;
  Errors.FirstErrorText = CutTo(text, kShortStringMax);
}

void AddErrorText(std::string_view text) {
  ErrorList().PushText(text);
}

bool HasErrors() {
  const bool listed = Errors.ErrorList && !Errors.ErrorList->Empty;
  // A pending input/output code holds back the listed texts, but not a latched fault.
  return Errors.ErrorLatched || (listed && Errors.PendingIOCode == 0);
}

void ReportErrors() {
  HardStack& list = ErrorList();
  // The latched text goes in last and so counts as the newest: with A and B listed and C latched,
  // the form shows C, B, A.
  if (Errors.ErrorLatched) list.PushText(Errors.FirstErrorText);
  HardStack report;
  report.Assign(list);
  // The state is emptied before the form opens, so an error raised while it is shown is kept for
  // the next report.
  Errors.ErrorLatched = false;
  Errors.FirstErrorText.clear();
  list.Clear();
  if (Errors.QuietErrors) {
    // Nothing to report leaves the last text as it was instead of latching an underflow.
    if (!report.Empty) Errors.LastErrorText = Trim(report.TextAt(report.Top - 1));
  } else {
    ErrorFormContent content;
    content.Caption = Errors.ErrorCaption;
    content.ButtonText = Errors.ErrorButtonText;
    content.MemoryNote = "m:" + std::to_string(Tracked.TrackedBytes);
    for (int32_t i = report.Top - 1; i >= 0; --i) content.Lines.push_back(report.TextAt(i));
    ShowForm(content);
  }
  report.Done();
}

void ShowErrorText(std::string_view caption, std::string_view text) {
  ErrorFormContent content;
  content.Caption = std::string(caption);
  content.ButtonText = Errors.ErrorButtonText;
  if (!text.empty() && text.front() == '@') {
    const std::string fileName(text.substr(1));
    std::ifstream file(fileName);
    if (file) {
      for (std::string line; std::getline(file, line);) content.Lines.push_back(line);
    } else {
      content.Lines.push_back(fileName + " - File not found");
    }
  } else {
    content.Lines.push_back(std::string(text));
  }
  ShowForm(content);
}

void StopProgram(std::string_view text) {
  ShowErrorText(Errors.ErrorCaption, text);
  // std::exit runs the destructors of static objects, but not those of locals in the calling
  // functions.
  std::exit(1);
}

std::string ReadMessage(const std::string& messageFile, int32_t index) {
  if (index == 0) return std::string();
  int32_t code = 0;
  std::string record(kMessageRecordSize, ' ');
  std::ifstream file(messageFile, std::ios::binary);
  if (!file) {
    // Index 3 reads bytes 150 to 199. A negative index is caught before any seek, and a last
    // record shorter than 50 bytes counts as a failed read, so no partial text is returned.
    code = kIOFileNotFound;
  } else if (index < 0 || !file.seekg(static_cast<std::streamoff>(index) * kMessageRecordSize) ||
             !file.read(record.data(), kMessageRecordSize)) {
    code = kIOReadFailed;
  }
  if (code != 0) {
    return "error reading message file \"" + messageFile + "\" - index " + std::to_string(index) +
           " err " + std::to_string(code);
  }
  return Trim(record);
}

}  // namespace vnr5
