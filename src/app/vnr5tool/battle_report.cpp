#include "app/vnr5tool/battle_report.h"

#include "world/game_state.h"
#include "world/tialo.h"
#include "world/world_digest.h"
#include "world/world_list.h"

namespace vnr5::tool {

namespace {

int32_t ListedBodies() {
  int32_t n = 0;
  for (int32_t s = 1; s <= World.SlotCount; ++s) n += World.At(s) != nullptr;
  return n;
}

}  // namespace

int64_t PlayBattle(HeadlessGame& game, int64_t maxSteps) {
  int64_t steps = 0;
  while (steps < maxSteps && Game.GameResult == kResultOpen) {
    game.Idle();
    ++steps;
  }
  return steps;
}

JsonLine BattleReport(const HeadlessOptions& battle, int64_t steps) {
  return {{"game", battle.Game},          {"mode", battle.Show ? "show" : "play"},
          {"easy", battle.Easy},          {"steps", steps},
          {"result", Game.GameResult},    {"friends", Game.FriendsAlive},
          {"enemies", Game.EnemiesAlive}, {"bodies", ListedBodies()},
          {"digest", WorldDigest()}};
}

}  // namespace vnr5::tool
