// Stars and dust.
#include "engine/star_field.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx_calls.h"
#include "engine/line_batch.h"
#include "engine/view_projection.h"

namespace vnr5 {

namespace {

constexpr int32_t kStarShades = 4;
// A star is a dash this wide seen from the camera (radians): two pixels of the Play view.
constexpr double kStarSize = 0.0015;
// One cube in this many holds a dust point.
constexpr uint64_t kDustSparseness = 3;
// A still camera's dust shows as dots this long (world units).
constexpr double kLeastDust = 3;
constexpr GfxColor kDustColor{0.42f, 0.42f, 0.46f, 1};
constexpr std::array<GfxColor, kStarShades> kStarColors{{
    {0.30f, 0.30f, 0.34f, 1},
    {0.48f, 0.48f, 0.52f, 1},
    {0.75f, 0.74f, 0.70f, 1},
    {1.00f, 1.00f, 1.00f, 1},
}};

// A fraction in [0, 1) from 53 bits of a hash.
double Fraction(uint64_t bits) {
  return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// A star's dash: from At to Tip, world units from the camera.
struct StarDash {
  Vec3 At;
  Vec3 Tip;
  int32_t Shade = 0;
};

}  // namespace

uint64_t MixBits(uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

Vec3 StarDirection(int32_t n) {
  const uint64_t bits = MixBits(static_cast<uint64_t>(n));
  // Even over the sphere: z even in [-1, 1], the angle about z even.
  const double z = 2 * Fraction(bits) - 1;
  const double angle = 2 * std::numbers::pi * Fraction(MixBits(bits));
  const double r = std::sqrt(1 - z * z);
  return VecFromDoubles(r * std::cos(angle), r * std::sin(angle), z);
}

int32_t StarShade(int32_t n) {
  // Most stars faint, a few bright: shades 0..3 of 5, 3, 1 and 1 in ten.
  const uint64_t tenth = MixBits(static_cast<uint64_t>(n) + 0x5157A125ull) % 10;
  return tenth < 5 ? 0 : tenth < 8 ? 1 : tenth < 9 ? 2 : 3;
}

bool DustPointOfCell(int32_t x, int32_t y, int32_t z, Vec3& point) {
  const uint64_t cell = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 42) ^
                        (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 21) ^
                        static_cast<uint64_t>(static_cast<uint32_t>(z));
  const uint64_t bits = MixBits(cell);
  if (bits % kDustSparseness != 0) return false;
  const uint64_t bx = MixBits(bits), by = MixBits(bx), bz = MixBits(by);
  point = VecFromDoubles((x + Fraction(bx)) * kDustCell, (y + Fraction(by)) * kDustCell,
                         (z + Fraction(bz)) * kDustCell);
  return true;
}

namespace {

// The sky made once: the hash and the trigonometry of 3000 stars would cost every frame.
const std::vector<StarDash>& Sky() {
  static const std::vector<StarDash> sky = [] {
    std::vector<StarDash> made;
    for (int32_t n = 0; n < kStarCount; ++n) {
      const Vec3 d = StarDirection(n);
      const Vec3 at = VecScale(d, kStarDistance);
      // Any direction across the line of sight will do for the dash.
      const Vec3 across =
          VecNormalize(std::abs(d.y) < 0.9 ? VecCross(d, {0, 1, 0}) : VecCross(d, {1, 0, 0}));
      made.push_back({at, VecAdd(at, VecScale(across, kStarDistance * kStarSize)), StarShade(n)});
    }
    return made;
  }();
  return sky;
}

// The least share of its distance a star lies ahead of the camera when it may show: the cosine of
// the cone round the view's corners (with their margin), less a hundredth. 0 (a star behind the
// camera only is passed over) for a projection of another kind than the game's perspective.
double LeastShareAhead(const Mat4& p, double margin) {
  const bool perspective = p[0] > 0 && p[5] > 0 && p[8] == 0 && p[9] == 0 && p[11] > 0 &&
                           p[12] == 0 && p[13] == 0 && p[15] == 0;
  if (!perspective) return 0;
  const double tx = (1 + margin) * p[11] / p[0];
  const double ty = (1 + margin) * p[11] / p[5];
  return 0.99 / std::sqrt(1 + tx * tx + ty * ty);
}

}  // namespace

GfxResult DrawStars(GfxDevice& device, const Mat4& view, const Mat4& projection) {
  // A few dozen of the stars lie in a view: only those are sent to the device. Most are told
  // apart by how far ahead of the camera they lie, the rest by the projection.
  const Mat4 turn = ViewTurnOnly(view);
  const double leastAhead = LeastShareAhead(projection, kSkyViewMargin) * kStarDistance;
  std::array<LineBatch, kStarShades> batches;
  for (const StarDash& star : Sky()) {
    const double ahead =
        double{star.At.x} * turn[2] + double{star.At.y} * turn[6] + double{star.At.z} * turn[10];
    if (ahead > leastAhead && InsideView(star.At, turn, projection, kSkyViewMargin))
      batches[star.Shade].Add(star.At, star.Tip);
  }
  GfxCalls calls;
  if (!calls.Ok(device.SetTransform(GfxTransformKind::Projection, projection)) ||
      !calls.Ok(device.SetTransform(GfxTransformKind::View, turn))) {
    return calls.Result;
  }
  for (int32_t shade = 0; shade < kStarShades; ++shade) {
    if (!calls.Ok(batches[shade].Draw(device, kStarColors[shade]))) return calls.Result;
  }
  return kGfxOk;
}

GfxResult DrawDust(GfxDevice& device, const Mat4& view, const Mat4& projection, Vec3 motion) {
  const Vec3 eye = ViewEye(view);
  // A camera at no finite place (a look-at of an empty direction) or beyond every cube number
  // stands in no cube.
  constexpr double kFarthestCube = 1e6;
  for (const float v : {eye.x, eye.y, eye.z}) {
    if (!(std::abs(v / kDustCell) < kFarthestCube)) return kGfxOk;
  }
  const Vec3 streak =
      VecLength(motion) < kLeastDust ? Vec3{0, static_cast<float>(kLeastDust), 0} : motion;
  const auto cellOf = [](float v) { return static_cast<int32_t>(std::floor(v / kDustCell)); };
  const int32_t cx = cellOf(eye.x), cy = cellOf(eye.y), cz = cellOf(eye.z);
  LineBatch dust;
  for (int32_t x = cx - kDustReach; x <= cx + kDustReach; ++x) {
    for (int32_t y = cy - kDustReach; y <= cy + kDustReach; ++y) {
      for (int32_t z = cz - kDustReach; z <= cz + kDustReach; ++z) {
        Vec3 point;
        if (DustPointOfCell(x, y, z, point) &&
            InsideView(point, view, projection, kSkyViewMargin)) {
          dust.Add(point, VecAdd(point, streak));
        }
      }
    }
  }
  const GfxResult turned = device.SetTransform(GfxTransformKind::View, view);
  return turned != kGfxOk ? turned : dust.Draw(device, kDustColor);
}

}  // namespace vnr5
