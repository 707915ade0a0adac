// Keys under the bindings: what reaches the game's filter for each key pressed.
#include "ui/key_routing.h"

#include <gtest/gtest.h>

#include <Qt>

#include "shell/controls.h"

namespace vnr5 {
namespace {

// A scan code of 0 means that the key's place is unknown; routing then has to go by the Qt key
// alone.
constexpr uint32_t kNoPlace = 0;

PressedKey Pressed(int qtKey, bool keypad, uint32_t scanCode) {
  return {{qtKey, keypad}, scanCode};
}

// Runs the default bindings over keys that have an action and keys that have none. A bound key
// gives its action's game key, while an unbound one such as Esc passes its own virtual key
// through.
TEST(KeyRouting, TheDefaultsGiveTheGameTheKeysItReadBefore) {
  struct Case {
    const char* what;
    PressedKey key;
    int32_t virtualKey;  // the key's own
    int32_t gameKey;
  };
  const ControlBindings d = DefaultBindings();
  // Pad 4 arrives as a different Qt key and virtual key depending on Num Lock, but with the same
  // scan code 83, and must turn left both times. Pad 9 is not bound, so it keeps its own key.
  const Case cases[] = {
      {"arrow", Pressed(Qt::Key_Left, false, 113), kVkLeft, kVkLeft},
      {"pad 4, Num Lock on", Pressed(Qt::Key_4, true, 83), kVkNumpad4, kVkLeft},
      {"pad 4, Num Lock off", Pressed(Qt::Key_Left, true, 83), kVkLeft, kVkLeft},
      {"pad 4 without places", Pressed(Qt::Key_Left, true, kNoPlace), kVkLeft, kVkLeft},
      {"pad 9, Num Lock off", Pressed(Qt::Key_PageUp, true, 81), kVkPageUp, kVkPageUp},
      {"pad 5, Num Lock off", Pressed(Qt::Key_Clear, true, 84), kVkClear, kVkClear},
      {"left Control", Pressed(Qt::Key_Control, false, 37), kVkControl, kVkControl},
      {"right Control", Pressed(Qt::Key_Control, false, 105), kVkControl, kVkControl},
      {"pad Enter", Pressed(Qt::Key_Enter, true, 104), kVkEnter, kVkEnter},
      {"A", Pressed(Qt::Key_A, false, 38), kVkA, kVkA},
      {"A without places", Pressed(Qt::Key_A, false, kNoPlace), kVkA, kVkA},
      {"I, the pilot aids", Pressed(Qt::Key_I, false, 31), kVkI, kVkI},
      {"Esc, no action", Pressed(Qt::Key_Escape, false, 9), kVkEscape, kVkEscape},
      {"Q, no action", Pressed(Qt::Key_Q, false, 24), kVkQ, kVkQ},
      {"main-row 4", Pressed(Qt::Key_4, false, 13), '4', '4'},
      {"main-row 4 without places", Pressed(Qt::Key_4, false, kNoPlace), '4', '4'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RouteKey(d, c.key, c.virtualKey).GameKey, c.gameKey) << c.what;
  }
}

TEST(KeyRouting, AKeyRemovedFromTheTableNoLongerActsAndItsNewKeyDoes) {
  ControlBindings b = DefaultBindings();
  // Both of the action's default keys go, the arrow and pad 4: J takes the first slot and an empty
  // KeyId the second.
  b.Keys[static_cast<int>(ControlAction::TurnLeft)] = {KeyId{Qt::Key_J, false}, KeyId{}};
  // The game key belongs to the action, not to the key pressed, so J now sends what the arrow used
  // to send.
  EXPECT_EQ(RouteKey(b, Pressed(Qt::Key_J, false, 44), 'J').GameKey, kVkLeft);
  // A key taken from its action gives 0 and does not fall back to its own virtual key; otherwise
  // the game would still read kVkLeft and turn.
  EXPECT_EQ(RouteKey(b, Pressed(Qt::Key_Left, false, 113), kVkLeft).GameKey, 0);
  EXPECT_EQ(RouteKey(b, Pressed(Qt::Key_4, true, 83), kVkNumpad4).GameKey, 0);
  EXPECT_EQ(RouteKey(b, Pressed(Qt::Key_Left, true, 83), kVkLeft).GameKey, 0);
}

TEST(KeyRouting, LettersAreBoundByTheirPlaceUnderAnyLayout) {
  const ControlBindings d = DefaultBindings();
  // A French keyboard: the US A place types Q, the US Q place types A, the US Z place types W.
  const PressedKey usAPlace = Pressed(Qt::Key_Q, false, 38);
  // Qt reports the letter typed, here A, while the scan code tells the place, here that of the US
  // Q.
  const PressedKey usQPlace = Pressed(Qt::Key_A, false, 24);
  const PressedKey usZPlace = Pressed(Qt::Key_W, false, 52);
  EXPECT_EQ(RouteKey(d, usAPlace, kVkQ).Action, ControlAction::Faster);
  EXPECT_EQ(RouteKey(d, usAPlace, kVkQ).GameKey, kVkA);
  EXPECT_EQ(RouteKey(d, usZPlace, 'W').GameKey, kVkZ);
  // The key that types A is not at Faster's place.
  EXPECT_FALSE(RouteKey(d, usQPlace, kVkA).Action);
  // Passing the virtual key through would hand the game kVkA, the key of Faster, from a place not
  // bound to it, so the route gives 0.
  EXPECT_EQ(RouteKey(d, usQPlace, kVkA).GameKey, 0);
  // A key captured there is stored by its place, under its US name.
  EXPECT_EQ(BindableKey(usAPlace), (KeyId{Qt::Key_A, false}));
  // With Num Lock off pad 4 arrives as Left, but it is stored as pad 4, so one binding covers both
  // states of Num Lock. F5 is stored unchanged.
  EXPECT_EQ(BindableKey(Pressed(Qt::Key_Left, true, 83)), (KeyId{Qt::Key_4, true}));
  EXPECT_EQ(BindableKey(Pressed(Qt::Key_F5, false, 71)), (KeyId{Qt::Key_F5, false}));
}

TEST(KeyRouting, WindowActionsGiveTheGameNoKey) {
  const ControlBindings d = DefaultBindings();
  // The action is returned for the window to carry out, and the key's own virtual key, 122, is
  // held back from the game.
  const KeyRoute full = RouteKey(d, Pressed(Qt::Key_F11, false, 95), 122);
  EXPECT_EQ(full.Action, ControlAction::FullScreen);
  EXPECT_EQ(full.GameKey, 0);
  EXPECT_EQ(RouteKey(d, Pressed(Qt::Key_F2, false, 68), 113).Action, ControlAction::Controls);
}

}  // namespace
}  // namespace vnr5
