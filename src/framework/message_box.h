// Messages for the user and the request to end the program. The window installs a host that
// shows a modal message box; without one (tests, tools) messages go to standard error. Ending is
// a request: the program ends when control returns to its event loop.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace vnr5 {

class MessageBoxHost {
 public:
  virtual ~MessageBoxHost() = default;
  // Shows `text` modally and returns when the user has closed it.
  virtual void ShowMessage(std::string_view text) = 0;
};

struct ApplicationState {
  // Where messages go; none writes them to standard error.
  MessageBoxHost* Host = nullptr;
  bool TerminateRequested = false;
  // The keys of the messages ShowMessageOnce has shown in this run.
  std::set<std::string, std::less<>> ShownOnce;
};
extern ApplicationState Application;
void ResetApplication();

void ShowMessage(std::string_view text);
// Shows `text` the first time `key` comes in this run; later calls with the same key show nothing.
// A damaged data file is told this way, keyed by its name: every activation of the window
// prepares a game again, and every closed message box activates the window.
void ShowMessageOnce(std::string_view key, std::string_view text);
void RequestTerminate();

}  // namespace vnr5
