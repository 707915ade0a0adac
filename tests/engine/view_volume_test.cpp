#include "engine/view_volume.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera.h"

namespace vnr5 {
namespace {

BoundingBox Box(Vec3 low, Vec3 high) {
  return {low, high, VecFromTo(low, high)};
}

ShapeVertex At(Vec3 p) {
  ShapeVertex v;
  v.WorldPos = p;
  v.Normal = {-1.0e9f, 1.0e9f, 5};
  return v;
}

// The box round world positions ignores normals and texture coordinates; no vertices give an empty
// box, which is never culled.
TEST(ViewVolume, TheBoxOfVerticesHoldsTheirPositionsOnly) {
  const std::vector<ShapeVertex> vertices = {At({1, -2, 3}), At({-4, 5, 0.5f}), At({2, 2, -6})};
  const BoundingBox box = VerticesBox(vertices);
  EXPECT_EQ(box.Min, (Vec3{-4, -2, -6}));
  EXPECT_EQ(box.Max, (Vec3{2, 5, 3}));
  EXPECT_EQ(box.Size, (Vec3{6, 7, 9}));
  EXPECT_EQ(VerticesBox(std::vector<ShapeVertex>(1, At({7, 8, 9}))).Min, (Vec3{7, 8, 9}));

  const BoundingBox none = VerticesBox({});
  EXPECT_GT(none.Min.x, none.Max.x);
  EXPECT_TRUE(
      ViewVolume(LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}), PerspectiveFovLH(0.5, 1, 1, 1000))
          .MayShow(none));
  EXPECT_TRUE(ViewVolume().MayShow(Box({1.0e9f, 0, 0}, {1.0e9f, 1, 1})))
      << "a view of unknown matrices culls nothing";
}

// A camera at the origin looking along +z with a 90-degree field, square, near 1 and far 1000:
// at distance d the view reaches d to each side.
TEST(ViewVolume, OnlyBoxesWhollyOutsideOnePlaneAreCulled) {
  const ViewVolume view(LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}),
                        PerspectiveFovLH(1.5707963267948966, 1, 1, 1000));
  struct Case {
    const char* what;
    BoundingBox box;
    bool shown;
  };
  const Case cases[] = {
      {"ahead", Box({-1, -1, 50}, {1, 1, 52}), true},
      {"round the camera", Box({-5, -5, -5}, {5, 5, 5}), true},
      {"behind", Box({-1, -1, -60}, {1, 1, -50}), false},
      {"left", Box({-200, -1, 50}, {-100, 1, 60}), false},
      {"right", Box({100, -1, 50}, {200, 1, 60}), false},
      {"below", Box({-1, -200, 50}, {1, -100, 60}), false},
      {"above", Box({-1, 100, 50}, {1, 200, 60}), false},
      {"beyond the far plane", Box({-1, -1, 1100}, {1, 1, 1200}), false},
      {"across the left edge", Box({-80, -1, 50}, {-40, 1, 60}), true},
      {"across the far plane", Box({-1, -1, 990}, {1, 1, 1010}), true},
      {"just outside, within the rounding room", Box({50.5f, -1, 50}, {52, 1, 50}), true},
      {"between the eye and the near plane", Box({-0.1f, -0.1f, 0.2f}, {0.1f, 0.1f, 0.3f}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(view.MayShow(c.box), c.shown) << c.what;
}

}  // namespace
}  // namespace vnr5
