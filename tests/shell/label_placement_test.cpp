#include "shell/label_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vnr5 {
namespace {

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;
constexpr double kGap = 2;
// Labels 30 x 10 pixels.
constexpr double kLabelWidth = 30;
constexpr double kLabelHeight = 10;

LabelRequest Mark(double x, double y, double half) {
  return {SquareAround(x, y, half), kLabelWidth, kLabelHeight};
}

// Where a label of the test's size stands beside a mark of half size `half` at (x, y).
enum class Side { Below, Above, Right, Left, None };

std::optional<ViewRect> Expected(const LabelRequest& r, Side side) {
  const double midX = (r.Mark.Left + r.Mark.Right) / 2, midY = (r.Mark.Top + r.Mark.Bottom) / 2;
  const double w = kLabelWidth, h = kLabelHeight;
  switch (side) {
    case Side::Below:
      return ViewRect{midX - w / 2, r.Mark.Bottom + kGap, midX + w / 2, r.Mark.Bottom + kGap + h};
    case Side::Above:
      return ViewRect{midX - w / 2, r.Mark.Top - kGap - h, midX + w / 2, r.Mark.Top - kGap};
    case Side::Right:
      return ViewRect{r.Mark.Right + kGap, midY - h / 2, r.Mark.Right + kGap + w, midY + h / 2};
    case Side::Left:
      return ViewRect{r.Mark.Left - kGap - w, midY - h / 2, r.Mark.Left - kGap, midY + h / 2};
    case Side::None:
      break;
  }
  return std::nullopt;
}

// Each case both ways round.
TEST(LabelPlacement, OverlapNeedsSharedArea) {
  const ViewRect a{0, 0, 10, 10};
  struct Case {
    const char* what;
    ViewRect b;
    bool overlaps;
  };
  const Case cases[] = {
      {"corners crossing", {9, 9, 20, 20}, true},
      {"inside", {2, 2, 3, 3}, true},
      {"touching on the right", {10, 0, 20, 10}, false},
      {"touching on the left", {-10, 0, 0, 10}, false},
      {"touching below", {0, 10, 10, 20}, false},
      {"touching above", {0, -10, 10, 0}, false},
      {"apart", {20, 20, 30, 30}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(a, c.b), c.overlaps) << c.what;
    EXPECT_EQ(Overlaps(c.b, a), c.overlaps) << c.what;
  }
}

TEST(LabelPlacement, CrowdedMarksStackOrDropTheirLabelsNearestFirst) {
  struct Case {
    const char* crowd;
    std::vector<LabelRequest> marks;  // nearest first
    std::vector<ViewRect> keepClear;
    std::vector<Side> sides;
  };
  const Case cases[] = {
      {"one mark alone", {Mark(200, 150, 10)}, {}, {Side::Below}},
      {"two apart", {Mark(100, 150, 10), Mark(300, 150, 10)}, {}, {Side::Below, Side::Below}},
      // The second mark stands just below the first: its label below is free, but the first's
      // label below would cover the second mark, so it goes above.
      {"one under another",
       {Mark(200, 100, 10), Mark(200, 125, 10)},
       {},
       {Side::Above, Side::Below}},
      // The same marks, the lower one nearer: it keeps its place below, the farther one takes
      // above.
      {"the nearer under",
       {Mark(200, 125, 10), Mark(200, 100, 10)},
       {},
       {Side::Below, Side::Above}},
      // Three in a column, the middle one nearest: below and above it stand the other marks, so
      // its label goes right; the others' labels stack at the far ends of the column.
      {"a column of three",
       {Mark(200, 125, 10), Mark(200, 100, 10), Mark(200, 150, 10)},
       {},
       {Side::Right, Side::Above, Side::Below}},
      // Two marks on the same place: the farther one's label goes where the nearer's did not.
      {"two on one place",
       {Mark(200, 150, 10), Mark(200, 150, 10)},
       {},
       {Side::Below, Side::Above}},
      // Four on one place take the four sides; a fifth has no room left.
      {"five on one place",
       {Mark(200, 150, 10), Mark(200, 150, 10), Mark(200, 150, 10), Mark(200, 150, 10),
        Mark(200, 150, 10)},
       {},
       {Side::Below, Side::Above, Side::Right, Side::Left, Side::None}},
      // The ship's box under the mark: the label goes above, never over the ship.
      {"the ship below", {Mark(200, 100, 10)}, {{150, 112, 250, 200}}, {Side::Above}},
      // A mark inside the ship's box has nowhere to write.
      {"a mark over the ship", {Mark(200, 150, 5)}, {{100, 100, 300, 200}}, {Side::None}},
      // A mark at the bottom edge writes above, one in the top-left corner to the right.
      {"at the bottom edge", {Mark(200, 295, 5)}, {}, {Side::Above}},
      {"in the top-left corner", {Mark(5, 5, 5)}, {}, {Side::Right}},
      // A farther mark right below: its box is avoided where another place is free.
      {"a farther mark below",
       {Mark(200, 150, 10), Mark(200, 170, 4)},
       {},
       {Side::Above, Side::Below}},
      // Boxed in by the ship below, a nearer label above and farther marks left and right: the
      // second label still goes right, over the farther mark, rather than be lost; the farther
      // ones, the ship under them, write above.
      {"over a farther mark as a last resort",
       {Mark(200, 20, 5), Mark(200, 50, 10), Mark(240, 50, 5), Mark(160, 50, 5)},
       {{150, 62, 250, 120}},
       {Side::Below, Side::Right, Side::Above, Side::Above}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crowd);
    const auto labels = PlaceLabels(c.marks, c.keepClear, kGap, kWidth, kHeight);
    ASSERT_EQ(labels.size(), c.marks.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(i);
      const auto expected = Expected(c.marks[i], c.sides[i]);
      ASSERT_EQ(labels[i].has_value(), expected.has_value());
      if (!expected) continue;
      EXPECT_DOUBLE_EQ(labels[i]->Left, expected->Left);
      EXPECT_DOUBLE_EQ(labels[i]->Top, expected->Top);
      EXPECT_DOUBLE_EQ(labels[i]->Right, expected->Right);
      EXPECT_DOUBLE_EQ(labels[i]->Bottom, expected->Bottom);
    }
    // Whatever the crowd, no two labels overlap and none covers what must stay clear.
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (!labels[i]) continue;
      for (const ViewRect& clear : c.keepClear) EXPECT_FALSE(Overlaps(*labels[i], clear));
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(labels[j] && Overlaps(*labels[i], *labels[j])) << i << " and " << j;
      }
    }
  }
}

TEST(LabelPlacement, RectanglesOutOfReasonPlaceNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = std::numeric_limits<double>::infinity();
  const std::vector<LabelRequest> marks = {
      {{nan, nan, nan, nan}, kLabelWidth, kLabelHeight},
      {SquareAround(200, 150, huge), kLabelWidth, kLabelHeight},
      {SquareAround(200, 150, 10), kWidth * 2, kLabelHeight},
  };
  for (const auto& label : PlaceLabels(marks, {}, kGap, kWidth, kHeight)) EXPECT_FALSE(label);
}

}  // namespace
}  // namespace vnr5
