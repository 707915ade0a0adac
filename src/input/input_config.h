// The input model's capacities and limits, shared by its units.
#pragma once

namespace vnr5 {

// Keys an action can be bound to.
inline constexpr int kKeysPerAction = 2;
// Mouse flight's sensitivity: hundredths of a whole turn step per pixel the pointer moves in one
// frame.
inline constexpr int kLeastSensitivity = 1;
inline constexpr int kMostSensitivity = 100;
inline constexpr int kDefaultSensitivity = 5;

}  // namespace vnr5
