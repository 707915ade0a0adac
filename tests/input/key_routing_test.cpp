// Pressed keys under the bindings: the action each gives, by place where the platform reports
// places and by code where it does not.
#include "input/key_routing.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

constexpr uint32_t kNoPlace = 0;

PressedKey Pressed(int32_t code, bool keypad, uint32_t scanCode) {
  return {{code, keypad}, scanCode};
}

TEST(KeyRouting, TheDefaultsGiveTheOriginalTablesActions) {
  struct Case {
    const char* what;
    PressedKey key;
    std::optional<ControlAction> action;
  };
  const ControlBindings d = DefaultBindings();
  const Case cases[] = {
      {"arrow", Pressed(kKeyLeft, false, 113), ControlAction::TurnLeft},
      {"pad 4, Num Lock on", Pressed('4', true, 83), ControlAction::TurnLeft},
      {"pad 4, Num Lock off", Pressed(kKeyLeft, true, 83), ControlAction::TurnLeft},
      {"pad 4 without places", Pressed(kKeyLeft, true, kNoPlace), ControlAction::TurnLeft},
      {"pad 4, Num Lock on, without places", Pressed('4', true, kNoPlace), ControlAction::TurnLeft},
      {"pad 9, Num Lock off", Pressed(kKeyPageUp, true, 81), ControlAction::RollLeft},
      {"pad 5, Num Lock off", Pressed(kKeyClear, true, 84), std::nullopt},
      {"left Control", Pressed(kKeyControl, false, 37), ControlAction::Gun},
      {"right Control", Pressed(kKeyControl, false, 105), ControlAction::Gun},
      {"pad Enter", Pressed(kKeyEnter, true, 104), ControlAction::Enter},
      {"A", Pressed('A', false, 38), ControlAction::Faster},
      {"A without places", Pressed('A', false, kNoPlace), ControlAction::Faster},
      {"I, the pilot aids", Pressed('I', false, 31), ControlAction::Aids},
      {"Esc", Pressed(kKeyEscape, false, 9), std::nullopt},
      {"Q", Pressed('Q', false, 24), std::nullopt},
      {"main-row 4", Pressed('4', false, 13), std::nullopt},
      {"main-row 4 without places", Pressed('4', false, kNoPlace), std::nullopt},
      {"F11", Pressed(kKeyF11, false, 95), ControlAction::FullScreen},
      {"F2", Pressed(kKeyF2, false, 68), ControlAction::Controls},
  };
  for (const Case& c : cases) EXPECT_EQ(ActionOfKey(d, c.key), c.action) << c.what;
}

TEST(KeyRouting, AKeyRemovedFromTheTableNoLongerActsAndItsNewKeyDoes) {
  ControlBindings b = DefaultBindings();
  b.Keys[static_cast<int>(ControlAction::TurnLeft)] = {KeyId{'J', false}, KeyId{}};
  EXPECT_EQ(ActionOfKey(b, Pressed('J', false, 44)), ControlAction::TurnLeft);
  for (const PressedKey& old :
       {Pressed(kKeyLeft, false, 113), Pressed('4', true, 83), Pressed(kKeyLeft, true, 83)}) {
    EXPECT_FALSE(ActionOfKey(b, old)) << old.ScanCode;
  }
}

TEST(KeyRouting, LettersAreBoundByTheirPlaceUnderAnyLayout) {
  const ControlBindings d = DefaultBindings();
  // A French keyboard: the US A place types Q, the US Q place types A, the US Z place types W.
  const PressedKey usAPlace = Pressed('Q', false, 38);
  const PressedKey usQPlace = Pressed('A', false, 24);
  const PressedKey usZPlace = Pressed('W', false, 52);
  EXPECT_EQ(ActionOfKey(d, usAPlace), ControlAction::Faster);
  EXPECT_EQ(ActionOfKey(d, usZPlace), ControlAction::Slower);
  // The key that types A is not at Faster's place.
  EXPECT_FALSE(ActionOfKey(d, usQPlace));
  // A key captured there is stored by its place, under its US name.
  EXPECT_EQ(BindableKey(usAPlace), (KeyId{'A', false}));
  EXPECT_EQ(BindableKey(Pressed(kKeyLeft, true, 83)), (KeyId{'4', true}));
  EXPECT_EQ(BindableKey(Pressed(kKeyF5, false, 71)), (KeyId{kKeyF5, false}));
}

}  // namespace
}  // namespace vnr5
