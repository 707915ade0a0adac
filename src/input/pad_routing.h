// The gamepad under the player's bindings: each read of the pad becomes presses and releases of
// the actions bound to its buttons and axis halves, as keys would give them. An axis half counts
// beyond its dead zone and gives the share of the rest of its travel, which the turns take in
// proportion (a stick held all the way turns as the held key does).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "input/bindings.h"
#include "input/pad_state.h"

namespace vnr5 {

struct PadChange {
  ControlAction Action;
  // 0 lets go; above 0 the action is held, by that share of a full turn for the turns.
  float Share;
};

class PadRouter {
 public:
  // What changed since the last read: presses, releases, and new shares of held turns.
  std::vector<PadChange> Update(const ControlBindings& bindings, const PadState& pad);
  // Everything held is let go (the window lost the focus and let go of it itself).
  void Forget() { held_ = {}; }

 private:
  std::array<float, kControlActionCount> held_{};
};

// The share of an input: a button 0 or 1; an axis half beyond the dead zone scaled to 0..1.
float PadShare(const ControlBindings& bindings, const PadState& pad, std::string_view input);

}  // namespace vnr5
