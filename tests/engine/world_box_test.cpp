/*
 * Checks the limits of the battle space and the functions around them: BoxSide gives the code of
 * the face a point lies beyond, TurnBack turns a vector by such a code, and ClampToWorld pulls a
 * point inside.
 */
#include "engine/world_box.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(WorldBox, SpansTheBattleSpace) {
  SetupWorldBox();
  EXPECT_EQ(WorldBox.Min, (Vec3{-8250, -6000, -4950}));
  EXPECT_EQ(WorldBox.Max, (Vec3{8250, 6000, 4950}));
}

TEST(WorldBox, BoxSideNamesTheLastCrossedFace) {
  struct Case {
    Vec3 p;
    int code;
  };
  // A point on a face is still inside. Beyond two faces one code wins: 2 over 1, -1 over 2, -3
  // over 1.
  const Case cases[] = {
      {{0, 0, 0}, 0},         {{8250, 6000, 4950}, 0}, {{8251, 0, 0}, 1},      {{0, 6001, 0}, 2},
      {{0, 0, 4951}, 3},      {{-8251, 0, 0}, -1},     {{0, -6001, 0}, -2},    {{0, 0, -4951}, -3},
      {{9000, 0, -5000}, -3}, {{9000, 7000, 0}, 2},    {{-9000, 7000, 0}, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoxSide(c.p, WorldBox), c.code) << c.p.x << " " << c.p.y << " " << c.p.z;
  }
}

TEST(WorldBox, TurnBackTriplesTheNamedAxis) {
  struct Case {
    int code;
    Vec3 out;
  };
  // All axes are negated, the named one also tripled; the code's sign does not matter.
  const Case cases[] = {
      {1, {-3, -2, -3}},  {-1, {-3, -2, -3}}, {2, {-1, -6, -3}},
      {-3, {-1, -2, -9}}, {0, {-1, -2, -3}},  {7, {-1, -2, -3}},
  };
  for (const auto& c : cases) EXPECT_EQ(TurnBack({1, 2, 3}, c.code), c.out) << c.code;
}

TEST(WorldBox, ClampToWorldMovesOutsideAxesFiftyInside) {
  SetupWorldBox();
  EXPECT_EQ(ClampToWorld({9000, -7000, 0}), (Vec3{8200, -5950, 0}));
  EXPECT_EQ(ClampToWorld({8250, -6000, 4951}), (Vec3{8250, -6000, 4900}));
}

}  // namespace
}  // namespace vnr5
