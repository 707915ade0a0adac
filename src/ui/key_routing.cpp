// Pressed keys and their actions.
#include "ui/key_routing.h"

#include <Qt>

#include "ui/app_messages.h"

namespace vnr5 {

namespace {

// Named keys (arrows, Enter) bound without the pad's mark take the pad's keys of the same name
// too, as the original table did with Num Lock off.
constexpr int kFirstNamedKey = Qt::Key_Escape;

bool Matches(const KeyId& bound, const PressedKey& pressed) {
  if (bound.QtKey == 0) return false;
  const uint32_t place = UsScanCodeOf(bound);
  if (place != 0 && pressed.ScanCode != 0) return place == pressed.ScanCode;
  if (bound.QtKey != pressed.Key.QtKey) return false;
  return bound.Keypad == pressed.Key.Keypad || (!bound.Keypad && bound.QtKey >= kFirstNamedKey);
}

// The virtual keys of the original table's keys for the game's actions, the pad's digits among
// them.
bool IsOriginalGameKey(int32_t virtualKey) {
  static const ControlBindings original = DefaultBindings();
  for (int i = 0; i < kControlActionCount; ++i) {
    if (InfoOf(static_cast<ControlAction>(i)).GameKey == 0) continue;
    for (const KeyId& key : original.Keys[i]) {
      if (key.QtKey != 0 && VirtualKeyOf(key.QtKey, key.Keypad) == virtualKey) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ControlAction> ActionOfKey(const ControlBindings& bindings, const PressedKey& key) {
  for (int i = 0; i < kControlActionCount; ++i) {
    for (const KeyId& bound : bindings.Keys[i]) {
      if (Matches(bound, key)) return static_cast<ControlAction>(i);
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

KeyRoute RouteKey(const ControlBindings& bindings, const PressedKey& key, int32_t virtualKey) {
  KeyRoute route;
  route.Action = ActionOfKey(bindings, key);
  if (route.Action) {
    route.GameKey = InfoOf(*route.Action).GameKey;
  } else if (!IsOriginalGameKey(virtualKey)) {
    route.GameKey = virtualKey;
  }
  return route;
}

}  // namespace vnr5
