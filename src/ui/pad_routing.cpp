// Pad reads as actions.
#include "ui/pad_routing.h"

#include <algorithm>
#include <cmath>

#include "shell/controls.h"
#include "world/flight.h"

namespace vnr5 {

float PadShare(const ControlBindings& bindings, const PadState& pad, std::string_view input) {
  if (input.empty() || !pad.Connected) return 0;
  const int button = PadButtonIndex(input);
  if (button >= 0) return pad.Buttons[button] ? 1.0f : 0.0f;
  // The last character of an axis input names the half, the rest the axis. The empty check above
  // keeps size() - 1 and back() valid.
  const int axis = PadAxisIndex(input.substr(0, input.size() - 1));
  if (axis < 0) return 0;
  const AxisTuning& tuning = bindings.Axes[axis];
  // Pushing towards the bound half makes travel positive, and Invert swaps the halves. For a "-"
  // input an axis at -0.6 gives travel 0.6, or -0.6 and so no share with Invert set.
  const float sign = (input.back() == '-') != tuning.Invert ? -1.0f : 1.0f;
  const float travel = sign * pad.Axes[axis];
  const auto deadZone = static_cast<float>(tuning.DeadZone);
  // With a dead zone of 0.2, a travel of 0.6 gives 0.4 / 0.8 = 0.5.
  if (travel <= deadZone) return 0;
  // All the way is 1 exactly: (1 - d) / (1 - d).
  return std::min(1.0f, (std::min(travel, 1.0f) - deadZone) / (1.0f - deadZone));
}

std::vector<PadChange> PadRouter::Update(const ControlBindings& bindings, const PadState& pad) {
  std::vector<PadChange> changes;
  for (int i = 0; i < kControlActionCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    const float share = PadShare(bindings, pad, bindings.Pad[i]);
    // Turns report each new share; other actions report when they cross zero, so a trigger going
    // from 0.3 to 0.7 sends no second press. A disconnected pad reads as 0 everywhere, which
    // releases what was held.
    const bool changed = IsTurnAction(action) ? share != held_[i] : (share > 0) != (held_[i] > 0);
    if (!changed) continue;
    held_[i] = share;
    changes.push_back({action, share});
  }
  return changes;
}

void ApplyPadChange(const PadChange& change, ShellHost& host,
                    const std::function<void(ControlAction)>& windowAction) {
  if (IsTurnAction(change.Action)) {
    SetTurnShare(TurnKeyOf(change.Action), change.Share);
  } else if (const int32_t key = InfoOf(change.Action).GameKey; key != 0) {
    AppMessage({change.Share > 0 ? MessageKind::KeyDown : MessageKind::KeyUp, key}, host);
  } else if (change.Share > 0) {
    // Actions without a game key land here; their release is dropped.
    windowAction(change.Action);
  }
}

std::string PushedPadInput(const PadState& pad) {
  constexpr float kHalfWay = 0.5f;
  if (!pad.Connected) return "";
  for (int button = 0; button < kPadButtonCount; ++button) {
    if (pad.Buttons[button]) return std::string(kPadButtonNames[button]);
  }
  for (int axis = 0; axis < kPadAxisCount; ++axis) {
    const float value = pad.Axes[axis];
    // The raw sign names the half, whatever Invert says: -0.8 gives "-", while exactly 0.5 is not
    // enough.
    if (std::abs(value) > kHalfWay) {
      return std::string(kPadAxisNames[axis]) + (value < 0 ? "-" : "+");
    }
  }
  return "";
}

bool IsTurnAction(ControlAction action) {
  return TurnKeyOf(action) != 0;
}

int32_t TurnKeyOf(ControlAction action) {
  // The turn actions come first, in the turn keys' order.
  static_assert(static_cast<int>(ControlAction::TurnLeft) + 1 == kTurnLeft &&
                static_cast<int>(ControlAction::RollRight) + 1 == kRollRight);
  // Index 0 becomes turn key 1; 0 is left to mean no turn, which IsTurnAction relies on.
  const int index = static_cast<int>(action);
  return index < kTurnKeyCount ? index + 1 : 0;
}

}  // namespace vnr5
