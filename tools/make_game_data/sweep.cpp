// Sweeping rings into triangles. Smooth surfaces share a vertex per ring point and colour group,
// with the normal taken from the tangents around and along the surface; flat ones give every
// triangle its own vertices.
#include "sweep.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace vnr5::data {

namespace {

// Distance from a ring's centre below which a point is too close to give a usable outward
// direction.
constexpr double kTinyLength = 1e-6;

// Works on references to the caller's rings and options, so it must not outlive the Sweep call
// that makes it. Sweep checks the ring sizes first, because the constructor already reads the
// first ring.
class SweepBuilder {
 public:
  SweepBuilder(ElementBuilder& builder, const std::vector<Ring>& rings, const SweepOptions& options)
      : builder_(builder), rings_(rings), options_(options), points_(rings.front().Points.size()) {
    along_.push_back(0);
    for (std::size_t i = 1; i < rings.size(); ++i) {
      along_.push_back(along_.back() + static_cast<float>(VecLength(
                                           VecFromTo(rings[i - 1].Centre, rings[i].Centre))));
    }
    // The last element holds the total length and is itself divided last, so the earlier divisions
    // still see the undivided total. The rocket body, 688 units long, gets 30 / 688 = 0.044 for
    // its second ring. If all centres coincide, every value is 0.
    for (float& a : along_) a = along_.back() > 0 ? a / along_.back() : 0;
  }

  void Sides() {
    // An open ring has no quad from its last point back to the first. On a closed ring the last
    // quad reaches index points_, which Point wraps to 0.
    const int segments = options_.ClosedRings ? points_ : points_ - 1;
    for (int i = 0; i + 1 < static_cast<int>(rings_.size()); ++i) {
      const Vec3 middle = VecLerp(rings_[i].Centre, rings_[i + 1].Centre, 0.5);
      for (int j = 0; j < segments; ++j) {
        const int group = options_.GroupOf ? options_.GroupOf(i, j) : options_.Group;
        const Corner c00{i, j}, c01{i, j + 1}, c10{i + 1, j}, c11{i + 1, j + 1};
        // Each quad between the rings as two triangles.
        Triangle(group, {c00, c01, c11}, middle);
        Triangle(group, {c00, c11, c10}, middle);
      }
    }
  }

  // Points from the neighbouring ring out through this end. Caps take Group and Uv only; GroupOf
  // and GroupUv apply to the sides. The lambda replaces the zero Fan passes for `along` with this
  // ring's own value.
  void Cap(int ring, int neighbour) {
    const Vec3 outward = VecNormalize(VecFromTo(rings_[neighbour].Centre, rings_[ring].Centre));
    const float along = along_[ring];
    Fan(builder_, options_.Group, rings_[ring], outward,
        [&](Vec3 pos, float around, float) { return options_.Uv(pos, around, along); });
  }

 private:
  struct Corner {
    int Ring;
    int Index;
  };

  Vec3 Point(int ring, int index) const {
    return rings_[ring].Points[static_cast<std::size_t>(index % points_)];
  }
  // The index is not wrapped here: on a closed ring of 16 points, index 16 lies on point 0 but
  // gives 1 instead of 0, so the texture runs on to its edge rather than jumping back across the
  // last quad.
  float Around(int index) const {
    return static_cast<float>(index) /
           static_cast<float>(options_.ClosedRings ? points_ : points_ - 1);
  }
  Vec3 Away(Vec3 direction) const { return options_.Inward ? VecScale(direction, -1) : direction; }

  MeshVertex Make(int group, Corner c) const {
    const Vec3 pos = Point(c.Ring, c.Index);
    const auto own = options_.GroupUv.find(group);
    const UvMap& uv = own != options_.GroupUv.end() ? own->second : options_.Uv;
    const auto t = uv(pos, Around(c.Index), along_[c.Ring]);
    return {pos, SmoothNormal(c), t[0], t[1]};
  }

  // The normal from the tangent around the ring and the tangent along the sweep.
  Vec3 SmoothNormal(Corner c) const {
    const int last = static_cast<int>(rings_.size()) - 1;
    // Adding points_ - 1 steps back one point without a negative index. With 16 points, indices 0
    // and 16 both use points 15 and 1, so the shading matches across the seam. Open rings and the
    // end rings use one-sided differences instead.
    const int before = options_.ClosedRings ? c.Index + points_ - 1 : std::max(c.Index - 1, 0);
    const int after = options_.ClosedRings ? c.Index + 1 : std::min(c.Index + 1, points_ - 1);
    const Vec3 around = VecFromTo(Point(c.Ring, before), Point(c.Ring, after));
    const Vec3 along = VecFromTo(Point(std::max(c.Ring - 1, 0), c.Index),
                                 Point(std::min(c.Ring + 1, last), c.Index));
    Vec3 normal = VecCross(around, along);
    // The hint only decides the sign of the cross product, whose direction depends on the order of
    // the points and rings.
    Vec3 hint = Away(VecFromTo(rings_[c.Ring].Centre, Point(c.Ring, c.Index)));
    if (options_.Facing) {
      hint = *options_.Facing;
    } else if (VecLength(hint) < kTinyLength) {
      // A ring shrunk to a point: the tip of the surface faces along the axis.
      const int neighbour = c.Ring == 0 ? 1 : c.Ring - 1;
      // All points of such a ring coincide, so the tangent around it vanishes and the cross
      // product is useless. The rocket's nose at z = 0, with its neighbour at z = -30, gets a
      // normal along +z.
      hint = VecFromTo(rings_[neighbour].Centre, rings_[c.Ring].Centre);
      normal = hint;
    }
    if (VecDot(normal, hint) < 0) normal = VecScale(normal, -1);
    return VecNormalize(normal);
  }

  int Shared(int group, Corner c) {
    // The unwrapped index keeps the two seam vertices apart, as they differ in texture
    // coordinates. The group is in the key because GroupUv may map the same point differently.
    const auto key = std::make_tuple(group, c.Ring, c.Index);
    const auto found = shared_.find(key);
    if (found != shared_.end()) return found->second;
    const int index = builder_.AddVertex(Make(group, c));
    shared_.emplace(key, index);
    return index;
  }

  // A triangle facing away from `middle`, the middle of its segment of the sweep's axis.
  void Triangle(int group, std::array<Corner, 3> corners, Vec3 middle) {
    Vec3 centroid;
    for (const Corner& c : corners) {
      centroid = VecAdd(centroid, VecScale(Point(c.Ring, c.Index), 1.0 / 3));
    }
    // The corner order from Sides is the same whatever Inward or Facing say, so this vector alone
    // tells the element builder which side is the front.
    const Vec3 outward = options_.Facing ? *options_.Facing : Away(VecFromTo(middle, centroid));
    if (options_.Smooth) {
      builder_.AddTriangle(group, Shared(group, corners[0]), Shared(group, corners[1]),
                           Shared(group, corners[2]), outward);
    } else {
      builder_.AddFlatTriangle(group, Make(group, corners[0]), Make(group, corners[1]),
                               Make(group, corners[2]), outward);
    }
  }

  ElementBuilder& builder_;
  const std::vector<Ring>& rings_;
  const SweepOptions& options_;
  int points_;
  std::vector<float> along_;
  std::map<std::tuple<int, int, int>, int> shared_;
};

}  // namespace

// Uv must be set whenever a cap is asked for or a group lacks its own entry in GroupUv, since
// calling an empty std::function throws.
void Sweep(ElementBuilder& builder, const std::vector<Ring>& rings, const SweepOptions& options) {
  if (rings.size() < 2 || rings.front().Points.size() < 2) {
    throw std::invalid_argument("a sweep needs two rings of at least two points");
  }
  for (const Ring& ring : rings) {
    if (ring.Points.size() != rings.front().Points.size()) {
      throw std::invalid_argument("the rings of a sweep differ in size");
    }
  }
  SweepBuilder sweep(builder, rings, options);
  sweep.Sides();
  const int last = static_cast<int>(rings.size()) - 1;
  if (options.CapFirst) sweep.Cap(0, 1);
  if (options.CapLast) sweep.Cap(last, last - 1);
}

// The last triangle joins the final point to the first, so an open arc is closed by a straight
// edge. Its second `around` value is 1, not 0, and the centre always gets 0.
void Fan(ElementBuilder& builder, int group, const Ring& ring, Vec3 outward, const UvMap& uv) {
  const auto vertex = [&](Vec3 pos, float around) {
    const auto t = uv(pos, around, 0);
    return MeshVertex{pos, outward, t[0], t[1]};
  };
  const auto count = ring.Points.size();
  for (std::size_t j = 0; j < count; ++j) {
    const float around = static_cast<float>(j) / static_cast<float>(count);
    const float next = static_cast<float>(j + 1) / static_cast<float>(count);
    builder.AddFlatTriangle(group, vertex(ring.Centre, 0), vertex(ring.Points[j], around),
                            vertex(ring.Points[(j + 1) % count], next), outward);
  }
}

namespace {

// std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of the
// magnitude and the sign put back.
float SignedPower(double value, double exponent) {
  return static_cast<float>(std::copysign(std::pow(std::abs(value), exponent), value));
}

}  // namespace

Ring SuperEllipseRing(Vec3 centre, float halfWidth, float halfHeight, float exponent, int points) {
  Ring ring{{}, centre};
  for (int j = 0; j < points; ++j) {
    // With 16 points, j = 0 is the bottom, 4 is +x and 8 the top. At 45 degrees the cosine 0.707
    // stays 0.707 for exponent 2, but becomes 0.841 for 4 and 0.5 for 1.
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * j / points;
    ring.Points.push_back({centre.x + halfWidth * SignedPower(std::cos(angle), 2 / exponent),
                           centre.y + halfHeight * SignedPower(std::sin(angle), 2 / exponent),
                           centre.z});
  }
  return ring;
}

Ring ArcRing(Vec3 centre, float halfWidth, float height, float exponent, int points) {
  Ring ring{{}, centre};
  for (int j = 0; j < points; ++j) {
    // Dividing by points - 1 puts a point on both ends of the arc, so at least two points are
    // needed. Sweeping such rings as an open surface needs ClosedRings off.
    const double angle = std::numbers::pi * j / (points - 1);
    ring.Points.push_back({centre.x + halfWidth * SignedPower(std::cos(angle), 2 / exponent),
                           centre.y + height * SignedPower(std::sin(angle), 2 / exponent),
                           centre.z});
  }
  return ring;
}

// The points run down one side and back up the other, so the ring is closed. `across` is
// normalised, so only its direction counts. A thickness of 7 gives offsets of 3.5 at 30 % of the
// chord and 2.1 at 70 %.
Ring AirfoilRing(Vec3 leading, Vec3 trailing, Vec3 across, float thickness) {
  const Vec3 side = VecScale(VecNormalize(across), thickness / 2);
  const Vec3 thick = VecLerp(leading, trailing, 0.3);
  const Vec3 thin = VecLerp(leading, trailing, 0.7);
  return {{leading, VecAdd(thick, side), VecAdd(thin, VecScale(side, 0.6)), trailing,
           VecAdd(thin, VecScale(side, -0.6)), VecAdd(thick, VecScale(side, -1))},
          VecLerp(leading, trailing, 0.5)};
}

// The point order is kept, so the mirrored ring runs the opposite way round. Sweep still faces it
// correctly, because it orients by the centres and not by the order.
Ring MirrorX(const Ring& ring) {
  Ring mirrored = ring;
  for (Vec3& p : mirrored.Points) p.x = -p.x;
  mirrored.Centre.x = -mirrored.Centre.x;
  return mirrored;
}

UvMap AroundAlong() {
  return [](Vec3, float around, float along) { return std::array<float, 2>{around, along}; };
}

// Larger z is the front and maps to v = 0. For x from -10 to 10 and z from 0 to 40, the point x =
// 5, z = 30 gives (0.75, 0.25). Points outside the rectangle are not clamped, and neither range
// may be empty.
UvMap TopView(float x0, float x1, float z0, float z1) {
  return [=](Vec3 p, float, float) {
    return std::array<float, 2>{(p.x - x0) / (x1 - x0), (z1 - p.z) / (z1 - z0)};
  };
}

// The top edge y1 maps to v = 0, and u grows with x. The bounds are captured by value, so the
// mapping can be stored after this call returns.
UvMap RearView(float x0, float x1, float y0, float y1) {
  return [=](Vec3 p, float, float) {
    return std::array<float, 2>{(p.x - x0) / (x1 - x0), (y1 - p.y) / (y1 - y0)};
  };
}

}  // namespace vnr5::data
