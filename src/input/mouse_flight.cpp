// The mouse as a stick.
#include "input/mouse_flight.h"

#include <algorithm>

namespace vnr5 {

namespace {

constexpr int kLeftX = 0;
constexpr int kLeftY = 1;
constexpr float kPercent = 100.0f;

// PadShare gives nothing for travel within the dead zone, so any dead zone above 0 would swallow
// slow mouse motion.
ControlBindings StickTurns() {
  ControlBindings bindings;
  bindings.Pad[static_cast<int>(ControlAction::TurnLeft)] = "leftx-";
  bindings.Pad[static_cast<int>(ControlAction::TurnRight)] = "leftx+";
  bindings.Pad[static_cast<int>(ControlAction::NoseDown)] = "lefty-";
  bindings.Pad[static_cast<int>(ControlAction::NoseUp)] = "lefty+";
  bindings.Axes[kLeftX].DeadZone = 0;
  bindings.Axes[kLeftY].DeadZone = 0;
  return bindings;
}

}  // namespace

// At sensitivity 5 a pixel is worth 0.05, so 8 pixels right give 0.4 on the left x axis and 20 or
// more are held at 1. Moving up makes dy negative, which falls on "lefty-", the nose down.
PadState MouseStick(int dx, int dy, int sensitivity) {
  PadState stick;
  stick.Connected = true;
  const float perPixel = static_cast<float>(sensitivity) / kPercent;
  stick.Axes[kLeftX] = std::clamp(static_cast<float>(dx) * perPixel, -1.0f, 1.0f);
  stick.Axes[kLeftY] = std::clamp(static_cast<float>(dy) * perPixel, -1.0f, 1.0f);
  return stick;
}

const ControlBindings& MouseStickBindings() {
  static const ControlBindings bindings = StickTurns();
  return bindings;
}

}  // namespace vnr5
