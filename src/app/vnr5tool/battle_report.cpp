/*
 * Runs a battle frame by frame through the global game state and turns how it stands into one JSON
 * line. BattleReport reads the live world when called, so it belongs after PlayBattle and before
 * the world changes; StandingReport uses only what it is handed.
 */
#include "app/vnr5tool/battle_report.h"

#include "app/vnr5tool/level_option.h"
#include "shell/replay_recorder.h"
#include "world/game_state.h"
#include "world/world_digest.h"

namespace vnr5::tool {

int64_t PlayBattle(HeadlessGame& game, int64_t maxSteps) {
  int64_t steps = 0;
  // The test comes before each frame, so a battle already decided, or a maxSteps of 0, runs none
  // and returns 0.
  while (steps < maxSteps && Game.GameResult == kResultOpen) {
    game.Idle();
    ++steps;
  }
  return steps;
}

JsonLine BattleReport(const HeadlessOptions& battle, int64_t steps) {
  return StandingReport(battle, steps, CurrentStanding(), WorldDigest());
}

JsonLine StandingReport(const HeadlessOptions& battle, int64_t steps,
                        const BattleStanding& standing, const std::string& digest) {
  JsonLine line;
  line["game"] = battle.Game;
  line["mode"] = battle.Show ? "show" : "play";
  line["easy"] = battle.Level == GameLevel::Easy;
  // The lines of the older levels stay as they always were.
  if (battle.Level == GameLevel::Cadet) line["level"] = LevelName(battle.Level);
  line["steps"] = steps;
  line["result"] = standing.Result;
  line["friends"] = standing.Friends;
  line["enemies"] = standing.Enemies;
  line["bodies"] = standing.Bodies;
  line["digest"] = digest;
  return line;
}

}  // namespace vnr5::tool
