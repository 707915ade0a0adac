// The pad's inputs by SDL's game controller names: the buttons, and the axes whose halves
// ("leftx-", "righttrigger+") are bound like buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "input/pad_state.h"

namespace vnr5 {

// The pad's axes and buttons as SDL names them, in its order; triggers rest at 0 and only their
// + half moves.
inline constexpr std::array<std::string_view, kPadAxisCount> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
inline constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {"a",
                                                                                  "b",
                                                                                  "x",
                                                                                  "y",
                                                                                  "back",
                                                                                  "guide",
                                                                                  "start",
                                                                                  "leftstick",
                                                                                  "rightstick",
                                                                                  "leftshoulder",
                                                                                  "rightshoulder",
                                                                                  "dpup",
                                                                                  "dpdown",
                                                                                  "dpleft",
                                                                                  "dpright"};

// The index of a pad axis or button by its name, or -1 when no axis or button has it.
int PadAxisIndex(std::string_view name);
int PadButtonIndex(std::string_view name);
// Whether SDL's game controller knows the input: a button, or an axis name with "+" or "-".
bool IsPadInput(std::string_view name);

// The input a player binds by pressing it: the first button down, else the first axis half pushed
// past half way; empty for none.
std::string PushedPadInput(const PadState& pad);

}  // namespace vnr5
