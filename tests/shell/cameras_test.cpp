/*
 * Checks the main and second cameras as they follow a viewed body, and the fires that are turned
 * towards the second one. FollowViewedBody sets both eyes and views, and TurnFiresToSecondCamera
 * reads the second view, so the follow has to come first.
 */
#include "shell/cameras.h"

#include <gtest/gtest.h>

#include "framework/canvas.h"
#include "support/combat_fixture.h"
#include "support/vec_near.h"

namespace vnr5 {
namespace {

using testing::ExpectVecNear;

class GameCameras : public testing::CombatTest {
 protected:
  GameCameras() { CreateCameras(800, 600, &InstalledCanvas()); }
  ~GameCameras() override { ResetCameras(); }
};

TEST_F(GameCameras, BothStartBehindTheOriginAtTheChaseDistance) {
  for (const Camera* camera : {&Cameras.MainCamera, &Cameras.SecondCamera}) {
    EXPECT_EQ(camera->Distance, 1600);
    EXPECT_EQ(camera->Eye, (Vec3{0, 0, 1600}));
  }
}

TEST_F(GameCameras, FollowTheViewedBodyFromBehindAndFromAFixedDirection) {
  Body& ship = *World.At(ListShip(kTeamPlayer));
  FollowViewedBody(ship);
  // The main eye sits 1600 behind the ship and 1600 / 7, about 229, above it. Its target is raised
  // by the same amount, which keeps the line of sight level.
  ExpectVecNear(Cameras.MainCamera.Eye, {0, 1600.0f / 7, -1600}, 1e-3);
  // 1120 is 0.7 of the chase distance of 1600.
  ExpectVecNear(Cameras.SecondCamera.Eye, {0, 0, -1120}, 1e-3);
  EXPECT_EQ(Cameras.MainCamera.View,
            LookAtLH(Cameras.MainCamera.Eye, {0, 1600.0f / 7, 0}, ship.Up));
  EXPECT_EQ(Cameras.SecondCamera.View, LookAtLH(Cameras.SecondCamera.Eye, {}, {0, 1, 0}));

  // The second camera does not turn with the ship.
  ship.RotateBy({0.4f, 1.0f, 0.2f});
  FollowViewedBody(ship);
  ExpectVecNear(Cameras.SecondCamera.Eye, {0, 0, -1120}, 1e-3);
}

TEST_F(GameCameras, FiresAloneTurnToTheSecondCamera) {
  const int32_t ship = ListShip(kTeamEnemy, {0, 0, 3000});
  const int32_t fire = ListShip(kTeamEnemy, {500, 0, 3000});
  World.At(fire)->BecomeFire();
  Body& viewed = *World.At(ListShip(kTeamPlayer));
  // Turning the ship makes the two views differ, so a fire aligned with the main camera would
  // fail.
  viewed.RotateBy({0, 0.5f, 0});
  FollowViewedBody(viewed);
  const Mat3 before = World.At(ship)->Orientation;
  TurnFiresToSecondCamera();
  EXPECT_EQ(World.At(fire)->Orientation, MatFromTransform(Cameras.SecondCamera.View));
  EXPECT_EQ(World.At(ship)->Orientation, before);
}

}  // namespace
}  // namespace vnr5
