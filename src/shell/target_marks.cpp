// Finding the enemies' marks.
#include "shell/target_marks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/vector_font.h"
#include "engine/view_projection.h"
#include "shell/aid_sizes.h"
#include "world/body.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

bool IsLivingEnemy(const Body& body) {
  return body.Kind == kKindShip && body.Team == kTeamEnemy && body.Dead == 0;
}

// Pixels a world unit spans at camera distance 1.
double FocalPixels(const Mat4& projection, int32_t height) {
  // Element 5 of the projection is its vertical scale, and the projected view is 2 units high,
  // hence half the height. A value of 2 in a view 600 high gives 600 pixels, so a unit at distance
  // 10 spans 60.
  return projection[5] * height * 0.5;
}

// Half the size of the box round a body of hit radius `radius` at camera distance `z`.
double HullHalf(double radius, double focal, double z) {
  // Divides by the camera distance, so both callers first make sure the point is in front.
  return kBoxRadiusShare * radius * focal / z;
}

double DistanceTextWidth(double distance, double textHeight) {
  // Depends on the number of characters alone: "11" and "88" take the same room.
  return VectorTextWidth(DistanceText(distance).size(), textHeight);
}

// From the middle of the view towards a camera-space point, in pixel directions (y down); a point
// straight behind the camera is shown below.
EdgeArrow ArrowTowards(Vec3 camera, double distance, int32_t width, int32_t height) {
  const double scale = AidScale(height);
  // Camera space has y up and the view has y down, hence the sign.
  double dx = camera.x, dy = -camera.y;
  const double length = std::hypot(dx, dy);
  // Without a sideways part there is no direction to normalise, and dividing by the length would
  // fail.
  if (length < 1e-6) {
    dx = 0;
    dy = 1;
  } else {
    dx /= length;
    dy /= length;
  }
  const double margin = kArrowMargin * scale;
  const double halfWidth = width * 0.5 - margin;
  const double halfHeight = height * 0.5 - margin;
  // The distance from the middle to whichever border is met first. With half sizes 300 and 200 and
  // direction (0.6, 0.8) the borders are 500 and 250 away, so the tip lies 250 out, at (150, 200)
  // from the middle. A component near zero never meets its border; a unit direction cannot have
  // both near zero.
  const double reach = std::min(std::abs(dx) > 1e-9 ? halfWidth / std::abs(dx) : HUGE_VAL,
                                std::abs(dy) > 1e-9 ? halfHeight / std::abs(dy) : HUGE_VAL);
  EdgeArrow arrow{width * 0.5 + dx * reach, height * 0.5 + dy * reach, dx,       dy,
                  kArrowLength * scale,     kArrowWidth * scale,       distance, {}};
  // The label's middle steps back from the base until the label's extent along the direction
  // clears it.
  const double textHeight = kArrowLabelHeight * scale;
  const double textWidth = DistanceTextWidth(distance, textHeight);
  // The last term is half the label's extent along the arrow: half its width for a level arrow,
  // half its height for an upright one, a blend between.
  const double back = arrow.Length + kLabelGap * scale +
                      (std::abs(dx) * textWidth + std::abs(dy) * textHeight) * 0.5;
  const double middleX = arrow.X - dx * back, middleY = arrow.Y - dy * back;
  arrow.Label = {middleX - textWidth * 0.5, middleY - textHeight * 0.5, middleX + textWidth * 0.5,
                 middleY + textHeight * 0.5};
  return arrow;
}

// Each box's distance label, placed nearest first.
void PlaceDistanceLabels(std::vector<TargetBox>& boxes, std::span<const ViewRect> keepClear,
                         int32_t width, int32_t height) {
  const double scale = AidScale(height);
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so enemies at equal distance keep their slot order and their labels do not swap
  // places.
  std::stable_sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
    return boxes[a].Distance < boxes[b].Distance;
  });
  std::vector<LabelRequest> requests;
  for (const std::size_t i : order) {
    const TargetBox& box = boxes[i];
    // The nearest enemy's box counts as larger by kNearestGap, which keeps labels off the
    // surroundings of that box too.
    const double half = box.HalfSize + (box.Nearest ? kNearestGap * scale : 0);
    const double textHeight = kLabelHeight * scale;
    requests.push_back({SquareAround(box.X, box.Y, half),
                        DistanceTextWidth(box.Distance, textHeight), textHeight});
  }
  const auto labels = PlaceLabels(requests, keepClear, kLabelGap * scale, width, height);
  // The labels come back in request order and have to be led back through `order`. With distances
  // 90 and 40 the order is 1, 0, so the first label belongs to box 1.
  for (std::size_t k = 0; k < order.size(); ++k) boxes[order[k]].Label = labels[k];
}

}  // namespace

std::optional<ViewRect> BodyBoxInView(const Body& body, const Mat4& view, const Mat4& projection,
                                      int32_t width, int32_t height) {
  const ViewPoint point = ProjectToView(body.Position, view, projection, width, height);
  // Has to precede the size, which divides by the camera distance.
  if (!point.InFront) return std::nullopt;
  return SquareAround(point.X, point.Y,
                      HullHalf(body.Radius, FocalPixels(projection, height), point.Camera.z));
}

std::string DistanceText(double distance) {
  // Rounds halves away from zero: 12.5 becomes "13".
  return std::to_string(std::lround(distance));
}

TargetMarks FindTargetMarks(const Body& viewed, const Mat4& view, const Mat4& projection,
                            int32_t width, int32_t height, std::span<const ViewRect> keepClear) {
  const double scale = AidScale(height);
  TargetMarks marks;
  double nearest = HUGE_VAL;
  Vec3 nearestCamera;
  const double focal = FocalPixels(projection, height);
  // Slots count from 1, which leaves 0 free to mean no enemy.
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const Body* body = World.At(s);
    if (!body || !IsLivingEnemy(*body)) continue;
    const double distance = VecLength(VecFromTo(body->Position, viewed.Position));
    const ViewPoint point = ProjectToView(body->Position, view, projection, width, height);
    // Decided before the visibility test, so the nearest enemy may be one the view does not show;
    // then no box is marked nearest. On equal distances the lower slot wins.
    if (distance < nearest) {
      nearest = distance;
      nearestCamera = point.Camera;
      marks.NearestSlot = s;
    }
    // The centre decides, not the box: an enemy whose centre is just past the edge gets no box
    // even if its hull reaches into the view.
    const bool inside =
        point.InFront && point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
    if (!inside) continue;
    // The limits keep a far enemy's box from shrinking to a dot and a close one's from filling the
    // view.
    const double half = std::clamp(HullHalf(body->Radius, focal, point.Camera.z),
                                   kLeastBoxHalf * scale, kMostBoxHalf * scale);
    marks.Boxes.push_back({s, point.X, point.Y, half, distance, false, std::nullopt});
  }
  // Waits for the end of the loop, since a later slot can still turn out nearer.
  for (TargetBox& box : marks.Boxes) box.Nearest = box.Slot == marks.NearestSlot;
  PlaceDistanceLabels(marks.Boxes, keepClear, width, height);
  // One visible enemy is enough to suppress the arrow, even if a nearer one is out of view.
  if (marks.Boxes.empty() && marks.NearestSlot != 0) {
    marks.Arrow = ArrowTowards(nearestCamera, nearest, width, height);
  }
  return marks;
}

}  // namespace vnr5
