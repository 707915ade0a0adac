// Colour channel helpers.
#include "engine/color.h"

#include <algorithm>

#include "framework/numbers.h"

namespace vnr5 {

// Splits packed colours into channels and joins them again, so that ColorBlend can mix each
// channel on its own; the top byte is dropped.
ColorChannels ColorSplit(int32_t color) {
  const auto bits = static_cast<uint32_t>(color);
  return {static_cast<int>(bits & 255), static_cast<int>((bits >> 8) & 255),
          static_cast<int>((bits >> 16) & 255)};
}

// Nothing is masked here: a red of 256 would read back as green 1.
int32_t ColorCompose(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

int32_t ColorBlend(int32_t color1, int32_t color2, double t) {
  const ColorChannels a = ColorSplit(color1);
  const ColorChannels b = ColorSplit(color2);
  const auto blend = [t](int from, int to) {
    // From 200 to 100, t = 3 gives -100, which is held at 0.
    return std::clamp(from + RoundHalfEven((to - from) * t), 0, 255);
  };
  return ColorCompose(blend(a.Red, b.Red), blend(a.Green, b.Green), blend(a.Blue, b.Blue));
}

}  // namespace vnr5
