/*
 * Checks the packing of colours and the rounding and clamping of blends.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(Color, SplitAndComposeUseRedInTheLowByte) {
  // The top byte, 0x7F, reaches none of the three channels.
  const ColorChannels c = ColorSplit(0x7F332211);
  EXPECT_EQ(c.Red, 0x11);
  EXPECT_EQ(c.Green, 0x22);
  EXPECT_EQ(c.Blue, 0x33);
  EXPECT_EQ(ColorCompose(0x11, 0x22, 0x33), 0x332211);
}

TEST(Color, BlendStaysInsideTheChannelRange) {
  struct Case {
    double t;
    int32_t expected;
  };
  const int32_t dark = ColorCompose(10, 100, 250);
  const int32_t light = ColorCompose(250, 100, 10);
  // Factors outside 0 to 1 extrapolate before clamping: at 2, red is 10 + 2 x 240 = 490, cut to
  // 255, and blue is 250 - 480 = -230, raised to 0.
  const Case cases[] = {
      {0, dark},
      {1, light},
      {0.5, ColorCompose(130, 100, 130)},
      {2, ColorCompose(255, 100, 0)},
      {-1, ColorCompose(0, 100, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorBlend(dark, light, c.t), c.expected) << c.t;
  // Halves go to the even neighbour: 0 + round(2.5) = 2.
  EXPECT_EQ(ColorBlend(0, ColorCompose(5, 0, 0), 0.5), ColorCompose(2, 0, 0));
}

}  // namespace
}  // namespace vnr5
