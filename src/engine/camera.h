// The two chase cameras. The main camera sits behind and above the viewed body and looks past it
// along its nose; the second camera looks at the body from a fixed world direction. Each keeps
// the left-handed look-at view matrix it last built (world units, row-major, row vectors).
#pragma once

#include "engine/vec_math.h"

namespace vnr5 {

class CanvasDevice;

enum class CameraRole { Main, Second };

// What a camera follows: the body's world position and its unit axes.
struct CameraSubject {
  Vec3 Position;
  Vec3 Forward;
  Vec3 Up;
  // The body's model-space forward axis taken as a world direction.
  Vec3 ForwardBase;
};

class Camera {
 public:
  explicit Camera(CameraRole role) : Role(role) {}

  CameraRole Role;
  // Lent to effects that need text or screen-compatible pictures; null until Init.
  CanvasDevice* Canvas = nullptr;
  double Distance = 0;
  Vec3 Eye;
  Mat4 View{};

  // Without a canvas nothing is set and the camera stays unusable (Distance 0). The view size is
  // accepted for the camera's screen geometry; nothing the game draws depends on it.
  void Init(int width, int height, CanvasDevice* canvas, double distance);
};

// Places the camera for the subject and returns the point it looks at.
Vec3 FollowCamera(const CameraSubject& body, Camera& camera);
// camera.View := the left-handed look-at matrix from camera.Eye towards target.
void BuildView(Camera& camera, Vec3 target, Vec3 up);

// Left-handed look-at and perspective matrices in the row-vector convention of the renderer.
Mat4 LookAtLH(Vec3 eye, Vec3 at, Vec3 up);
Mat4 PerspectiveFovLH(double fovY, double aspect, double zNear, double zFar);

}  // namespace vnr5
