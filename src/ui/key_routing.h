// Which action a pressed key stands for under the player's bindings, and the message the game's
// filter gets for it. A bound key reaches the game as the action's key of the original table, so
// that the game reads the same keys whatever is bound; a key of that table bound to nothing else
// no longer acts; every other key (Esc, the keys that only test the game) goes on as it is.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/control_bindings.h"

namespace vnr5 {

struct PressedKey {
  KeyId Key;
  // The X key code of its place; 0 where the platform reports none.
  uint32_t ScanCode = 0;
};

// The first action in the table's order one of whose keys is the pressed one.
std::optional<ControlAction> ActionOfKey(const ControlBindings& bindings, const PressedKey& key);
// The bound key a pressed key is stored as: by its US place where it has one.
KeyId BindableKey(const PressedKey& key);

struct KeyRoute {
  // The action, when the key is bound to one.
  std::optional<ControlAction> Action;
  // The virtual key the game's filter gets; 0 for none.
  int32_t GameKey = 0;
};
// `virtualKey` is the key's own virtual key (0 for none).
KeyRoute RouteKey(const ControlBindings& bindings, const PressedKey& key, int32_t virtualKey);

}  // namespace vnr5
