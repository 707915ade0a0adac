// Surfaces swept through a row of rings: hulls, wings, fins, nozzles and canopies are all rings of
// points joined by quads, optionally capped at the ends. Model units; rings must all have the
// same number of points.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "element_builder.h"
#include "engine/vec_math.h"

namespace vnr5::data {

struct Ring {
  std::vector<Vec3> Points;
  Vec3 Centre;
};

// Texture coordinates of a surface point, given also where it sits around its ring (0..1) and
// along the sweep (0..1, by the distance between ring centres).
using UvMap = std::function<std::array<float, 2>(Vec3 pos, float around, float along)>;
// The colour group of the quad from point j of ring i to point j + 1 of ring i + 1.
using GroupChooser = std::function<int(int ring, int point)>;

struct SweepOptions {
  int Group = 0;
  GroupChooser GroupOf;
  UvMap Uv;
  // Mappings of particular colour groups chosen by GroupOf, in place of Uv.
  std::map<int, UvMap> GroupUv;
  bool Smooth = true;
  bool ClosedRings = true;
  bool CapFirst = false;
  bool CapLast = false;
  // The surface faces its axis (the inside of a nozzle) instead of facing away from it.
  bool Inward = false;
  // A fixed facing for surfaces that do not face away from an axis (a flat ring at a nozzle lip).
  std::optional<Vec3> Facing;
};

void Sweep(ElementBuilder& builder, const std::vector<Ring>& rings, const SweepOptions& options);
// A flat fan from the ring's centre to its points, facing `outward`.
void Fan(ElementBuilder& builder, int group, const Ring& ring, Vec3 outward, const UvMap& uv);

// A closed ring in the plane z = centre.z, starting at the bottom and running through +x: a
// superellipse with exponent 2 for an ellipse, larger for squarer, 1 for a diamond.
Ring SuperEllipseRing(Vec3 centre, float halfWidth, float halfHeight, float exponent, int points);
// An open arc in the plane z = centre.z from +x over the top to -x.
Ring ArcRing(Vec3 centre, float halfWidth, float height, float exponent, int points);
// A six-point wing section from the leading to the trailing edge, thickest at 30 % of the chord,
// thickness measured along `across`.
Ring AirfoilRing(Vec3 leading, Vec3 trailing, Vec3 across, float thickness);
// The same ring with x negated: the mirror part on the other side of the ship.
Ring MirrorX(const Ring& ring);

// Texture mappings used by several parts.
UvMap AroundAlong();
// A planar mapping of the rectangle (x0..x1, z0..z1) seen from above, the front at the top.
UvMap TopView(float x0, float x1, float z0, float z1);
// A planar mapping of the rectangle (x0..x1, y0..y1) seen from behind.
UvMap RearView(float x0, float x1, float y0, float y1);

}  // namespace vnr5::data
