// World map projection and drawing.
#include "world/world_map.h"

#include <cmath>

#include "engine/color.h"
#include "engine/world_box.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

// Of the panel's centre, the share of the half width that the box's half width takes.
constexpr double kMapFill = 0.73;
constexpr long double kDepthFactor = 0.4L;
// Pixels the origin is moved right and down from the centre, and the extra rows of every point
// (added before rounding, which changes nothing for an even shift but cannot overflow).
constexpr double kOriginShiftX = 7;
constexpr double kOriginShiftY = 10;
constexpr int32_t kRowShift = 10;

constexpr double kMarkerLineShare = 0.4;
constexpr double kMarkerEndShare = 0.7;

}  // namespace

WorldMapState WorldMap;

void ResetWorldMap() {
  WorldMap = WorldMapState{};
}

void SetupWorldMap(double centreX, double centreY) {
  SetupWorldBox();
  WorldMap.DepthX = kDepthFactor * std::sin(kMapAngle);
  WorldMap.DepthY = kDepthFactor * std::cos(kMapAngle);
  WorldMap.Scale = kMapFill * centreX / WorldBox.Max.x;
  const long double depth = static_cast<long double>(WorldBox.Max.z) * WorldMap.Scale;
  WorldMap.OriginX = static_cast<double>(centreX + WorldMap.DepthX * depth + kOriginShiftX);
  WorldMap.OriginY = static_cast<double>(centreY + WorldMap.DepthY * depth + kOriginShiftY);
}

MapPoint MapProject(Vec3 p) {
  const Vec3 v = VecScale(p, WorldMap.Scale);
  const long double x = WorldMap.DepthX * v.z + v.x + WorldMap.OriginX;
  const long double y = WorldMap.DepthY * v.z - v.y + WorldMap.OriginY;
  return {RoundHalfEven(static_cast<double>(x)), RoundHalfEven(static_cast<double>(y + kRowShift))};
}

void DrawMapBox(Bitmap& map) {
  map.FillRect(0, 0, map.Width - 1, map.Height - 1, 0);
  const Vec3 lo = WorldBox.Min;
  const Vec3 hi = WorldBox.Max;
  const MapPoint p[8] = {
      MapProject({lo.x, lo.y, lo.z}), MapProject({lo.x, lo.y, hi.z}),
      MapProject({hi.x, lo.y, hi.z}), MapProject({hi.x, lo.y, lo.z}),
      MapProject({lo.x, hi.y, lo.z}), MapProject({lo.x, hi.y, hi.z}),
      MapProject({hi.x, hi.y, hi.z}), MapProject({hi.x, hi.y, lo.z}),
  };
  const int32_t farEdge = WorldMap.FarEdgeColor;
  const int32_t depthEdge = WorldMap.DepthEdgeColor;
  const int32_t nearEdge = WorldMap.NearEdgeColor;
  // The order decides which edge owns a shared corner pixel.
  const struct {
    int from;
    int to;
    int32_t color;
  } edges[] = {
      {5, 6, farEdge},   {6, 2, farEdge},   {7, 6, depthEdge}, {0, 3, nearEdge},
      {3, 7, nearEdge},  {7, 4, nearEdge},  {4, 0, nearEdge},  {4, 5, depthEdge},
      {0, 1, depthEdge}, {3, 2, depthEdge}, {5, 1, farEdge},   {1, 2, farEdge},
  };
  for (const auto& e : edges) map.Line(p[e.from].X, p[e.from].Y, p[e.to].X, p[e.to].Y, e.color);
}

void DrawBodyMarker(Bitmap& map, Vec3 p, int32_t color) {
  const int32_t lineColor = ColorBlend(0, color, kMarkerLineShare);
  const int32_t endColor = ColorBlend(0, color, kMarkerEndShare);
  const Vec3 lo = WorldBox.Min;
  const Vec3 hi = WorldBox.Max;
  const MapPoint ends[6] = {
      MapProject({lo.x, p.y, p.z}), MapProject({hi.x, p.y, p.z}), MapProject({p.x, lo.y, p.z}),
      MapProject({p.x, hi.y, p.z}), MapProject({p.x, p.y, lo.z}), MapProject({p.x, p.y, hi.z}),
  };
  // x, then z, then y.
  for (const int first : {0, 4, 2}) {
    map.Line(ends[first].X, ends[first].Y, ends[first + 1].X, ends[first + 1].Y, lineColor);
  }
  for (const MapPoint& end : ends) map.SetPixel(end.X, end.Y, endColor);
}

void DrawMapDot(Bitmap& map, Vec3 p, int32_t color) {
  const MapPoint centre = MapProject(p);
  map.Ellipse(centre.X, centre.Y, true, color, 1, 1);
}

}  // namespace vnr5
