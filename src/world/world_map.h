// The world map: the battle space drawn as a wire box in a fixed oblique projection, with every
// body marked by three axis lines from wall to wall and a dot. Farther points (larger world z) lie
// up and to the left; world y grows upwards, map y downwards. Everything is clipped by the bitmap,
// a shell-group picture, which also skips the endless lines of bodies far outside the box.
#pragma once

#include <cstdint>

#include "engine/vec_math.h"
#include "framework/bitmap.h"

namespace vnr5 {

// The projection's angle of the depth axis on the map (radians, -140 degrees).
inline constexpr long double kMapAngle = -2.4434609527920614L;

struct WorldMapState {
  // Map pixels per world unit of depth (z), horizontally and vertically: 0.4 x sin and cos of
  // kMapAngle.
  long double DepthX = 0;
  long double DepthY = 0;
  // Map pixels per world unit across (x and y).
  double Scale = 0;
  // Map pixel of the world origin, before the row offset of MapProject.
  double OriginX = 0;
  double OriginY = 0;
  // Edge colours of the box: the far face (z maximum), the four edges along z, the near face.
  int32_t FarEdgeColor = 0x404040;
  int32_t DepthEdgeColor = 0x404040;
  int32_t NearEdgeColor = 0x404040;
};
extern WorldMapState WorldMap;
void ResetWorldMap();

struct MapPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const MapPoint&) const = default;
};

// Sets the projection up for a panel whose centre is (centreX, centreY) pixels; the battle
// space is set up first. The panel is w x h pixels; the game passes (w div 2, h div 2).
void SetupWorldMap(double centreX, double centreY);
// The map pixel of a world point, halves rounded to even.
MapPoint MapProject(Vec3 p);
// Clears the map to black and draws the world box.
void DrawMapBox(Bitmap& map);
// The three lines through p parallel to the axes from wall to wall, in 40 per cent of `color`,
// and their six end pixels in 70 per cent.
void DrawBodyMarker(Bitmap& map, Vec3 p, int32_t color);
// A filled disc of radius 1 pixel at p.
void DrawMapDot(Bitmap& map, Vec3 p, int32_t color);

}  // namespace vnr5
