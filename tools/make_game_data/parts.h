// Parts shared by the ship models: wings mirrored to both sides, gun pods, rocket pylons, engine
// nozzles with a glowing core, and the texture mapping of a patch of a swept hull. Model units.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "element_builder.h"
#include "sweep.h"

namespace vnr5::data {

// Sweeps the right-hand rings (x > 0) and their mirror image on the left.
void AddMirroredPair(ElementBuilder& builder, const std::vector<Ring>& rightRings,
                     const SweepOptions& options);

// A gun pod on each side, its barrel ending at `muzzle` (right side; mirrored to the left) and its
// body reaching `length` behind it.
void AddGunPods(ElementBuilder& builder, int group, Vec3 muzzle, float radius, float length);

// A thin vertical plate on each side from `top` down to `bottom` (right side given), chord
// running from z = zFront to z = zBack.
void AddPylons(ElementBuilder& builder, int group, float x, float top, float bottom, float zFront,
               float zBack);

// An engine nozzle opening backwards: the outer shell through `shell` (front to back), a lip, the
// inside narrowing forward by `depth` to the glowing core. Rings are superellipses around the
// line through (x, y) parallel to the ship's axis.
struct NozzleShape {
  float X = 0;
  float Y = 0;
  std::vector<std::array<float, 3>> Shell;  // z, half width, half height, front to back
  float LipInset = 6;
  float Depth = 20;
  float InnerShrink = 0.85f;
  float Exponent = 2;
  int Points = 24;
};
void AddNozzle(ElementBuilder& builder, int shellGroup, int glowGroup, const NozzleShape& shape);

// A hull given as sections (z, centre height, half width, half height) from the nose back: the
// height of its top at z, interpolated between sections, for parts that sit on the hull.
using HullSection = float[4];
float HullTopAt(std::span<const HullSection> sections, float z);

// A top-view mapping that spans exactly the ring points i0..i1, j0..j1 (all inclusive).
UvMap TopViewOfPatch(const std::vector<Ring>& rings, int i0, int i1, int j0, int j1);

}  // namespace vnr5::data
