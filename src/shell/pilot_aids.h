// The pilot aids drawn into a view after its bodies, while Settings.Assist is on: the stars and
// the dust in both views; in the main view's rectangle also the enemies' boxes (or the arrow to
// the nearest), the viewed ship's health and rockets as numbers, and in Play the gun's aim point
// and the lead point on the nearest enemy in reach. They read the world and change nothing in it.
#pragma once

#include "engine/gfx_device.h"
#include "engine/vec_math.h"

namespace vnr5 {

enum class AidView { Main, Second };

// Draws the aids of the view in the window's `where` rectangle, rendered with `view` and
// `projection`, through Graphics.Device inside its scene. Leaves depth testing on, as bodies
// expect it. The first failing device call ends the aids and its result is returned; the frame
// goes on without them.
GfxResult DrawPilotAids(AidView where, const Mat4& view, const Mat4& projection);

}  // namespace vnr5
