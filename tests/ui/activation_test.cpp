// Which focus changes count as the main window's activation inside the program.
#include "ui/activation.h"

#include <gtest/gtest.h>

#include <vector>

namespace vnr5 {
namespace {

// Feeds an ActivationTracker sequences of focused windows and checks which changes it reports as
// an activation. Windows are only addresses here: two separate objects give two different
// pointers, and nullptr means that no window of the program has the focus. Activations collects
// one answer per change after the first showing, while the later tests drive a tracker directly.
const int kMain = 0;
const int kDialog = 0;
const void* const main = &kMain;
const void* const dialog = &kDialog;

// The activations a sequence of focus windows gives after the first showing.
std::vector<bool> Activations(const std::vector<const void*>& focus) {
  ActivationTracker tracker;
  EXPECT_TRUE(tracker.Shown());
  EXPECT_FALSE(tracker.Shown());
  std::vector<bool> result;
  for (const void* now : focus) result.push_back(tracker.FocusChanged(now, main));
  return result;
}

TEST(Activation, OnlyAReturnFromOneOfOurWindowsCounts) {
  struct Case {
    const char* Name;
    std::vector<const void*> Focus;
    std::vector<bool> Expected;
  };
  // Losing the focus to no window does not erase an earlier dialog: main, dialog, nullptr, main
  // still ends in true, whereas main, nullptr, main does not.
  const Case cases[] = {
      {"first focus", {main}, {false}},
      {"dialog closed", {main, dialog, main}, {false, false, true}},
      {"through no window", {main, dialog, nullptr, main}, {false, false, false, true}},
      {"other application", {main, nullptr, main}, {false, false, false}},
      {"other application while a dialog is open",
       {main, dialog, nullptr, dialog, main},
       {false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Activations(c.Focus), c.Expected) << c.Name;
  }
}

TEST(Activation, SettlingMakesTheNextReturnNoActivation) {
  ActivationTracker tracker;
  tracker.Shown();
  tracker.FocusChanged(main, main);
  tracker.FocusChanged(dialog, main);
  // Without this call the next change would count, as in the "dialog closed" case above.
  tracker.Settle(main);
  EXPECT_FALSE(tracker.FocusChanged(main, main));
  EXPECT_FALSE(tracker.FocusChanged(nullptr, main));
}

TEST(Activation, NothingCountsBeforeTheFirstShowing) {
  ActivationTracker tracker;
  tracker.FocusChanged(dialog, main);
  EXPECT_FALSE(tracker.FocusChanged(main, main));
}

}  // namespace
}  // namespace vnr5
