// Flying with the mouse: while a battle runs in the window in front, with nothing over the view
// (no dialog, memo, pause or end text), the pointer is hidden and put back at the main view's
// centre after every frame; how far it moved in that frame is a stick, left and right turning,
// forward (up) the nose down and back up, MouseSensitivity hundredths of a whole turn step per
// pixel. Keeping the pointer in place needs a window system that lets a program move it (X11);
// Wayland does not, and there mouse flight stays off.
#pragma once

#include "input/pad_state.h"
#include "ui/control_bindings.h"

namespace vnr5 {

// Whether the mouse steers now: switched on, the window in front, the platform able to move the
// pointer, a battle running and not decided, not paused, no memo and the game's hooks in place.
bool MouseFlies(const ControlBindings& bindings, bool windowActive, bool pointerMovable);

// The pointer's motion over one frame, in pixels (down positive), as the left stick.
PadState MouseStick(int dx, int dy, int sensitivity);
// The turns on the left stick's halves without a dead zone: what MouseStick is read with.
const ControlBindings& MouseStickBindings();

}  // namespace vnr5
