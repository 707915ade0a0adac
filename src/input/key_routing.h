// Which action a pressed key stands for under the player's bindings, and how a pressed key is
// stored when the player binds it.
#pragma once

#include <optional>

#include "input/bindings.h"
#include "input/keys.h"

namespace vnr5 {

// The first action in the table's order one of whose keys is the pressed one.
std::optional<ControlAction> ActionOfKey(const ControlBindings& bindings, const PressedKey& key);
// The bound key a pressed key is stored as: by its US place where it has one.
KeyId BindableKey(const PressedKey& key);

}  // namespace vnr5
