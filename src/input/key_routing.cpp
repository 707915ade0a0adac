// Pressed keys and their actions.
#include "input/key_routing.h"

namespace vnr5 {

namespace {

bool Matches(const KeyId& bound, const PressedKey& pressed) {
  if (bound.Code == 0) return false;
  const uint32_t place = UsScanCodeOf(bound);
  if (place != 0 && pressed.ScanCode != 0) return place == pressed.ScanCode;
  if (bound.Code != pressed.Key.Code) return false;
  // Named keys (arrows, Enter) bound without the pad's mark take the pad's keys of the same name
  // too, as the original table did with Num Lock off.
  return bound.Keypad == pressed.Key.Keypad || (!bound.Keypad && bound.Code >= kFirstNamedKey);
}

}  // namespace

std::optional<ControlAction> ActionOfKey(const ControlBindings& bindings, const PressedKey& key) {
  for (const ControlActionInfo& info : kControlActions) {
    for (const KeyId& bound : bindings.Keys[static_cast<int>(info.Action)]) {
      if (Matches(bound, key)) return info.Action;
    }
  }
  return std::nullopt;
}

KeyId BindableKey(const PressedKey& key) {
  if (key.ScanCode != 0) {
    if (const std::optional<KeyId> place = UsKeyAt(key.ScanCode)) return *place;
  }
  return key.Key;
}

}  // namespace vnr5
