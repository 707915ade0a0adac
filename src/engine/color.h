// Colours as 32-bit integers with red in the low byte, green in byte 1 and blue in byte 2 (the
// reading of 2D drawing, the map, particles and the flame palette).
#pragma once

#include <cstdint>

namespace vnr5 {

struct ColorChannels {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
};

ColorChannels ColorSplit(int32_t color);
int32_t ColorCompose(int red, int green, int blue);
// Per channel ch1 + round((ch2 - ch1) t), clamped to 0..255 whatever t is.
int32_t ColorBlend(int32_t color1, int32_t color2, double t);

}  // namespace vnr5
