// What the pilot aids draw over Play's main view for the enemies about the viewed ship.
#include "shell/pilot_aids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/graphics_state.h"
#include "support/combat_fixture.h"
#include "world/game_state.h"
#include "world/gun_aim.h"
#include "world/world_list.h"

namespace vnr5 {
namespace {

using testing::CombatTest;

constexpr int32_t kWidth = 887;
constexpr int32_t kHeight = 668;

// The viewed ship at the origin flying along +z, the camera behind it looking the same way.
class PilotAidsTest : public CombatTest {
 protected:
  PilotAidsTest() {
    ListShip(kTeamPlayer);
    Graphics.SourceRect = {0, 0, kWidth, kHeight};
    Game.ShowView = false;
  }

  // An enemy of the colour `distance` from the viewed ship along `direction`.
  static void ListEnemy(Vec3 direction, double distance, uint32_t colour) {
    auto enemy = MakeShip(kTeamEnemy, VecScale(VecNormalize(direction), distance));
    enemy->Colour = colour;
    List(std::move(enemy));
  }

  // The line counts of the batches drawn over the view (after depth testing goes off), in order:
  // one per enemy colour, the aim cross, the lead when there is one, the ship's numbers.
  std::vector<int32_t> Overlay() {
    device_.Calls.clear();
    const Mat4 view = LookAtLH({0, 20, -400}, {0, 20, 1000}, {0, 1, 0});
    const Mat4 projection =
        PerspectiveFovLH(0.5, static_cast<double>(kWidth) / kHeight, 0.1, 100000);
    DrawPilotAids(AidView::Main, view, projection);
    std::vector<int32_t> lines;
    bool over = false;
    for (const std::string& call : device_.Calls) {
      over = over || call == "SetDepthTest off";
      if (over && call.starts_with("DrawLines")) {
        lines.push_back(std::stoi(call.substr(call.rfind(' ') + 1)));
      }
    }
    return lines;
  }
};

// Two enemies whose distances are written with the same digits, so that their labels take the
// same lines: the nearest one's box is drawn twice, a square round a square.
TEST_F(PilotAidsTest, TheNearestEnemysBoxIsDoubled) {
  ListEnemy({-0.15f, 0, 1}, 1001, 0x0000FF);
  ListEnemy({0.15f, 0, 1}, 1010, 0x00FF00);
  const std::vector<int32_t> lines = Overlay();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0] - lines[1], 4);
}

TEST_F(PilotAidsTest, TheLeadIsShownOnlyOnTheNearestEnemyInTheGunsReach) {
  const double reach = GunReach(*World.At(PlayerIndex));
  struct Case {
    double share;  // of the reach
    bool lead;
  };
  for (const Case c : {Case{0.9, true}, Case{1.1, false}}) {
    SCOPED_TRACE(c.share);
    ListEnemy({0, 0, 1}, c.share * reach, 0x0000FF);
    // The enemy's box and label, the aim cross, the lead, the numbers.
    EXPECT_EQ(Overlay().size(), c.lead ? 4u : 3u);
    World.Done();
    World.Init();
    ListShip(kTeamPlayer);
  }
}

}  // namespace
}  // namespace vnr5
