// Flying with the mouse: how far the pointer moved over one frame is a stick, left and right
// turning, forward (up) the nose down and back up, MouseSensitivity hundredths of a whole turn step
// per pixel. When the mouse steers is the shell's (shell/controls.h).
#pragma once

#include "input/bindings.h"
#include "input/pad_state.h"

namespace vnr5 {

// The pointer's motion over one frame, in pixels (down positive), as the left stick.
PadState MouseStick(int dx, int dy, int sensitivity);
// The turns on the left stick's halves without a dead zone: what MouseStick is read with.
const ControlBindings& MouseStickBindings();

}  // namespace vnr5
