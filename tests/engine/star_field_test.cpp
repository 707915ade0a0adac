/*
 * Checks the star and dust generators directly, then the calls that DrawStars and DrawDust make on
 * a recording device. The generator tests sample StarDirection, StarShade and DustPointOfCell over
 * a range of numbers and compare counts with expected shares. The drawing tests share a fixture
 * that installs the recorder in the global Graphics and seeds the global Random, so each draw can
 * be judged by its logged call texts. The log grows until cleared, so a test that counts calls
 * clears it first or starts with a new fixture.
 */
#include "engine/star_field.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/view_projection.h"
#include "support/buffer_serials.h"

namespace vnr5 {
namespace {

TEST(StarField, TheSkyIsSpreadEvenlyMostlyFaint) {
  std::array<int, 8> octants{};
  std::array<int, 4> shades{};
  for (int32_t n = 0; n < kStarCount; ++n) {
    const Vec3 d = StarDirection(n);
    EXPECT_NEAR(VecLength(d), 1, 1e-5) << n;
    // Each positive coordinate sets one bit of the index: a direction with x and z positive and y
    // negative lands in octant 1 + 4 = 5.
    ++octants[(d.x > 0) + 2 * (d.y > 0) + 4 * (d.z > 0)];
    ++shades[StarShade(n)];
  }
  for (const int count : octants) EXPECT_NEAR(count, kStarCount / 8, kStarCount / 8 / 4);
  // Five, three, one and one in ten.
  const std::array<double, 4> shares{0.5, 0.3, 0.1, 0.1};
  // The tolerance is a share of all the stars, not of the shade, so a shade expected at 10% passes
  // from 7% to 13%.
  for (int s = 0; s < 4; ++s) EXPECT_NEAR(shades[s], shares[s] * kStarCount, 0.03 * kStarCount);
}

TEST(StarField, AboutOneCubeInThreeHoldsADustPointInsideIt) {
  int held = 0;
  int cubes = 0;
  // The 12 x 12 x 12 block has 1728 cubes, so 576 points are expected, give or take 86. It
  // straddles zero because cell -1 must span -kDustCell up to 0, which rounding toward zero would
  // get wrong.
  for (int32_t x = -6; x < 6; ++x) {
    for (int32_t y = -6; y < 6; ++y) {
      for (int32_t z = -6; z < 6; ++z) {
        ++cubes;
        Vec3 p;
        if (!DustPointOfCell(x, y, z, p)) continue;
        ++held;
        // The range is half open, so a point on a shared face belongs to one cube only.
        for (const auto& [v, cell] : {std::pair{p.x, x}, {p.y, y}, {p.z, z}}) {
          EXPECT_GE(v, cell * kDustCell);
          EXPECT_LT(v, (cell + 1) * kDustCell);
        }
      }
    }
  }
  EXPECT_NEAR(held, cubes / 3, cubes / 20);
}

class StarFieldDrawing : public ::testing::Test {
 protected:
  StarFieldDrawing() {
    ResetGraphics();
    Graphics.Device = &device_;
    Random.Seed = 1234;
  }
  // The body runs before the members are destroyed, so the globals are reset while device_ still
  // exists.
  ~StarFieldDrawing() override { ResetGraphics(); }

  // The calls that draw the sky from `eye` looking along `look`, transforms and buffer serials
  // left out.
  std::vector<std::string> Sky(Vec3 eye, Vec3 look) {
    device_.Calls.clear();
    const Mat4 view = LookAtLH(eye, VecAdd(eye, look), {0, 1, 0});
    EXPECT_EQ(DrawStars(device_, view, projection_), kGfxOk);
    std::vector<std::string> calls;
    for (const auto& call : device_.Calls) {
      if (!call.starts_with("SetTransform")) calls.push_back(testing::WithoutBufferSerials(call));
    }
    return calls;
  }

  RecordingGfxDevice device_;
  // The 887.0 keeps the aspect ratio a floating-point division, about 1.33; with two integers it
  // would be 1.
  const Mat4 projection_ = PerspectiveFovLH(kPlayFieldOfView, 887.0 / 668, kNearPlane, kFarPlane);
};

// The stars each way the camera looks, by shade (faintest first): the sky is made from its hash
// alone, so every run shows these, from wherever the camera stands.
TEST_F(StarFieldDrawing, StarsStayPutWhenTheCameraMovesAndMoveWhenItTurns) {
  struct Case {
    const char* what;
    Vec3 look;
    std::vector<int32_t> drawn;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 1}, {47, 19, 6, 12}},
      {"right", {1, 0, 0}, {31, 31, 13, 10}},
      {"behind, below", {0, -0.6f, -0.8f}, {45, 21, 5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> here = Sky({0, 0, 0}, c.look);
    std::vector<int32_t> drawn;
    // Reads the log that the first Sky left behind, so it must come before the second Sky, which
    // clears it. The star count is the last word of each call.
    for (const std::string& call : device_.CallsStartingWith("DrawLines")) {
      drawn.push_back(std::stoi(call.substr(call.rfind(' ') + 1)));
    }
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(Sky({5000, -3000, 800}, c.look), here);
  }
}

// The stars drawn are exactly those the projection puts inside the view and its margin, whichever
// way the camera looks and whatever its field of view.
TEST_F(StarFieldDrawing, TheStarsDrawnAreThoseInsideTheView) {
  const Vec3 looks[] = {{0, 0, 1}, {1, 0, 0}, {0.3f, -0.8f, 0.52f}, {-0.6f, 0.1f, -0.79f}};
  const Mat4 projections[] = {projection_,
                              PerspectiveFovLH(1.2, 887.0 / 668, kNearPlane, kFarPlane),
                              PerspectiveFovLH(0.8, 0.5, kNearPlane, kFarPlane)};
  for (const Mat4& projection : projections) {
    for (const Vec3 look : looks) {
      const Mat4 view = LookAtLH({0, 0, 0}, look, {0, 1, 0});
      int32_t inside = 0;
      for (int32_t n = 0; n < kStarCount; ++n) {
        // Tests every star one by one, adding 1 for each inside, as an independent count to hold
        // DrawStars to. The view is reduced to its turn because the stars ignore where the camera
        // stands.
        inside += InsideView(VecScale(StarDirection(n), kStarDistance), ViewTurnOnly(view),
                             projection, kSkyViewMargin);
      }
      device_.Calls.clear();
      ASSERT_EQ(DrawStars(device_, view, projection), kGfxOk);
      int32_t drawn = 0;
      for (const std::string& call : device_.CallsStartingWith("DrawLines")) {
        drawn += std::stoi(call.substr(call.rfind(' ') + 1));
      }
      EXPECT_EQ(drawn, inside) << look.x << " " << look.y << " " << look.z;
      // Keeps a view with no stars from passing as 0 equal to 0.
      EXPECT_GT(inside, 0);
    }
  }
}

TEST_F(StarFieldDrawing, TheSkyAndTheDustLeaveTheGamesSequenceAlone) {
  const Mat4 view = LookAtLH({100, 200, 300}, {100, 200, 1300}, {0, 1, 0});
  EXPECT_EQ(DrawStars(device_, view, projection_), kGfxOk);
  EXPECT_EQ(DrawDust(device_, view, projection_, {0, 0, 30}), kGfxOk);
  EXPECT_EQ(Random.Seed, 1234u);
  // This view looks along +z like the "ahead" case, which takes four calls, one per shade; the
  // dust adds the fifth.
  EXPECT_EQ(device_.CallsStartingWith("DrawLines").size(), 5u);
}

TEST_F(StarFieldDrawing, ACameraAtNoFinitePlaceHasNoDust) {
  for (const float bad : {std::nanf(""), 1e30f}) {
    Mat4 view = LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    // Elements 12 to 14 hold the translation, so the turn stays valid. 1e30f is a finite float,
    // but far too large for an int32_t cell number.
    view[12] = view[13] = view[14] = bad;
    device_.Calls.clear();
    EXPECT_EQ(DrawDust(device_, view, projection_, {}), kGfxOk);
    EXPECT_TRUE(device_.CallsStartingWith("DrawLines").empty()) << bad;
  }
}

}  // namespace
}  // namespace vnr5
