// Finding the enemies' marks.
#include "shell/target_marks.h"

#include <algorithm>
#include <cmath>

#include "engine/view_projection.h"
#include "world/tialo.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

bool IsLivingEnemy(const TTialo& body) {
  return body.Kind == kKindShip && body.Team == kTeamEnemy && body.Dead == 0;
}

// From the middle of the view towards a camera-space point, in pixel directions (y down); a point
// straight behind the camera is shown below.
EdgeArrow ArrowTowards(Vec3 camera, int32_t width, int32_t height) {
  double dx = camera.x, dy = -camera.y;
  const double length = std::hypot(dx, dy);
  if (length < 1e-6) {
    dx = 0;
    dy = 1;
  } else {
    dx /= length;
    dy /= length;
  }
  const double halfWidth = width * 0.5 - kArrowMargin;
  const double halfHeight = height * 0.5 - kArrowMargin;
  const double reach = std::min(std::abs(dx) > 1e-9 ? halfWidth / std::abs(dx) : HUGE_VAL,
                                std::abs(dy) > 1e-9 ? halfHeight / std::abs(dy) : HUGE_VAL);
  return {width * 0.5 + dx * reach, height * 0.5 + dy * reach, dx, dy};
}

}  // namespace

TargetMarks FindTargetMarks(const TTialo& viewed, const Mat4& view, const Mat4& projection,
                            int32_t width, int32_t height) {
  TargetMarks marks;
  double nearest = HUGE_VAL;
  Vec3 nearestCamera;
  // Pixels a world unit spans at camera distance 1.
  const double focal = projection[5] * height * 0.5;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const TTialo* body = World.At(s);
    if (!body || !IsLivingEnemy(*body)) continue;
    const double distance = VecLength(VecSub(body->Position, viewed.Position));
    const ViewPoint point = ProjectToView(body->Position, view, projection, width, height);
    if (distance < nearest) {
      nearest = distance;
      nearestCamera = point.Camera;
      marks.NearestSlot = s;
    }
    const bool inside =
        point.InFront && point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
    if (!inside) continue;
    const double half = std::clamp(kBoxRadiusShare * body->Radius * focal / point.Camera.z,
                                   kLeastBoxHalf, kMostBoxHalf);
    marks.Boxes.push_back({s, point.X, point.Y, half, distance, false});
  }
  for (TargetBox& box : marks.Boxes) box.Nearest = box.Slot == marks.NearestSlot;
  if (marks.Boxes.empty() && marks.NearestSlot != 0) {
    marks.Arrow = ArrowTowards(nearestCamera, width, height);
  }
  return marks;
}

}  // namespace vnr5
