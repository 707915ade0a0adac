// The camera pair of the running game and the per-frame camera work of the frame loop.
#include "shell/cameras.h"

#include "world/body.h"
#include "world/world_list.h"

namespace vnr5 {

// Holds the pair of chase cameras and turns the fire billboards. Once CreateCameras has set the
// pair up, FollowViewedBody must run before TurnFiresToSecondCamera in a frame, because the fires
// take their orientation from the second camera's newly built view.
CameraState Cameras;

void ResetCameras() {
  Cameras = CameraState();
}

void CreateCameras(int width, int height, CanvasDevice* canvas) {
  ResetCameras();
  Cameras.MainCamera.Init(width, height, canvas, kCameraDistance);
  Cameras.SecondCamera.Init(width, height, canvas, kCameraDistance);
}

void FollowViewedBody(const Body& body) {
  const CameraSubject subject{body.Position, body.Forward, body.Up, body.ForwardBase};
  const Vec3 secondTarget = FollowCamera(subject, Cameras.SecondCamera);
  BuildView(Cameras.SecondCamera, secondTarget, {0, 1, 0});
  const Vec3 mainTarget = FollowCamera(subject, Cameras.MainCamera);
  // The body's own up direction makes this view roll with it, while the second keeps a fixed up.
  BuildView(Cameras.MainCamera, mainTarget, body.Up);
}

void TurnFiresToSecondCamera() {
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    Body* body = World.At(s);
    if (!body || body->Kind != kKindFire) continue;
    body->Orientation = MatFromTransform(Cameras.SecondCamera.View);
    body->Place();
  }
}

}  // namespace vnr5
