#include "app/vnr5tool/battle_report.h"

#include "app/vnr5tool/level_option.h"
#include "world/body.h"
#include "world/game_state.h"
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
  JsonLine line;
  line["game"] = battle.Game;
  line["mode"] = battle.Show ? "show" : "play";
  line["easy"] = battle.Level == GameLevel::Easy;
  // The lines of the older levels stay as they always were.
  if (battle.Level == GameLevel::Cadet) line["level"] = LevelName(battle.Level);
  line["steps"] = steps;
  line["result"] = Game.GameResult;
  line["friends"] = Game.FriendsAlive;
  line["enemies"] = Game.EnemiesAlive;
  line["bodies"] = ListedBodies();
  line["digest"] = WorldDigest();
  return line;
}

}  // namespace vnr5::tool
