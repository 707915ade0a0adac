// Device start-up and the rendering of one view, read from the recording device.
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "framework/bitmap.h"

namespace vnr5 {
namespace {

// Gives each test a recording null platform and a freshly reset global Graphics, where
// InitGraphicsDevice leaves the device it created.
class Renderer : public ::testing::Test {
 protected:
  Renderer() {
    ResetGraphics();
    platform_.Recording = true;
  }
  // The body runs before platform_ is destroyed, so the global state is reset while the platform
  // still exists.
  ~Renderer() override { ResetGraphics(); }

  NullGfxPlatform platform_;
};

TEST_F(Renderer, StartUpTriesHardwareFirstThenSoftware) {
  // refuseHardware is the answer to hardware attempts alone, refuseAll the answer to either kind.
  struct Case {
    bool forceSoftware;
    GfxResult refuseHardware;
    GfxResult refuseAll;
    std::vector<std::string> requests;
    GfxResult result;
  };
  const Case cases[] = {
      {false, kGfxOk, kGfxOk, {"887x668 hardware"}, kGfxOk},
      {true, kGfxOk, kGfxOk, {"887x668 software"}, kGfxOk},
      // Hardware refused: the second attempt succeeds silently.
      {false, kGfxNotAvailable, kGfxOk, {"887x668 hardware", "887x668 software"}, kGfxOk},
      // Only the software attempt's failure counts.
      {false,
       kGfxOk,
       kGfxOutOfVideoMemory,
       {"887x668 hardware", "887x668 software"},
       kGfxOutOfVideoMemory},
  };
  for (const auto& c : cases) {
    ResetGraphics();
    // A new platform per case keeps the request list free of earlier attempts.
    NullGfxPlatform platform;
    platform.RefuseHardware = c.refuseHardware;
    platform.RefuseAll = c.refuseAll;
    EXPECT_EQ(InitGraphicsDevice(&platform, 887, 668, c.forceSoftware), c.result);
    EXPECT_EQ(platform.Requests, c.requests);
    EXPECT_EQ(Graphics.Device != nullptr, c.result == kGfxOk);
    // The source rectangle is set even when no device could be created.
    EXPECT_EQ(Graphics.SourceRect, (GfxRect{0, 0, 887, 668}));
  }
  // Without a platform the start-up returns -1 instead of a device result.
  EXPECT_EQ(InitGraphicsDevice(nullptr, 887, 668, false), -1);
}

TEST_F(Renderer, StartUpSetsTheLightAndTransforms) {
  ASSERT_EQ(InitGraphicsDevice(&platform_, 800, 600, false), kGfxOk);
  const auto& calls = platform_.LastRecording->Calls;
  // The exact count also catches extra calls that the checks below would not see.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], "SetLight diffuse (1,1,1.10000002,0) range 20000 attenuation 0.649999976");
  EXPECT_EQ(calls[1], "EnableLight on");
  // Searching from position 0 makes this a prefix test, so the projection's numbers are not
  // compared.
  EXPECT_EQ(calls[2].rfind("SetTransform projection", 0), 0u);
  EXPECT_EQ(calls[3], "SetTransform view 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(calls[4], "SetVertexLayout PositionNormalTexture");
  EXPECT_EQ(calls[5], "SetDepthTest on");
  EXPECT_EQ(Graphics.MainProjection, Graphics.SecondProjection);
}

TEST_F(Renderer, AViewStopsAtItsFirstFailingCall) {
  ASSERT_EQ(InitGraphicsDevice(&platform_, 800, 600, false), kGfxOk);
  RecordingGfxDevice& device = *platform_.LastRecording;
  Bitmap surface;
  surface.Init(1000, 700, 4);
  Graphics.BackSurface = &surface;
  // The calls of one view in order. "world" stands for the drawing callback, which the device does
  // not record and which cannot be made to fail, so the loop skips it.
  const std::vector<std::string> all = {"BeginScene",   "Clear", "SetLight", "SetTransform",
                                        "SetTransform", "world", "EndScene", "Present"};
  for (std::size_t failing = 0; failing < all.size(); ++failing) {
    if (all[failing] == "world") continue;
    SCOPED_TRACE(all[failing]);
    device.Calls.clear();
    device.FailOperation = all[failing];
    bool worldDrawn = false;
    EXPECT_EQ(RenderView({0, 0, 200, 150}, Mat4{}, 801, 2, Mat4{}, [&] { worldDrawn = true; }),
              kGfxInvalidCall);
    // Everything up to the first call of the failing kind ran, nothing after it.
    const std::size_t first = std::find(all.begin(), all.end(), all[failing]) - all.begin();
    // The failing call is recorded too, and from index 5 on the callback makes up for one missing
    // entry. For EndScene, index 6, six calls are recorded, and 6 + 1 = 7.
    EXPECT_EQ(device.Calls.size() + (first >= 5 ? 1 : 0), first + 1);
    EXPECT_EQ(worldDrawn, first > 5);
  }
  device.Calls.clear();
  device.FailOperation.clear();
  EXPECT_EQ(RenderView({0, 0, 200, 150}, Mat4{}, 801, 2, Mat4{}, [] {}), kGfxOk);
  // The target rectangle is the view's size moved to the given position: 801 + 200 = 1001 and 2 +
  // 150 = 152.
  EXPECT_EQ(device.Calls.back(), "Present (0,0,800,600) (801,2,1001,152)");
}

TEST_F(Renderer, DeviceResultsHaveDescriptionsOrNone) {
  EXPECT_EQ(DescribeGfxResult(kGfxInvalidCall), "Invalid call");
  // An unknown code gives an empty text.
  EXPECT_EQ(DescribeGfxResult(12345), "");
}

}  // namespace
}  // namespace vnr5
