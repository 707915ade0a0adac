// The battle space: a box around the origin, and the tests bodies use to stay inside it.
#pragma once

#include "engine/vec_math.h"

namespace vnr5 {

struct Box {
  Vec3 Min;
  Vec3 Max;
};

// Half-extents of the battle space before the factor 1.5 (world units).
inline constexpr double kWorldHalfX = 5500;
inline constexpr double kWorldHalfY = 4000;
inline constexpr double kWorldHalfZ = 3300;
inline constexpr double kWorldFactor = 1.5;

// (-8250, -6000, -4950) to (8250, 6000, 4950) once set up; starts set up.
extern Box WorldBox;
void SetupWorldBox();

// 0 inside or on a face; otherwise ±1, ±2, ±3 for the crossed face of x, y or z (positive beyond
// the maximum). When several faces are crossed the last test in the order +x, +y, +z, -x, -y, -z
// wins.
int BoxSide(Vec3 p, const Box& box);
// -v, with the component of the axis |code| names tripled as well: turns a body that left the box
// back towards the inside. Not a mirror reflection.
Vec3 TurnBack(Vec3 v, int code);
// p moved 50 units inside WorldBox on every axis that lies outside it.
Vec3 ClampToWorld(Vec3 p);

}  // namespace vnr5
