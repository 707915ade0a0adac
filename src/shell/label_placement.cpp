// Placing labels beside their marks.
#include "shell/label_placement.h"

#include <array>

namespace vnr5 {

namespace {

// The places tried for a label of width x height beside `mark`, in the order of preference.
std::array<ViewRect, 4> PlacesBeside(const ViewRect& mark, double width, double height,
                                     double gap) {
  const double middleX = (mark.Left + mark.Right) * 0.5;
  const double middleY = (mark.Top + mark.Bottom) * 0.5;
  const double left = middleX - width * 0.5;
  const double top = middleY - height * 0.5;
  return {{
      {left, mark.Bottom + gap, left + width, mark.Bottom + gap + height},
      {left, mark.Top - gap - height, left + width, mark.Top - gap},
      {mark.Right + gap, top, mark.Right + gap + width, top + height},
      {mark.Left - gap - width, top, mark.Left - gap, top + height},
  }};
}

bool Inside(const ViewRect& r, int32_t width, int32_t height) {
  return r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height;
}

bool OverlapsAny(const ViewRect& r, std::span<const ViewRect> others) {
  for (const ViewRect& other : others) {
    if (Overlaps(r, other)) return true;
  }
  return false;
}

}  // namespace

bool Overlaps(const ViewRect& a, const ViewRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

ViewRect SquareAround(double x, double y, double half) {
  return {x - half, y - half, x + half, y + half};
}

std::vector<std::optional<ViewRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 std::span<const ViewRect> keepClear, double gap,
                                                 int32_t width, int32_t height) {
  // What a label must keep clear of: the given rectangles, the marks of earlier requests and the
  // labels placed; a place clear of the later marks too is preferred.
  std::vector<ViewRect> taken(keepClear.begin(), keepClear.end());
  std::vector<ViewRect> laterMarks;
  for (const LabelRequest& request : requests) laterMarks.push_back(request.Mark);
  std::vector<std::optional<ViewRect>> placed;
  placed.reserve(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const LabelRequest& request = requests[i];
    const auto places = PlacesBeside(request.Mark, request.Width, request.Height, gap);
    const auto later = std::span(laterMarks).subspan(i + 1);
    std::optional<ViewRect>& label = placed.emplace_back();
    for (const bool clearOfLater : {true, false}) {
      for (const ViewRect& place : places) {
        if (Inside(place, width, height) && !OverlapsAny(place, taken) &&
            !(clearOfLater && OverlapsAny(place, later))) {
          label = place;
          break;
        }
      }
      if (label) break;
    }
    taken.push_back(request.Mark);
    if (label) taken.push_back(*label);
  }
  return placed;
}

}  // namespace vnr5
