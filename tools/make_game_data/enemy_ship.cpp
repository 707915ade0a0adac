// The enemy fighter: a flat faceted fuselage with a long low canopy, canards, forward-swept wings
// with down-turned tips, one dorsal fin and a wide flat engine. Model units, scaled by 0.3 in the
// game like the player's ship, with the same gun, rocket and exhaust points.
#include <numbers>

#include "game_files.h"
#include "models.h"
#include "parts.h"
#include "placement.h"

namespace vnr5::data {

namespace {

// Builds the enemy fighter as five elements and returns them as one model. Each part function lays
// out rings of points, sweeps them into a skin through an ElementBuilder and hands the finished
// element to MakeEntry with its placement and labels. The section table kFuselage shapes the hull
// and, through TopAt, also sets the height of the fin and the cockpit, so editing it moves those
// parts too. Group numbers follow the order of the texture list given to the builder.
constexpr int kHullGroup = 0;
constexpr int kMarkGroup = 1;
constexpr int kGunGroup = 2;
constexpr int kRingPoints = 12;

// z, centre height, half width, half height of the fuselage from the nose back.
constexpr HullSection kFuselage[] = {{215, -2, 0, 0},   {182, -2, 13, 7},  {132, 0, 33, 17},
                                     {72, 0, 49, 27},   {0, 0, 57, 33},    {-90, 0, 61, 35},
                                     {-180, 0, 58, 33}, {-240, 0, 53, 29}, {-272, 0, 49, 26}};
// The top facets of rings 4..6 (z 0 to -180) carry the unit mark.
constexpr int kMarkFirstRing = 4;
// These count strips between rings, not rings: strip 5 joins ring 5 at z = -90 to ring 6 at z =
// -180. A section inserted ahead of z = 0 shifts the mark unless both ring numbers move with it.
constexpr int kMarkLastRing = 5;
constexpr int kMarkFirstPoint = 4;
constexpr int kMarkLastPoint = 7;

// Meaningful from z = 215 back to -272; beyond the table the result is 0. At z = 170 the
// neighbouring tops are 5 and 17, giving 5 + 12 * 0.24 = 7.88.
float TopAt(float z) {
  return HullTopAt(kFuselage, z);
}

ElementEntry Fuselage() {
  ElementBuilder builder = ElementBuilder::Textured(
      "fuselage",
      {{0xFFFFFF, kEnemyHullTexture}, {0xFFFFFF, kEnemyMarkTexture}, {0xC8C0C8, kEngineTexture}});
  std::vector<Ring> rings;
  for (const auto& s : kFuselage) {
    rings.push_back(SuperEllipseRing({0, s[1], s[0]}, s[2], s[3], 1.7f, kRingPoints));
  }
  SweepOptions hull;
  hull.GroupOf = [](int i, int j) {
    return i >= kMarkFirstRing && i <= kMarkLastRing && j >= kMarkFirstPoint && j <= kMarkLastPoint
               ? kMarkGroup
               : kHullGroup;
  };
  hull.Uv = AroundAlong();
  // The + 1 turns the last strip into the ring or point that closes it, so the mark's picture
  // spans rings 4 to 6 and points 4 to 8.
  hull.GroupUv[kMarkGroup] =
      TopViewOfPatch(rings, kMarkFirstRing, kMarkLastRing + 1, kMarkFirstPoint, kMarkLastPoint + 1);
  hull.Smooth = false;
  hull.CapLast = true;
  Sweep(builder, rings, hull);
  AddGunPods(builder, kGunGroup, {100, 7, 14}, 11, 130);
  return MakeEntry(builder.Finish(), {}, "fuselage", "hull");
}

ElementEntry Wings() {
  ElementBuilder builder = ElementBuilder::Plain("wings");
  const Vec3 up{0, 1, 0};
  const Vec3 across{1, 0, 0};
  SweepOptions options;
  options.Uv = AroundAlong();
  options.Smooth = false;
  options.CapLast = true;
  // Forward-swept main wings ending in down-turned tips.
  AddMirroredPair(builder,
                  {AirfoilRing({38, 24, -20}, {38, 24, -252}, up, 14),
                   AirfoilRing({236, 28, 44}, {236, 28, -52}, up, 6)},
                  options);
  // The tips drop from y = 28 to y = -38, almost upright, so their thickness is laid along x
  // instead of y.
  AddMirroredPair(builder,
                  {AirfoilRing({238, 28, 46}, {238, 28, -52}, across, 8),
                   AirfoilRing({254, -38, 14}, {254, -38, -44}, across, 4)},
                  options);
  // Canards ahead of the canopy.
  AddMirroredPair(builder,
                  {AirfoilRing({22, 6, 168}, {22, 6, 92}, up, 8),
                   AirfoilRing({104, 10, 114}, {104, 10, 94}, up, 3)},
                  options);
  // At x = 133 the main wing's chord runs from about z = 11 to z = -156, so pylons from -70 to
  // -150 stay beneath it. Moving them outwards shortens that chord.
  AddPylons(builder, 0, 133, 21, 10, -70, -150);
  Placement place;
  place.Rotation = {0, static_cast<float>(std::numbers::pi), static_cast<float>(std::numbers::pi)};
  return MakeEntry(builder.Finish(), place, "wings", "wings");
}

ElementEntry DorsalFin() {
  ElementBuilder builder = ElementBuilder::Plain("fin");
  const Vec3 across{1, 0, 0};
  SweepOptions options;
  options.Uv = AroundAlong();
  options.Smooth = false;
  options.CapLast = true;
  // The root follows the hull's top at both ends and sits 6 units below it, at about y = 28.8 and
  // 20.4, so that no gap opens along the sloping back.
  Sweep(builder,
        {AirfoilRing({0, TopAt(-100) - 6, -100}, {0, TopAt(-268) - 6, -268}, across, 12),
         AirfoilRing({0, 128, -236}, {0, 128, -284}, across, 4)},
        options);
  Placement place;
  place.Rotation = {0.4f, 0.3f, 0.2f};
  return MakeEntry(builder.Finish(), place, "fin", "fin");
}

ElementEntry Engine() {
  ElementBuilder builder =
      ElementBuilder::Textured("engine", {{0xD0C8D0, kEngineTexture}, {0xFFFFFF, kGlowTexture}});
  NozzleShape nozzle;
  // The shell starts 10 units ahead of the fuselage's last section at z = -272, so the two overlap
  // instead of meeting edge to edge.
  nozzle.Shell = {{-262, 50, 26}, {-290, 52, 27}, {-306, 50, 25}, {-314, 49, 24}};
  nozzle.LipInset = 5;
  nozzle.Depth = 18;
  nozzle.Exponent = 5;
  nozzle.Points = 28;
  AddNozzle(builder, 0, 1, nozzle);
  Placement place;
  place.Translation = {0, 0, -290};
  place.AxisScale = {1, 0.5f, 1};
  return MakeEntry(builder.Finish(), place, "engine", "engine");
}

ElementEntry Cockpit() {
  ElementBuilder builder = ElementBuilder::Textured(
      "cockpit", {{0xFFFFFF, kEnemyHullTexture}, {0x08FF7040, kCanopyTexture}});
  // Columns are z, half width and height above the base line. The zero first and last rows shrink
  // the arcs to points, which closes the canopy without caps; the hump below overlaps it from z =
  // 30 to z = 4.
  const float glass[][3] = {{170, 0, 0},  {150, 11, 7}, {118, 18, 14}, {80, 21, 17},
                            {44, 19, 15}, {18, 12, 9},  {4, 0, 0}};
  std::vector<Ring> canopy;
  for (const auto& s : glass) {
    canopy.push_back(ArcRing({0, TopAt(s[0]) - 6, s[0]}, s[1], s[2], 2, 11));
  }
  SweepOptions options;
  options.Group = 1;
  options.Uv = AroundAlong();
  options.ClosedRings = false;
  options.Smooth = false;
  Sweep(builder, canopy, options);
  const float spine[][3] = {{30, 0, 0}, {8, 12, 10}, {-22, 11, 8}, {-52, 0, 0}};
  std::vector<Ring> back;
  for (const auto& s : spine) {
    back.push_back(ArcRing({0, TopAt(s[0]) - 5, s[0]}, s[1], s[2], 1.4f, 7));
  }
  SweepOptions hump = options;
  hump.Group = 0;
  Sweep(builder, back, hump);
  Placement place;
  place.Translation = {0, 25, 90};
  place.Scale = 0.5;
  return MakeEntry(builder.Finish(), place, "cockpit", "canopy");
}

}  // namespace

ModelFile MakeEnemyShip() {
  return {"SHIP2109_1", {Fuselage(), Wings(), DorsalFin(), Engine(), Cockpit()}};
}

}  // namespace vnr5::data
