#include "shell/target_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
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

  TargetMarks Find() const {
    return FindTargetMarks(*World.At(1), view_, projection_, kWidth, kHeight);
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

TEST_F(TargetMarksTest, NoEnemyNoMarks) {
  const TargetMarks marks = Find();
  EXPECT_TRUE(marks.Boxes.empty());
  EXPECT_FALSE(marks.Arrow);
  EXPECT_EQ(marks.NearestSlot, 0);
}

}  // namespace
}  // namespace vnr5
