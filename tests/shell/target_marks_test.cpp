#include "shell/target_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/vector_font.h"
#include "shell/aid_sizes.h"
#include "support/combat_fixture.h"

namespace vnr5 {
namespace {

using testing::CombatTest;

// The main view at the start size, Play's field of view, the camera at the origin looking along
// +z with y up.
constexpr int32_t kWidth = 887;
constexpr int32_t kHeight = 668;
constexpr double kFieldOfView = 0.5;

class TargetMarksTest : public CombatTest {
 protected:
  TargetMarksTest()
      : view_(LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0})),
        projection_(
            PerspectiveFovLH(kFieldOfView, static_cast<double>(kWidth) / kHeight, 0.1, 100000)) {
    ListShip(kTeamPlayer, {0, 0, -300});
  }

  // A point `depth` ahead at fractions of the half view: -1 the left or bottom edge, 1 the right
  // or top edge.
  static Vec3 InView(double across, double up, double depth) {
    const double tangent = std::tan(kFieldOfView / 2);
    return VecFromDoubles(across * depth * tangent * kWidth / kHeight, up * depth * tangent, depth);
  }

  TargetMarks Find(std::span<const ViewRect> keepClear = {}) const {
    return FindTargetMarks(*World.At(1), view_, projection_, kWidth, kHeight, keepClear);
  }

  Mat4 view_;
  Mat4 projection_;
};

TEST_F(TargetMarksTest, BoxesSitWhereTheEnemiesAreProjected) {
  struct Case {
    double across, up, depth;
    double x, y;  // the box centre in pixels
  };
  // Pixel centres: the middle of 887 x 668 is (443, 333.5); 1 across is x 886.5.
  const Case cases[] = {
      {0, 0, 1000, 443, 333.5},          {0.5, 0, 2000, 664.75, 333.5},
      {-0.5, 0.5, 3000, 221.25, 166.5},  {0, -0.9, 1500, 443, 634.1},
      {0.99, 0.99, 5000, 882.065, 2.84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.across << " " << c.up << " " << c.depth);
    World.Done();
    World.Init();
    ListShip(kTeamPlayer, {0, 0, -300});
    ListShip(kTeamEnemy, InView(c.across, c.up, c.depth));
    const TargetMarks marks = Find();
    ASSERT_EQ(marks.Boxes.size(), 1u);
    EXPECT_NEAR(marks.Boxes[0].X, c.x, 0.01);
    EXPECT_NEAR(marks.Boxes[0].Y, c.y, 0.01);
    EXPECT_FALSE(marks.Arrow);
  }
}

TEST_F(TargetMarksTest, TheNearestEnemyIsMarkedAndEveryDistanceIsFromTheViewedShip) {
  const int32_t far = ListShip(kTeamEnemy, {0, 0, 2700});
  const int32_t near = ListShip(kTeamEnemy, {0, 0, 200});
  // Behind the camera: no box, but it may be the nearest.
  ListShip(kTeamEnemy, {0, 0, -2000});
  // Friends get no box.
  ListShip(kTeamPlayer, {0, 0, 500});
  const TargetMarks marks = Find();
  EXPECT_EQ(marks.NearestSlot, near);
  ASSERT_EQ(marks.Boxes.size(), 2u);
  EXPECT_EQ(marks.Boxes[0].Slot, far);
  EXPECT_NEAR(marks.Boxes[0].Distance, 3000, 1e-3);
  EXPECT_FALSE(marks.Boxes[0].Nearest);
  EXPECT_EQ(marks.Boxes[1].Slot, near);
  EXPECT_NEAR(marks.Boxes[1].Distance, 500, 1e-3);
  EXPECT_TRUE(marks.Boxes[1].Nearest);
  // A nearer box is larger, within the limits.
  EXPECT_GE(marks.Boxes[0].HalfSize, kLeastBoxHalf);
  EXPECT_LE(marks.Boxes[1].HalfSize, kMostBoxHalf);
  EXPECT_GT(marks.Boxes[1].HalfSize, marks.Boxes[0].HalfSize);
  EXPECT_FALSE(marks.Arrow);
}

TEST_F(TargetMarksTest, WithNoEnemyInViewAnArrowAtTheEdgePointsToTheNearest) {
  struct Case {
    const char* where;
    Vec3 enemy;
    double x, y;  // the arrow's tip
    double dx, dy;
  };
  const double right = kWidth - kArrowMargin;
  const double bottom = kHeight - kArrowMargin;
  const Case cases[] = {
      {"behind on the left", {-500, 0, -100}, kArrowMargin, kHeight / 2.0, -1, 0},
      {"beyond the right edge", InView(3, 0, 1000), right, kHeight / 2.0, 1, 0},
      {"above", {0, 800, 10}, kWidth / 2.0, kArrowMargin, 0, -1},
      {"straight behind", {0, 0, -1000}, kWidth / 2.0, bottom, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    World.Done();
    World.Init();
    ListShip(kTeamPlayer, {0, 0, -300});
    ListShip(kTeamEnemy, c.enemy);
    const TargetMarks marks = Find();
    EXPECT_TRUE(marks.Boxes.empty());
    ASSERT_TRUE(marks.Arrow);
    EXPECT_NEAR(marks.Arrow->X, c.x, 1e-6);
    EXPECT_NEAR(marks.Arrow->Y, c.y, 1e-6);
    EXPECT_NEAR(marks.Arrow->DirectionX, c.dx, 1e-6);
    EXPECT_NEAR(marks.Arrow->DirectionY, c.dy, 1e-6);
  }
}

// The arrow and its distance grow with the view's height, never below their start size, and
// the distance stands behind the arrow, inside the view.
TEST_F(TargetMarksTest, TheEdgeArrowWritesTheDistanceBesideItAndGrowsWithTheView) {
  struct Case {
    int32_t width, height;
    Vec3 enemy;
    double scale;
  };
  const Case cases[] = {
      {kWidth, kHeight, {-500, 0, -100}, 1},  {kWidth, kHeight, {0, 800, 10}, 1},
      {kWidth, kHeight, {0, 0, -1000}, 1},    {kWidth, kHeight, {-700, -700, -10}, 1},
      {600, 400, {9000, 0, -100}, 1},         {1331, 1002, {-500, 0, -100}, 1.5},
      {1331, 1002, {4000, -3000, -200}, 1.5}, {2000, 1336, {0, 800, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.enemy.x << " "
                                      << c.enemy.y << " " << c.enemy.z);
    World.Done();
    World.Init();
    ListShip(kTeamPlayer, {0, 0, -300});
    ListShip(kTeamEnemy, c.enemy);
    const Mat4 projection =
        PerspectiveFovLH(kFieldOfView, static_cast<double>(c.width) / c.height, 0.1, 100000);
    const TargetMarks marks =
        FindTargetMarks(*World.At(1), view_, projection, c.width, c.height, {});
    ASSERT_TRUE(marks.Arrow);
    const EdgeArrow& a = *marks.Arrow;
    EXPECT_DOUBLE_EQ(AidScale(c.height), c.scale);
    EXPECT_DOUBLE_EQ(a.Length, kArrowLength * c.scale);
    EXPECT_DOUBLE_EQ(a.Width, kArrowWidth * c.scale);
    EXPECT_NEAR(a.Distance, VecLength(VecFromTo(c.enemy, VecFromDoubles(0, 0, -300))), 1e-6);
    // The tip keeps its margin from the nearest edge.
    const double edge = std::min({a.X, a.Y, c.width - a.X, c.height - a.Y});
    EXPECT_NEAR(edge, kArrowMargin * c.scale, 1e-6);
    // The label is the distance's text at the arrow's label height, inside the view.
    const double textHeight = kArrowLabelHeight * c.scale;
    EXPECT_NEAR(a.Label.Bottom - a.Label.Top, textHeight, 1e-9);
    EXPECT_NEAR(a.Label.Right - a.Label.Left,
                VectorTextWidth(DistanceText(a.Distance).size(), textHeight), 1e-9);
    EXPECT_GE(a.Label.Left, 0);
    EXPECT_GE(a.Label.Top, 0);
    EXPECT_LE(a.Label.Right, c.width);
    EXPECT_LE(a.Label.Bottom, c.height);
    // Every corner of the label lies behind the arrow's base, seen along its direction.
    for (const double x : {a.Label.Left, a.Label.Right}) {
      for (const double y : {a.Label.Top, a.Label.Bottom}) {
        const double ahead = (x - a.X) * a.DirectionX + (y - a.Y) * a.DirectionY;
        EXPECT_LE(ahead, -a.Length);
      }
    }
  }
}

TEST_F(TargetMarksTest, DistanceIsWrittenInWholeUnits) {
  EXPECT_EQ(DistanceText(0), "0");
  EXPECT_EQ(DistanceText(1234.4), "1234");
  EXPECT_EQ(DistanceText(1234.5), "1235");
}

// A crowd ahead, the nearest in the middle of it: every enemy keeps its box, the nearest keeps
// its label, and no label covers another or what the caller keeps clear.
TEST_F(TargetMarksTest, InACrowdTheLabelsKeepClearAndTheNearestKeepsItsOwn) {
  const ViewRect ship{393, 380, 493, 480};
  const ViewRect numbers{500, 410, 560, 450};
  const std::vector<ViewRect> keepClear{ship, numbers};
  std::vector<int32_t> slots;
  for (const Vec3 place :
       {InView(0, 0.05, 3000), InView(0.02, 0.02, 3100), InView(-0.03, 0.0, 3200),
        InView(0.0, -0.04, 3050), InView(0.05, 0.06, 3300), InView(-0.05, -0.05, 3400)}) {
    slots.push_back(ListShip(kTeamEnemy, place, 400));
  }
  // One right above the ship's box, where its label could only go over the ship.
  slots.push_back(ListShip(kTeamEnemy, InView(0, -0.18, 3600), 400));
  const int32_t nearest = ListShip(kTeamEnemy, InView(0.01, 0.01, 2800), 400);
  const TargetMarks marks = Find(keepClear);
  ASSERT_EQ(marks.Boxes.size(), slots.size() + 1);
  int32_t labelled = 0;
  for (std::size_t i = 0; i < marks.Boxes.size(); ++i) {
    const TargetBox& box = marks.Boxes[i];
    SCOPED_TRACE(box.Slot);
    EXPECT_TRUE(box.Slot != nearest || box.Label);
    if (!box.Label) continue;
    ++labelled;
    EXPECT_FALSE(Overlaps(*box.Label, ship));
    EXPECT_FALSE(Overlaps(*box.Label, numbers));
    for (std::size_t j = i + 1; j < marks.Boxes.size(); ++j) {
      const auto& other = marks.Boxes[j].Label;
      EXPECT_FALSE(other && Overlaps(*box.Label, *other)) << marks.Boxes[j].Slot;
    }
  }
  // The crowd is too thick for every label.
  EXPECT_LT(labelled, static_cast<int32_t>(marks.Boxes.size()));
}

TEST_F(TargetMarksTest, ABodysBoxInViewHugsItsHullInFrontOfTheCamera) {
  const int32_t ahead = ListShip(kTeamEnemy, {0, 0, 1000}, 200);
  const int32_t behind = ListShip(kTeamEnemy, {0, 0, -1000}, 200);
  const auto box = BodyBoxInView(*World.At(ahead), view_, projection_, kWidth, kHeight);
  ASSERT_TRUE(box);
  const double focal = projection_[5] * kHeight / 2;
  const double half = kBoxRadiusShare * 200 * focal / 1000;
  EXPECT_NEAR(box->Left, kWidth / 2.0 - 0.5 - half, 1e-6);
  EXPECT_NEAR(box->Right, kWidth / 2.0 - 0.5 + half, 1e-6);
  EXPECT_NEAR(box->Top, kHeight / 2.0 - 0.5 - half, 1e-6);
  EXPECT_NEAR(box->Bottom, kHeight / 2.0 - 0.5 + half, 1e-6);
  EXPECT_FALSE(BodyBoxInView(*World.At(behind), view_, projection_, kWidth, kHeight));
}

TEST_F(TargetMarksTest, NoEnemyNoMarks) {
  const TargetMarks marks = Find();
  EXPECT_TRUE(marks.Boxes.empty());
  EXPECT_FALSE(marks.Arrow);
  EXPECT_EQ(marks.NearestSlot, 0);
}

}  // namespace
}  // namespace vnr5
