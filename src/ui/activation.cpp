// The main window's activations.
#include "ui/activation.h"

namespace vnr5 {

bool ActivationTracker::Shown() {
  const bool first = !shown_;
  shown_ = true;
  return first;
}

bool ActivationTracker::FocusChanged(const void* now, const void* mainWindow) {
  // last_ stays untouched here, so main window, nullptr, main window finds `before` equal to
  // mainWindow and gives false.
  if (now == nullptr) return false;
  const void* before = last_;
  last_ = now;
  return shown_ && now == mainWindow && before != nullptr && before != mainWindow;
}

}  // namespace vnr5
