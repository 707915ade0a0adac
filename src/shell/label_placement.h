// Placing the pilot aids' labels so that a crowd of marks stays readable: a label goes beside its
// mark where it covers nothing more important, or is left out. Positions are view pixels (x right,
// y down).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vnr5 {

struct ViewRect {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// Whether the two rectangles share some area; rectangles that only touch do not.
bool Overlaps(const ViewRect& a, const ViewRect& b);
// A square of half size `half` round (x, y).
ViewRect SquareAround(double x, double y, double half);

struct LabelRequest {
  ViewRect Mark;  // what the label belongs to
  double Width = 0;
  double Height = 0;
};

// Places the labels of `requests`, most important first, in a view of width x height. A label may
// stand `gap` from its mark centred below it, above it, right of it or left of it, in that order
// of preference, where it lies inside the view and overlaps no rectangle of `keepClear`, no label
// already placed and no mark of an earlier request; the first such place also clear of the later
// marks is taken, else the first such place. A label with no such place is left out. The answer
// has one entry a request, in the same order.
std::vector<std::optional<ViewRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 std::span<const ViewRect> keepClear, double gap,
                                                 int32_t width, int32_t height);

}  // namespace vnr5
