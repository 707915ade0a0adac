// FlameField: the fire simulation behind the explosion animation. A burst fed at the centre of an
// 8-bit intensity field spreads ring by ring outward, each ring taking the intensity of the ring
// inside it minus a random decay; a fire palette turns the field into a coloured picture.
#pragma once

#include <array>
#include <cstdint>

#include "framework/bitmap.h"

namespace vnr5 {

// One palette entry in pixel byte order.
struct FlameColor {
  uint8_t Blue = 0;
  uint8_t Green = 0;
  uint8_t Red = 0;
};

using FlamePalette = std::array<FlameColor, 256>;

// The fire's colour channels (0..255, unclamped) at an intensity of 0..255: black through red and
// orange to white. Green follows the intensity.
double FlameRed(double intensity);
double FlameBlue(double intensity);

// Index = intensity, each channel rounded and clamped to a byte.
FlamePalette MakeFlamePalette();

// The decay base of a picture width: a ring pixel hands on its intensity less a draw below this
// (one more on diagonals), and one of this intensity or less hands on 0. 4 for 352 pixels.
int32_t FlameDecay(int32_t width);

// The only mode the game uses: a burst spreading from the centre.
constexpr int32_t kFlameBurst = 1;

// The walking state of one step. (X, Y) is the walker's offset in pixels from the centre, Value
// the intensity last read inside the picture, Decay the picture's FlameDecay.
struct FlameWalker {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Value = 0;
  int32_t Decay = 0;
};

class FlameField {
 public:
  FlamePalette Palette{};
  // The coloured picture, 4 bytes per pixel; the fourth byte is not significant.
  Bitmap Output{BitmapGroup::Flame};
  // The simulation field, 1 byte per pixel, intensities 0..255.
  Bitmap Intensity{BitmapGroup::Flame};
  // Pixel position of the burst, y counted from the top; recomputed by every step.
  int32_t CentreX = 0;
  int32_t CentreY = 0;
  int32_t Mode = 0;
  // Steps for which the centre is still fed; every step decrements it.
  int32_t Feed = 0;

  // Both pictures cleared to 0 (the width rounded down to a multiple of 4); Feed 0.
  void Init(int32_t width, int32_t height, int32_t mode);
  // One step of the burst: feed or clear the centre disc, spread the rings, colour the picture.
  // Every random draw comes from the game's generator in a fixed order, so a seed replays it.
  void Step();
  void Colorize();
  void Done();

  // Walks len pixels in direction r (0..7: down, then clockwise as seen on the picture), moving
  // the walker; when `write` is set, each walked pixel's intensity, less a random decay, goes to
  // its neighbour on the outer side of the ring. Nothing happens when len <= 0.
  void Walk(FlameWalker& walker, int32_t len, int32_t r, bool write);
};

}  // namespace vnr5
