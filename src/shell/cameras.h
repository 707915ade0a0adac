// The game's two chase cameras and how every frame follows the viewed body with them: the main
// camera behind and above it, the second one from a fixed world direction, and the fire
// billboards turned towards the second camera once both views are built.
#pragma once

#include "engine/camera.h"

namespace vnr5 {

class CanvasDevice;
class Body;

// Chase distance of both cameras (world units).
inline constexpr double kCameraDistance = 1600;

struct CameraState {
  Camera MainCamera{CameraRole::Main};
  Camera SecondCamera{CameraRole::Second};
};
extern CameraState Cameras;
void ResetCameras();

// A fresh pair for a view port of width x height pixels lending `canvas`.
void CreateCameras(int width, int height, CanvasDevice* canvas);
// Places both cameras behind `body` and builds their views, the second camera's first.
void FollowViewedBody(const Body& body);
// Every fire body of the world, in slot order, faces the second camera.
void TurnFiresToSecondCamera();

}  // namespace vnr5
