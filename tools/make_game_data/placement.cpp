// Placement as the loader applies it: scale by s, then by the per-axis scale, then turn about x,
// then z, then y (each stored angle goes through degrees and a 32-bit float, as the loader does),
// then translate.
#include "placement.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace vnr5::data {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// The rotation matrix the loader builds for one stored angle about one axis (0 = x, 1 = y, 2 = z).
Mat3 AxisRotation(float storedRadians, int axis) {
  const auto degrees = static_cast<float>(storedRadians * kDegreesPerRadian);
  const auto radians = static_cast<float>(degrees * std::numbers::pi / 180);
  Vec3 angles;
  if (axis == 0) angles.x = radians;
  if (axis == 1) angles.y = radians;
  if (axis == 2) angles.z = radians;
  return RotationFromAngles(angles);
}

Mat3 Transpose(const Mat3& m) {
  Mat3 t;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) t.m[3 * i + j] = m.m[3 * j + i];
  }
  return t;
}

// The three turns in the order the loader applies them: x, z, y; a zero angle is skipped.
std::vector<Mat3> Turns(const Placement& place) {
  std::vector<Mat3> turns;
  if (place.Rotation.x != 0) turns.push_back(AxisRotation(place.Rotation.x, 0));
  if (place.Rotation.z != 0) turns.push_back(AxisRotation(place.Rotation.z, 2));
  if (place.Rotation.y != 0) turns.push_back(AxisRotation(place.Rotation.y, 1));
  return turns;
}

}  // namespace

Vec3 PlacePosition(Vec3 stored, const Placement& place) {
  const auto s = static_cast<float>(place.Scale);
  Vec3 p = VecScale(stored, s);
  const Vec3 c = place.AxisScale;
  p = {p.x * c.x, p.y * c.y, p.z * c.z};
  for (const Mat3& turn : Turns(place)) p = MatMulVec(turn, p);
  if (VecLength(place.Translation) > 0) p = VecAdd(p, place.Translation);
  return p;
}

Vec3 UnplacePosition(Vec3 modelSpace, const Placement& place) {
  Vec3 p = modelSpace;
  if (VecLength(place.Translation) > 0) p = VecFromTo(place.Translation, p);
  const std::vector<Mat3> turns = Turns(place);
  for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
    p = MatMulVec(Transpose(*turn), p);
  }
  const Vec3 c = place.AxisScale;
  p = {p.x / c.x, p.y / c.y, p.z / c.z};
  return VecScale(p, 1 / static_cast<double>(static_cast<float>(place.Scale)));
}

ElementEntry MakeEntry(StoredElement designed, const Placement& place, std::string firstLabel,
                       std::string secondLabel) {
  for (StoredVertex& vertex : designed.Vertices) vertex.Pos = UnplacePosition(vertex.Pos, place);
  return {std::move(designed), place, std::move(firstLabel), std::move(secondLabel)};
}

}  // namespace vnr5::data
