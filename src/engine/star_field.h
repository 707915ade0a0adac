// The sky behind the battle and the dust around the camera, both made from a hash of their
// number or place, never from the game's random sequence: every run and every battle shows the
// same sky, and drawing it cannot change a numbered battle.
#pragma once

#include <cstdint>

#include "engine/engine_config.h"
#include "engine/gfx_device.h"
#include "engine/vec_math.h"

namespace vnr5 {

// Stars are drawn this far from the camera: well inside the far plane (100000), far beyond
// anything in the world box.
inline constexpr double kStarDistance = 50000;
// Stars and dust just outside a view still draw (this share of its half size beyond each edge),
// so that nothing pops in at the edges.
inline constexpr double kSkyViewMargin = 0.05;
// Edge of the cubes of space that hold at most one dust point each (world units), and how many
// cubes reach out from the camera's on every side.
inline constexpr double kDustCell = 300;
inline constexpr int32_t kDustReach = 5;

// A well-mixed 64-bit hash of a number (SplitMix64's finaliser).
uint64_t MixBits(uint64_t value);

// Star number n's direction from the camera (a unit vector, world axes) and its shade 0..3,
// faintest first.
Vec3 StarDirection(int32_t n);
int32_t StarShade(int32_t n);
// The dust point of the cube whose corner is (x, y, z) x kDustCell, or none.
bool DustPointOfCell(int32_t x, int32_t y, int32_t z, Vec3& point);

// Draws the stars the view shows as dots at infinity behind what it has drawn (the depth test
// keeps the bodies in front), with `view` and `projection` of the view. Leaves the view transform
// turned only. The first failing call ends it and its result is returned.
GfxResult DrawStars(GfxDevice& device, const Mat4& view, const Mat4& projection);
// Draws the dust within reach of the camera of `view` that shows in the view as streaks `motion`
// long (world units, the viewed body's move over a few steps) from each point back where the camera
// saw it come from, so speed shows at once.
GfxResult DrawDust(GfxDevice& device, const Mat4& view, const Mat4& projection, Vec3 motion);

}  // namespace vnr5
