// Pad reads as actions.
#include "input/pad_routing.h"

#include <algorithm>

#include "input/pad_inputs.h"

namespace vnr5 {

float PadShare(const ControlBindings& bindings, const PadState& pad, std::string_view input) {
  // An empty input means nothing is bound; it must leave here because size() - 1 below would wrap
  // around.
  if (input.empty() || !pad.Connected) return 0;
  const int button = PadButtonIndex(input);
  if (button >= 0) return pad.Buttons[button] ? 1.0f : 0.0f;
  const int axis = PadAxisIndex(input.substr(0, input.size() - 1));
  if (axis < 0) return 0;
  const AxisTuning& tuning = bindings.Axes[axis];
  // Invert swaps the halves: "leftx-" on an inverted axis reads positive values. After the sign,
  // travel is positive only when the stick is on the wanted half.
  const float sign = (input.back() == '-') != tuning.Invert ? -1.0f : 1.0f;
  const float travel = sign * pad.Axes[axis];
  const auto deadZone = static_cast<float>(tuning.DeadZone);
  if (travel <= deadZone) return 0;
  // All the way is 1 exactly: (1 - d) / (1 - d).
  return std::min(1.0f, (std::min(travel, 1.0f) - deadZone) / (1.0f - deadZone));
}

// held_ keeps the share last reported for each action. A disconnected pad gives shares of 0, so
// the next call releases whatever was held.
std::vector<PadChange> PadRouter::Update(const ControlBindings& bindings, const PadState& pad) {
  std::vector<PadChange> changes;
  for (int i = 0; i < kControlActionCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    const float share = PadShare(bindings, pad, bindings.Pad[i]);
    // Turns report every new share, other actions only a crossing between 0 and above: going from
    // 0.3 to 0.6 is a change for a turn and nothing for the rest.
    const bool changed = IsTurnAction(action) ? share != held_[i] : (share > 0) != (held_[i] > 0);
    if (!changed) continue;
    held_[i] = share;
    changes.push_back({action, share});
  }
  return changes;
}

}  // namespace vnr5
