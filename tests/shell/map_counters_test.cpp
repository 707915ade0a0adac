#include "shell/map_counters.h"

#include <gtest/gtest.h>

#include "shell/settings.h"
#include "support/fake_canvas.h"

namespace vnr5 {
namespace {

// The fake canvas measures 5 pixels a character at 10 points.
TEST(MapCounters, StandInARowFiftyPixelsFromTheRightEdge) {
  struct Line {
    const char* text;
    int32_t y;
    int32_t xWithAids;
  };
  // With the aids on, a count too long for its 50 pixels ends 4 pixels from the edge.
  const Line lines[] = {
      {"1234", 22, 290}, {"123456789ms", 42, 340 - 4 - 11 * 5}, {"3 snd", 62, 290}};
  for (const int assist : {0, 1}) {
    SCOPED_TRACE(assist);
    Settings.Assist = assist;
    testing::FakeCanvas canvas;
    Bitmap map(BitmapGroup::Shell);
    map.Init(343, 257, 4);
    DrawFrameCounters(map, 1234, 123456789);
    DrawSoundCount(map, 3);
    ASSERT_EQ(canvas.Drawn.size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      const auto& call = canvas.Drawn[i];
      EXPECT_EQ(call.Text, lines[i].text);
      EXPECT_EQ(call.X, assist ? lines[i].xWithAids : 340 - 50)
          << "from the picture's rounded width";
      EXPECT_EQ(call.Y, lines[i].y);
      EXPECT_EQ(call.TextColor, 0x808080);
      EXPECT_EQ(call.Background, 0);
      EXPECT_EQ(call.Font.PointSize, 10);
    }
  }
  ResetSettings();
}

TEST(MapCounters, AShorterCountLeavesNothingOfTheLongerOne) {
  testing::FakeCanvas canvas;
  Bitmap map(BitmapGroup::Shell);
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
