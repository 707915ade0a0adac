// The player's fighter: round fuselage, bubble canopy, swept shoulder wings over the gun pods
// (muzzles at x = +-100, 30 world units at the ship scale 0.3) and the rocket pylons, twin canted
// fins, a main engine ending just ahead of the exhaust point (z = -320) and two thrusters.
#include <numbers>

#include "game_files.h"
#include "models.h"
#include "parts.h"
#include "placement.h"

namespace vnr5::data {

namespace {

// Builds the ship from five elements, each designed in model space where it sits: cross-section
// rings are swept into a skin, and MakeEntry then converts the positions to stored ones by undoing
// the element's placement. Changing a placement therefore alters the stored numbers, not where the
// part ends up. The fuselage sections are shared: Fins and Cockpit seat themselves on them through
// TopAt, so reshaping the hull moves those parts too. The group numbers must match the order of
// the materials in Fuselage.
constexpr int kHullGroup = 0;
constexpr int kEmblemGroup = 1;
constexpr int kGunGroup = 2;
constexpr int kRingPoints = 24;

// z, centre height, half width, half height of the fuselage from the nose back.
constexpr HullSection kFuselage[] = {
    {200, -4, 0, 0},  {176, -3, 11, 8},  {140, -1, 25, 19}, {95, 0, 39, 30},   {40, 0, 51, 39},
    {-20, 0, 57, 43}, {-110, 0, 60, 44}, {-200, 0, 57, 42}, {-250, 0, 51, 40}, {-280, 0, 45, 37}};
// Rings 5..7 (z -20 to -200) and the points around the top carry the cross emblem.
constexpr int kEmblemFirstRing = 5;
// The patch limits count strips between neighbours: strip 6 ends at ring 7, and strips 9 to 14 end
// at point 15, a quarter of the 24 points. This is why TopViewOfPatch gets each last index plus
// one.
constexpr int kEmblemLastRing = 6;
constexpr int kEmblemFirstPoint = 9;
constexpr int kEmblemLastPoint = 14;

float TopAt(float z) {
  return HullTopAt(kFuselage, z);
}

ElementEntry Fuselage() {
  ElementBuilder builder = ElementBuilder::Textured(
      "fuselage",
      {{0xFFFFFF, kHullTexture}, {0xFFFFFF, kCrossTexture}, {0xD8D8D8, kEngineTexture}});
  std::vector<Ring> rings;
  for (const auto& s : kFuselage) {
    // A section is {z, centre height, half width, half height}. The first has no size, so the nose
    // closes to a point, while the open tail needs CapLast.
    rings.push_back(SuperEllipseRing({0, s[1], s[0]}, s[2], s[3], 2.4f, kRingPoints));
  }
  const UvMap emblem = TopViewOfPatch(rings, kEmblemFirstRing, kEmblemLastRing + 1,
                                      kEmblemFirstPoint, kEmblemLastPoint + 1);
  const auto inPatch = [](int i, int j) {
    return i >= kEmblemFirstRing && i <= kEmblemLastRing && j >= kEmblemFirstPoint &&
           j <= kEmblemLastPoint;
  };
  SweepOptions hull;
  hull.GroupOf = [&](int i, int j) { return inPatch(i, j) ? kEmblemGroup : kHullGroup; };
  hull.Uv = AroundAlong();
  hull.GroupUv[kEmblemGroup] = emblem;
  hull.CapLast = true;
  Sweep(builder, rings, hull);
  AddGunPods(builder, kGunGroup, {100, 5, 18}, 13, 140);
  return MakeEntry(builder.Finish(), {}, "fuselage", "hull");
}

ElementEntry Wings() {
  ElementBuilder builder = ElementBuilder::Plain("wings");
  const Vec3 up{0, 1, 0};
  // The root at x = 40 lies inside the hull, which is about 51 to 60 half wide along it, so its
  // inner end is hidden. The chord shrinks from 292 to 156 to 72 towards the tip.
  const std::vector<Ring> wing = {AirfoilRing({40, 26, 40}, {40, 26, -252}, up, 16),
                                  AirfoilRing({150, 22, -92}, {150, 22, -248}, up, 10),
                                  AirfoilRing({214, 19, -168}, {214, 19, -240}, up, 6)};
  SweepOptions options;
  options.Uv = AroundAlong();
  options.Smooth = false;
  options.CapLast = true;
  AddMirroredPair(builder, wing, options);
  // Sensor rails along the wing tips.
  const float rail[][2] = {{-30, 0}, {-70, 6}, {-150, 8}, {-262, 8}, {-282, 4}};
  std::vector<Ring> rails;
  // Equal half sizes with exponent 2 give circles. At x = 220 the rail sits just outside the wing
  // tip at 214 and overhangs its chord at both ends.
  for (const auto& s : rail) rails.push_back(SuperEllipseRing({220, 19, s[0]}, s[1], s[1], 2, 8));
  SweepOptions round;
  round.Uv = AroundAlong();
  round.CapLast = true;
  AddMirroredPair(builder, rails, round);
  AddPylons(builder, 0, 133, 20, 10, -80, -215);
  Placement place;
  place.Translation = {0, 0, -100};
  place.Scale = 2;
  return MakeEntry(builder.Finish(), place, "wings", "wings");
}

ElementEntry Fins() {
  ElementBuilder builder = ElementBuilder::Plain("fins");
  // Canted out by 25 degrees.
  const Vec3 across{0.906f, 0.423f, 0};
  const std::vector<Ring> fin = {
      AirfoilRing({24, TopAt(-130) - 8, -130}, {24, TopAt(-278) - 8, -278}, across, 11),
      AirfoilRing({76, 122, -252}, {76, 122, -300}, across, 4)};
  SweepOptions options;
  options.Uv = AroundAlong();
  options.Smooth = false;
  options.CapLast = true;
  AddMirroredPair(builder, fin, options);
  Placement place;
  // A half turn about y flips the signs of stored x and z; MakeEntry applies the opposite turn, so
  // the fins stay at the rear.
  place.Rotation = {0, static_cast<float>(std::numbers::pi), 0};
  return MakeEntry(builder.Finish(), place, "fins", "fins");
}

ElementEntry Engine() {
  ElementBuilder builder =
      ElementBuilder::Textured("engine", {{0xE0E0E0, kEngineTexture}, {0xFFFFFF, kGlowTexture}});
  NozzleShape main;
  // The shell starts at z = -262, inside the hull that ends at -280, which hides the joint.
  main.Shell = {{-262, 43, 35}, {-285, 45, 38}, {-302, 47, 40}, {-314, 46, 39}};
  main.LipInset = 5;
  main.Depth = 22;
  AddNozzle(builder, 0, 1, main);
  // Two manoeuvring thrusters in nacelles along the lower flanks.
  for (float side : {-1.0f, 1.0f}) {
    // The rings are symmetric about their own centre, so each side is swept directly with only x
    // changed, without mirroring.
    const float x = 60 * side;
    const float nacelle[][2] = {{-70, 0}, {-95, 14}, {-140, 20}, {-262, 20}};
    std::vector<Ring> rings;
    for (const auto& s : nacelle) {
      rings.push_back(SuperEllipseRing({x, -14, s[0]}, s[1], s[1], 2, 16));
    }
    SweepOptions options;
    options.Uv = AroundAlong();
    Sweep(builder, rings, options);
    NozzleShape thruster;
    thruster.X = x;
    thruster.Y = -14;
    // The first shell ring has the nacelle's last z and radius, so the two surfaces meet without a
    // cap.
    thruster.Shell = {{-262, 20, 20}, {-280, 19, 19}};
    thruster.LipInset = 3;
    thruster.Depth = 10;
    thruster.Points = 16;
    AddNozzle(builder, 0, 1, thruster);
  }
  Placement place;
  place.Translation = {0, 0, -290};
  // Across the ship 1.25 * 0.8 = 1 leaves sizes unchanged, while lengths are stored divided by
  // 0.8: z = -262 becomes (-262 + 290) / 0.8 = 35.
  place.AxisScale = {1.25f, 1.25f, 1};
  place.Scale = 0.8;
  return MakeEntry(builder.Finish(), place, "engine", "engine");
}

ElementEntry Cockpit() {
  // The glass is translucent (a non-zero top byte) and drawn after the opaque fairing.
  ElementBuilder builder =
      ElementBuilder::Textured("cockpit", {{0xFFFFFF, kHullTexture}, {0x0890C8FF, kCanopyTexture}});
  const float glass[][3] = {{152, 0, 0},  {136, 13, 12}, {110, 21, 24}, {74, 25, 31},
                            {38, 23, 29}, {10, 15, 19},  {-10, 0, 0}};
  std::vector<Ring> canopy;
  for (const auto& s : glass) {
    // The arc's base is sunk 7 below the hull top so that no gap opens along the edge.
    canopy.push_back(ArcRing({0, TopAt(s[0]) - 7, s[0]}, s[1], s[2], 2.2f, 13));
  }
  SweepOptions options;
  options.Group = 1;
  options.Uv = AroundAlong();
  // The arcs are open at the bottom, so their last point must not be joined to the first.
  options.ClosedRings = false;
  Sweep(builder, canopy, options);

  // The fairing begins at z = 20 under the glass, which ends at -10, so the two overlap.
  const float fairing[][3] = {{20, 0, 0}, {0, 15, 12}, {-40, 17, 12}, {-90, 12, 7}, {-140, 0, 0}};
  std::vector<Ring> back;
  for (const auto& s : fairing) {
    back.push_back(ArcRing({0, TopAt(s[0]) - 5, s[0]}, s[1], s[2], 2.2f, 13));
  }
  // The copy keeps the open arcs and mapping; only the group changes, to the opaque hull material.
  SweepOptions hump = options;
  hump.Group = 0;
  Sweep(builder, back, hump);
  Placement place;
  place.Translation = {0, 30, 60};
  place.Scale = 1.5;
  return MakeEntry(builder.Finish(), place, "cockpit", "canopy");
}

}  // namespace

ModelFile MakePlayerShip() {
  return {"SHIP2", {Fuselage(), Wings(), Fins(), Engine(), Cockpit()}};
}

}  // namespace vnr5::data
