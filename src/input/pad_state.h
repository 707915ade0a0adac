// A gamepad as the game reads it at one moment, in SDL's game controller layout: the sticks and
// triggers, and the buttons.
#pragma once

#include <array>

namespace vnr5 {

inline constexpr int kPadAxisCount = 6;     // left x, left y, right x, right y, two triggers
inline constexpr int kPadButtonCount = 15;  // a, b, x, y, back, guide, start, two sticks, two
                                            // shoulders, the pad's up, down, left, right

struct PadState {
  bool Connected = false;
  // Sticks -1..1 (left and up negative), triggers 0..1.
  std::array<float, kPadAxisCount> Axes{};
  std::array<bool, kPadButtonCount> Buttons{};
};

}  // namespace vnr5
