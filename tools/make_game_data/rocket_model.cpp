// The rocket: slim body, ogive nose, tail fins, canards and a nozzle. The origin is the nose; the
// nozzle ends near z = -720, where the game starts the exhaust (57.6 world units at the rocket's
// scale 0.08). The game recolours the first element's two colour groups: body and fins.
#include "game_files.h"
#include "models.h"
#include "parts.h"
#include "placement.h"

namespace vnr5::data {

namespace {

constexpr int kBodyGroup = 0;
constexpr int kFinGroup = 1;
constexpr int kRingPoints = 16;
constexpr float kRadius = 42;

// z and radius of the body from the nose tip back; the first three rings are the nose cone.
constexpr float kBody[][2] = {{0, 0},          {-30, 18},  {-75, 33}, {-130, kRadius},
                              {-600, kRadius}, {-650, 38}, {-688, 32}};
constexpr int kNoseRings = 3;

// Four fins at right angles (in the rocket's own frame; the ship hangs it rolled by 45 degrees).
void AddFins(ElementBuilder& builder, float rootFront, float rootBack, float tipFront,
             float tipBack, float span, float thickness) {
  for (int k = 0; k < 4; ++k) {
    const Vec3 out = k == 0   ? Vec3{1, 0, 0}
                     : k == 1 ? Vec3{0, 1, 0}
                     : k == 2 ? Vec3{-1, 0, 0}
                              : Vec3{0, -1, 0};
    const Vec3 across = {out.y, -out.x, 0};
    const auto at = [&](float r, float z) { return Vec3{out.x * r, out.y * r, z}; };
    SweepOptions options;
    options.Group = kFinGroup;
    options.Uv = AroundAlong();
    options.Smooth = false;
    options.CapLast = true;
    Sweep(builder,
          {AirfoilRing(at(kRadius - 6, rootFront), at(kRadius - 6, rootBack), across, thickness),
           AirfoilRing(at(span, tipFront), at(span, tipBack), across, thickness * 0.5f)},
          options);
  }
}

ElementEntry Body() {
  // Player's colours; the game sets them anew for every rocket it builds.
  ElementBuilder builder = ElementBuilder::Textured(
      "rocket body", {{0x6060FF, kRocketTexture}, {0x408040, kFinTexture}});
  std::vector<Ring> rings;
  for (const auto& s : kBody) {
    rings.push_back(SuperEllipseRing({0, 0, s[0]}, s[1], s[1], 2, kRingPoints));
  }
  SweepOptions options;
  options.GroupOf = [](int i, int) { return i < kNoseRings - 1 ? kFinGroup : kBodyGroup; };
  options.Uv = AroundAlong();
  options.CapLast = true;
  Sweep(builder, rings, options);
  AddFins(builder, -560, -686, -640, -690, 88, 7);
  AddFins(builder, -150, -205, -178, -208, 62, 5);
  return MakeEntry(builder.Finish(), {}, "body", "rocket body");
}

ElementEntry Nozzle() {
  ElementBuilder builder = ElementBuilder::Textured(
      "rocket nozzle", {{0xB0B0B0, kEngineTexture}, {0xFFFFFF, kGlowTexture}});
  NozzleShape nozzle;
  nozzle.Shell = {{-680, 26, 26}, {-700, 28, 28}, {-716, 33, 33}};
  nozzle.LipInset = 4;
  nozzle.Depth = 16;
  nozzle.Points = kRingPoints;
  AddNozzle(builder, 0, 1, nozzle);
  Placement place;
  place.Translation = {0, 0, -700};
  return MakeEntry(builder.Finish(), place, "nozzle", "ROCKET");
}

}  // namespace

ModelFile MakeRocket() {
  return {"R2BODY", {Body(), Nozzle()}};
}

}  // namespace vnr5::data
