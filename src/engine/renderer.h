// The graphics device at start-up and the rendering of one view: the scene light, the
// projections, and the begin-clear-draw-end-present sequence that stops at the first failing
// call. What is drawn comes from above: the world hands in its drawing routine.
#pragma once

#include <functional>
#include <string>

#include "engine/gfx_device.h"
#include "engine/vec_math.h"

namespace vnr5 {

// Projection parameters of both views: near and far planes (world units) and the vertical
// fields of view (radians) in Play and Show.
inline constexpr double kNearPlane = 0.1;
inline constexpr double kFarPlane = 100000;
inline constexpr double kPlayFieldOfView = 0.5;
inline constexpr double kShowMainFieldOfView = 0.4;
inline constexpr double kShowSecondFieldOfView = 0.9;

// The single point light: white with a touch of blue, behind the battle space, range 20000.
GfxLight MakeSceneLight();

// Start-up of the graphics device for a main view of width x height pixels (steps 1 and 2 of the
// device set-up). The source rectangle is set first; then the device is made (hardware vertex
// processing first unless forced off, software when that fails), the light and projections set
// up and loaded. Returns the first failing call's code, or 0; -1 when there is no platform. The
// device is kept in Graphics.
GfxResult InitGraphicsDevice(GfxPlatform* platform, int32_t width, int32_t height,
                             bool forceSoftwareVertexProcessing);
// Drops the device made at start-up.
void ReleaseGraphicsDevice();

// Renders the world with `view` and `projection` and presents the frame into `rect` moved by
// (offsetX, offsetY) of the back surface. `drawWorld` draws every body; its failures are its
// own. The first failing call ends the view and its code is returned; 0 when the frame was
// presented or when there is no device or back surface to render with.
GfxResult RenderView(const GfxRect& rect, const Mat4& view, int32_t offsetX, int32_t offsetY,
                     const Mat4& projection, const std::function<void()>& drawWorld);

// The description of a device result for the error report; empty for codes it does not know.
std::string DescribeGfxResult(GfxResult result);

}  // namespace vnr5
