#include "shell/map_counters.h"

#include <gtest/gtest.h>

#include "support/fake_canvas.h"

namespace vnr5 {
namespace {

TEST(MapCounters, StandInARowFiftyPixelsFromTheRightEdge) {
  testing::FakeCanvas canvas;
  BMFast map(BMFastGroup::Shell);
  map.Init(343, 257, 4);
  DrawFrameCounters(map, 1234, 51408);
  DrawSoundCount(map, 3);
  struct Line {
    const char* text;
    int32_t y;
  };
  const Line lines[] = {{"1234", 22}, {"51408ms", 42}, {"3 snd", 62}};
  ASSERT_EQ(canvas.Drawn.size(), std::size(lines));
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const auto& call = canvas.Drawn[i];
    EXPECT_EQ(call.Text, lines[i].text);
    EXPECT_EQ(call.X, 340 - 50) << "from the picture's rounded width";
    EXPECT_EQ(call.Y, lines[i].y);
    EXPECT_EQ(call.TextColor, 0x808080);
    EXPECT_EQ(call.Background, 0);
    EXPECT_EQ(call.Font.PointSize, 10);
  }
}

TEST(MapCounters, AShorterCountLeavesNothingOfTheLongerOne) {
  testing::FakeCanvas canvas;
  BMFast map(BMFastGroup::Shell);
  map.Init(343, 257, 4);
  DrawSoundCount(map, 12);
  // The fake canvas paints a 5-pixel wide box per character: "12 snd" reaches x = 320.
  ASSERT_NE(map.GetPixel(317, 63), 0);
  DrawSoundCount(map, 3);
  EXPECT_EQ(map.GetPixel(317, 63), 0);
  EXPECT_NE(map.GetPixel(291, 63), 0);
}

}  // namespace
}  // namespace vnr5
