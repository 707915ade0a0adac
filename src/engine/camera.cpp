// Chase cameras and the view and projection matrices they hand to the renderer.
#include "engine/camera.h"

#include <cmath>

namespace vnr5 {

namespace {

// The main camera rises by a seventh of its distance above the body's centre line.
constexpr double kLiftFraction = 1.0 / 7;
// The second camera stands this fraction of the distance back along the body's base axis.
constexpr double kSecondCameraBack = 0.7;

}  // namespace

void Camera::Init(int, int, CanvasDevice* canvas, double distance) {
  if (!canvas) return;
  Distance = distance;
  Eye = {0, 0, static_cast<float>(distance)};
  Canvas = canvas;
}

Vec3 FollowCamera(const CameraSubject& body, Camera& camera) {
  const double d = camera.Distance;
  if (camera.Role == CameraRole::Second) {
    camera.Eye = VecAdd(body.Position, VecScale(body.ForwardBase, -kSecondCameraBack * d));
    return body.Position;
  }
  const Vec3 lift = VecScale(body.Up, d * kLiftFraction);
  camera.Eye = VecAdd(VecMinus(body.Position, VecScale(body.Forward, d)), lift);
  return VecAdd(body.Position, lift);
}

void BuildView(Camera& camera, Vec3 target, Vec3 up) {
  camera.View = LookAtLH(camera.Eye, target, up);
}

Mat4 LookAtLH(Vec3 eye, Vec3 at, Vec3 up) {
  const Vec3 zAxis = VecNormalize(VecFromTo(eye, at));
  const Vec3 xAxis = VecNormalize(VecCross(up, zAxis));
  const Vec3 yAxis = VecCross(zAxis, xAxis);
  return {xAxis.x,
          yAxis.x,
          zAxis.x,
          0,
          xAxis.y,
          yAxis.y,
          zAxis.y,
          0,
          xAxis.z,
          yAxis.z,
          zAxis.z,
          0,
          static_cast<float>(-VecDot(xAxis, eye)),
          static_cast<float>(-VecDot(yAxis, eye)),
          static_cast<float>(-VecDot(zAxis, eye)),
          1};
}

Mat4 PerspectiveFovLH(double fovY, double aspect, double zNear, double zFar) {
  const double yScale = 1 / std::tan(fovY / 2);
  const double xScale = yScale / aspect;
  const double depth = zFar / (zFar - zNear);
  Mat4 m{};
  m[0] = static_cast<float>(xScale);
  m[5] = static_cast<float>(yScale);
  m[10] = static_cast<float>(depth);
  m[11] = 1;
  m[14] = static_cast<float>(-zNear * depth);
  return m;
}

}  // namespace vnr5
