// The pad's input names.
#include "input/pad_inputs.h"

#include <algorithm>
#include <cmath>

namespace vnr5 {

namespace {

// The match is exact and case-sensitive. Both name tables follow the order of PadState's arrays,
// so the index found also serves for Axes or Buttons.
int IndexIn(std::string_view name, const auto& names) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

int PadAxisIndex(std::string_view name) {
  return IndexIn(name, kPadAxisNames);
}

int PadButtonIndex(std::string_view name) {
  return IndexIn(name, kPadButtonNames);
}

bool IsPadInput(std::string_view name) {
  if (PadButtonIndex(name) >= 0) return true;
  // The length is tested first because back() needs a character, and an axis name must remain once
  // the sign is cut off. "leftx" without a sign is refused.
  if (name.size() < 2 || (name.back() != '+' && name.back() != '-')) return false;
  return PadAxisIndex(name.substr(0, name.size() - 1)) >= 0;
}

// A held button wins over any stick. The axis test is strict, so exactly 0.5 does not count, while
// -0.7 on the first axis gives "leftx-".
std::string PushedPadInput(const PadState& pad) {
  constexpr float kHalfWay = 0.5f;
  if (!pad.Connected) return "";
  for (int button = 0; button < kPadButtonCount; ++button) {
    if (pad.Buttons[button]) return std::string(kPadButtonNames[button]);
  }
  for (int axis = 0; axis < kPadAxisCount; ++axis) {
    const float value = pad.Axes[axis];
    if (std::abs(value) > kHalfWay) {
      return std::string(kPadAxisNames[axis]) + (value < 0 ? "-" : "+");
    }
  }
  return "";
}

}  // namespace vnr5
