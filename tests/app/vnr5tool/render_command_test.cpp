// Runs vnr5tool render in a copy of the game's data folder and looks at the saved window.
#include <gtest/gtest.h>

#include <string>

#include "framework/bitmap.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace vnr5 {
namespace {

using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;

// Right and Bottom lie just outside the area: the main view, 1 to 888 across, is 887 pixels wide.
struct Area {
  int32_t Left;
  int32_t Top;
  int32_t Right;
  int32_t Bottom;
};

// Pixels of the area that are not black.
int32_t LitPixels(const Bitmap& picture, const Area& area) {
  // The mask drops the top byte of a pixel, so only its colour decides, and each comparison adds 0
  // or 1.
  int32_t lit = 0;
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    for (int32_t x = area.Left; x < area.Right; ++x)
      lit += (picture.GetPixel(x, y) & 0xFFFFFF) != 0;
  }
  return lit;
}

class RenderCommand : public ::testing::Test {
 protected:
  RenderCommand() { testing::CopyGameData(folder_); }

  // The checks here are EXPECT because gtest's ASSERT macros cannot be used in a function that
  // returns a value; after a failure the caller still gets a picture. Every call writes the same
  // window.bmp, which is loaded before the next call replaces it.
  Bitmap Render(const std::string& options) {
    const ToolRun run = RunTool(folder_, "render " + options + " --out window.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
    Bitmap picture;
    EXPECT_TRUE(picture.LoadFromFile(folder_.File("window.bmp")));
    return picture;
  }

  TempFolder folder_;
};

// At 1232 x 672: the main view, the second view, the side panel and the map panel.
constexpr Area kMainView{1, 1, 888, 669};
constexpr Area kSecondView{889, 2, 1228, 259};
constexpr Area kSidePanel{889, 261, 1232, 405};
constexpr Area kMapPanel{890, 410, 1231, 666};

TEST_F(RenderCommand, BothViewsShowShipsAndThePanelsAreDrawn) {
  for (const char* options : {"--game 7 --show --frames 60", "--game 7 --play --frames 1"}) {
    SCOPED_TRACE(options);
    const Bitmap window = Render(options);
    // The areas are fixed for this window size, so a picture of another size must stop the test
    // before its pixels are read.
    ASSERT_EQ(window.Width, 1232);
    ASSERT_EQ(window.Height, 672);
    EXPECT_GT(LitPixels(window, kMainView), 500);
    EXPECT_GT(LitPixels(window, kSecondView), 200);
    EXPECT_GT(LitPixels(window, kSidePanel), 2000);
    EXPECT_GT(LitPixels(window, kMapPanel), 1000);
  }
}

TEST_F(RenderCommand, TheSameNumberedGameRendersTheSameBytes) {
  const Bitmap first = Render("--game 3 --show --frames 20");
  const Bitmap second = Render("--game 3 --show --frames 20");
  EXPECT_EQ(first.Bits, second.Bits);
}

TEST_F(RenderCommand, RefusesSizesAndCountsOutsideItsRange) {
  // 900x600 is well formed and refused for its value, while 1232, 1232x672x1 and axb are refused
  // for their form. The empty case runs without --out as well, so it tests a render that is told
  // nothing to do.
  for (const char* options :
       {"--size 900x600", "--size 1232", "--size 1232x672x1", "--frames -1", "--size axb", ""}) {
    SCOPED_TRACE(options);
    const ToolRun run = RunTool(folder_, std::string("render ") + options +
                                             (std::string(options).empty() ? "" : " --out w.bmp"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("vnr5tool render:"), std::string::npos);
  }
}

}  // namespace
}  // namespace vnr5
