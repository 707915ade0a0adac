// When the main window counts as activated inside the program: at its first showing, and when the
// focus comes back to it from another window of the program (a dialog that closed), but not when
// the user returns from another application.
#pragma once

namespace vnr5 {

class ActivationTracker {
 public:
  // The window is shown; true the first time.
  bool Shown();
  // The focus moved to `now`, a window of the program or nullptr for none of ours (another
  // application has it). True when the main window became active coming from another window of
  // ours, even when the focus passed through no window on the way.
  bool FocusChanged(const void* now, const void* mainWindow);
  // The main window is active now: the next focus change to it is no return.
  void Settle(const void* mainWindow) { last_ = mainWindow; }

 private:
  bool shown_ = false;
  // The last window of ours that had the focus.
  const void* last_ = nullptr;
};

}  // namespace vnr5
