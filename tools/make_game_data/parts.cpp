// Shared ship parts built from sweeps.
#include "parts.h"

#include <algorithm>
#include <limits>

namespace vnr5::data {

// Turns a few dimensions into rings and appends the swept skins to the caller's ElementBuilder.
// Gun pods and pylons are described for the right side only and pass through this function, which
// sweeps the given rings and then their mirror images with the same options; the nozzle sweeps its
// rings directly. HullTopAt and TopViewOfPatch add no geometry: they measure existing sections or
// rings so that other parts and pictures fit them.
void AddMirroredPair(ElementBuilder& builder, const std::vector<Ring>& rightRings,
                     const SweepOptions& options) {
  Sweep(builder, rightRings, options);
  std::vector<Ring> left;
  for (const Ring& ring : rightRings) left.push_back(MirrorX(ring));
  Sweep(builder, left, options);
}

// All proportions derive from radius and length. With radius 11, length 130 and the muzzle at z =
// 14, the barrel has radius 3.85 back to z = -18.5, and the pod ends at z = -116. Both end rings
// have a width, so both are capped.
void AddGunPods(ElementBuilder& builder, int group, Vec3 muzzle, float radius, float length) {
  const float barrel = radius * 0.35f;
  // z offset behind the muzzle and radius of each ring, from the barrel tip to the pod's tail.
  const float profile[][2] = {{0, barrel},
                              {length * 0.25f, barrel},
                              {length * 0.33f, radius * 0.8f},
                              {length * 0.42f, radius},
                              {length * 0.88f, radius},
                              {length, radius * 0.35f}};
  std::vector<Ring> rings;
  for (const auto& step : profile) {
    rings.push_back(
        SuperEllipseRing({muzzle.x, muzzle.y, muzzle.z - step[0]}, step[1], step[1], 2, 12));
  }
  SweepOptions options;
  options.Group = group;
  options.Uv = AroundAlong();
  options.CapFirst = true;
  options.CapLast = true;
  AddMirroredPair(builder, rings, options);
}

void AddPylons(ElementBuilder& builder, int group, float x, float top, float bottom, float zFront,
               float zBack) {
  const Vec3 across{1, 0, 0};
  const std::vector<Ring> rings = {
      AirfoilRing({x, top, zFront}, {x, top, zBack}, across, 6),
      AirfoilRing({x, bottom, zFront + 10}, {x, bottom, zBack}, across, 5)};
  SweepOptions options;
  options.Group = group;
  options.Uv = AroundAlong();
  options.Smooth = false;
  options.CapLast = true;
  AddMirroredPair(builder, rings, options);
}

// Works from the outside in, each stage reusing the previous ring so that the edges meet. A last
// shell step of {-314, 49, 24} with inset 5, depth 18 and shrink 0.85 gives a lip ring at z = -315
// of 44 by 19 and a core at z = -297 of 37.4 by 16.15. The inset must stay below both half sizes.
void AddNozzle(ElementBuilder& builder, int shellGroup, int glowGroup, const NozzleShape& shape) {
  const auto ring = [&](float z, float halfWidth, float halfHeight) {
    return SuperEllipseRing({shape.X, shape.Y, z}, halfWidth, halfHeight, shape.Exponent,
                            shape.Points);
  };
  std::vector<Ring> shell;
  for (const auto& step : shape.Shell) shell.push_back(ring(step[0], step[1], step[2]));
  SweepOptions outer;
  outer.Group = shellGroup;
  outer.Uv = AroundAlong();
  Sweep(builder, shell, outer);

  const auto& back = shape.Shell.back();
  const Ring lipInner = ring(back[0] - 1, back[1] - shape.LipInset, back[2] - shape.LipInset);
  SweepOptions lip = outer;
  lip.Facing = Vec3{0, 0, -1};
  Sweep(builder, {shell.back(), lipInner}, lip);

  const Ring core = ring(back[0] - 1 + shape.Depth, (back[1] - shape.LipInset) * shape.InnerShrink,
                         (back[2] - shape.LipInset) * shape.InnerShrink);
  SweepOptions inner = outer;
  inner.Inward = true;
  Sweep(builder, {lipInner, core}, inner);

  const float w = (back[1] - shape.LipInset) * shape.InnerShrink;
  const float h = (back[2] - shape.LipInset) * shape.InnerShrink;
  Fan(builder, glowGroup, core, {0, 0, -1},
      RearView(shape.X - w, shape.X + w, shape.Y - h, shape.Y + h));
}

// Needs sections whose z falls strictly from one to the next, since t divides by their distance. A
// z on a shared section is answered by the earlier pair, with the same height.
float HullTopAt(std::span<const HullSection> sections, float z) {
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const HullSection& a = sections[i];
    const HullSection& b = sections[i + 1];
    if (z <= a[0] && z >= b[0]) {
      const float t = (a[0] - z) / (a[0] - b[0]);
      return a[1] + a[3] + (b[1] + b[3] - a[1] - a[3]) * t;
    }
  }
  return 0;
}

UvMap TopViewOfPatch(const std::vector<Ring>& rings, int i0, int i1, int j0, int j1) {
  float x0 = std::numeric_limits<float>::max(), x1 = -x0, z0 = x0, z1 = -x0;
  for (int i = i0; i <= i1; ++i) {
    const auto& points = rings[static_cast<std::size_t>(i)].Points;
    for (int j = j0; j <= j1; ++j) {
      // Point numbers wrap, so a patch may run past the last point to point 0; ring numbers do not
      // and must exist.
      const Vec3 p = points[static_cast<std::size_t>(j) % points.size()];
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      z0 = std::min(z0, p.z);
      z1 = std::max(z1, p.z);
    }
  }
  return TopView(x0, x1, z0, z1);
}

}  // namespace vnr5::data
