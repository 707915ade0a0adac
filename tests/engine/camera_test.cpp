/*
 * Checks the chase cameras, the look-at view and the perspective projection against values worked
 * out by hand. FollowCamera takes a subject's position and axes, moves the camera's Eye and
 * returns the point to look at; BuildView then turns eye, target and up direction into the View
 * matrix. Init has to come first, because it sets the distance that FollowCamera works with.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/vec_math.h"
#include "framework/canvas.h"

namespace vnr5 {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// Forward and up are the model's +z and +y axes turned by the orientation.
CameraSubject ShipAt(Vec3 position, const Mat3& orientation) {
  return {
      position, MatMulVec(orientation, {0, 0, 1}), MatMulVec(orientation, {0, 1, 0}), {0, 0, 1}};
}

TEST(Camera, ChaseCamerasStandBehindTheBody) {
  Camera main(CameraRole::Main);
  Camera second(CameraRole::Second);
  main.Init(880, 668, &InstalledCanvas(), 1600);
  second.Init(880, 668, &InstalledCanvas(), 1600);
  EXPECT_EQ(main.Eye, (Vec3{0, 0, 1600}));

  // The main camera sits 1600 behind the ship and 1600 / 7 = 228.571 above it, looking at a point
  // just as high. The second stays level at 0.7 x 1600 = 1120.
  const CameraSubject level = ShipAt({0, 0, 0}, MatIdentity());
  ExpectNear(FollowCamera(level, main), {0, 228.571f, 0});
  ExpectNear(main.Eye, {0, 228.571f, -1600});
  ExpectNear(FollowCamera(level, second), {0, 0, 0});
  ExpectNear(second.Eye, {0, 0, -1120});

  // Turning the ship moves the main camera round with it; the second one stays put.
  const CameraSubject turned = ShipAt({100, 0, 0}, RotationFromAngles({0, 1.0f, 0.5f}));
  FollowCamera(turned, second);
  ExpectNear(second.Eye, {100, 0, -1120});
  FollowCamera(turned, main);
  // From eye to ship is the full distance forward and a seventh of it down, measured along the
  // ship's own turned axes.
  ExpectNear(VecFromTo(main.Eye, turned.Position),
             VecAdd(VecScale(turned.Forward, 1600), VecScale(turned.Up, -1600.0 / 7)));
}

TEST(Camera, WithoutACanvasTheCameraSitsOnTheBody) {
  Camera camera(CameraRole::Main);
  camera.Init(880, 668, nullptr, 1600);
  // With distance 0 both the offset behind and the one above vanish.
  EXPECT_EQ(camera.Distance, 0);
  FollowCamera(ShipAt({5, 6, 7}, MatIdentity()), camera);
  EXPECT_EQ(camera.Eye, (Vec3{5, 6, 7}));
}

TEST(Camera, LookAtMovesTheEyeToTheOriginLookingDownZ) {
  Camera camera(CameraRole::Main);
  camera.Eye = {0, 228.571f, -1600};
  BuildView(camera, {0, 228.571f, 0}, {0, 1, 0});
  const Mat4& v = camera.View;
  // Row vectors: a point p maps to p x View. The eye lands on the origin; the target straight
  // ahead on +z; world up stays up.
  const auto apply = [&](Vec3 p) {
    return Vec3{p.x * v[0] + p.y * v[4] + p.z * v[8] + v[12],
                p.x * v[1] + p.y * v[5] + p.z * v[9] + v[13],
                p.x * v[2] + p.y * v[6] + p.z * v[10] + v[14]};
  };
  ExpectNear(apply(camera.Eye), {0, 0, 0});
  ExpectNear(apply({0, 228.571f, 0}), {0, 0, 1600});
  ExpectNear(apply({0, 328.571f, -1600}), {0, 100, 0});
  ExpectNear(apply({100, 228.571f, -1600}), {100, 0, 0});
  // The camera looks straight along +z without roll, so the view's rotation part is the identity
  // and all the movement is in its last row.
  EXPECT_EQ(MatFromTransform(v), MatIdentity());
}

TEST(Camera, PerspectiveMapsNearAndFarPlanesToDepthZeroAndOne) {
  const Mat4 p = PerspectiveFovLH(0.5, 880.0 / 668, 0.1, 100000);
  // Depth is the projected z divided by w, where w is z x p[11].
  const auto depth = [&](double z) { return (z * p[10] + p[14]) / (z * p[11]); };
  EXPECT_NEAR(depth(0.1), 0, 1e-6);
  EXPECT_NEAR(depth(100000), 1, 1e-6);
  // The vertical scale uses half the field of view, 0.5 / 2 = 0.25.
  EXPECT_NEAR(p[5], 1 / std::tan(0.25), 1e-5);
  EXPECT_NEAR(p[0], p[5] * 668 / 880, 1e-5);
}

}  // namespace
}  // namespace vnr5
