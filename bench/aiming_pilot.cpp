// A scripted player for measuring how learnable a level is: numbered Play battles in which the
// player's ship holds the gun and turns with the turn keys, as a player would, towards the lead
// point of the nearest enemy (the pilot aids' lead mark), closing in fast and then keeping a
// little faster than the enemy with the speed keys. One JSON line per battle and a last line
// with the wins.
//   aiming_pilot normal|easy|cadet FIRST LAST [STEPS]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx_null_device.h"
#include "shell/headless_game.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/gun_aim.h"
#include "world/weapons.h"
#include "world/world_list.h"

namespace vnr5::bench {

namespace {

// A battle ends at its result or after this many steps (ten minutes at 24 frames a second).
constexpr long kDefaultSteps = 14400;
// Farther than this the pilot closes in at top speed; nearer, a little faster than the enemy.
constexpr double kCloseInRange = 1500;
constexpr double kOvertakeSpeed = 20;

struct Keys {
  // The turn key that turns the nose towards the ship's Left axis, and the one towards its Up.
  int32_t TowardsLeft = kTurnLeft;
  int32_t AwayFromLeft = kTurnRight;
  int32_t TowardsUp = kNoseUp;
  int32_t AwayFromUp = kNoseDown;
};

const Body* NearestEnemy(const Body& ship) {
  const Body* nearest = nullptr;
  double best = 0;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const Body* body = World.At(s);
    if (!body || body->Kind != kKindShip || body->Team != kTeamEnemy) continue;
    const double distance = VecLength(VecFromTo(body->Position, ship.Position));
    if (!nearest || distance < best) {
      nearest = body;
      best = distance;
    }
  }
  return nearest;
}

// Holds the key of one axis by the share of a step that the angle off the nose asks for.
void Steer(double off, int32_t towards, int32_t away) {
  const float share = static_cast<float>(std::min(std::fabs(off) / TurnStep, 1.0));
  SetTurnShare(towards, off > 0 ? share : 0);
  SetTurnShare(away, off < 0 ? share : 0);
}

// The speed keys pressed once a step towards the speed wanted.
void PressSpeedKeys(Body& ship, const Body& enemy) {
  const double distance = VecLength(VecFromTo(enemy.Position, ship.Position));
  const double wanted = distance > kCloseInRange ? ship.MaxSpeed : enemy.Speed + kOvertakeSpeed;
  if (ship.Speed < wanted - kSpeedKeyStep / 2) ship.ChangeSpeed(kSpeedKeyStep);
  if (ship.Speed > wanted + kSpeedKeyStep / 2) ship.ChangeSpeed(-kSpeedKeyStep);
}

void AimAtNearest(const Keys& keys) {
  Weapons.FireKeyHeld = true;
  Body* ship = World.At(PlayerIndex);
  if (!ship || ship->Kind != kKindShip) return;
  const Body* enemy = NearestEnemy(*ship);
  if (!enemy) return;
  const Vec3 point = LeadPoint(*ship, *enemy).value_or(enemy->Position);
  const Vec3 to = VecNormalize(VecFromTo(GunOrigin(*ship), point));
  const double ahead = VecDot(to, ship->Forward);
  // Behind the ship the turn goes the whole step, to the side the target is on.
  const double side = std::atan2(VecDot(to, ship->Left), std::max(ahead, 1e-3));
  const double height = std::atan2(VecDot(to, ship->Up), std::max(ahead, 1e-3));
  Steer(side, keys.TowardsLeft, keys.AwayFromLeft);
  Steer(height, keys.TowardsUp, keys.AwayFromUp);
  PressSpeedKeys(*ship, *enemy);
}

// Which key turns which way, found by holding each for one step at the start of the first battle.
Keys LearnKeys(HeadlessGame& game) {
  Keys keys;
  const Body* ship = World.At(PlayerIndex);
  const Vec3 left = ship->Left;
  const Vec3 up = ship->Up;
  SetTurnKey(kTurnLeft, true);
  SetTurnKey(kNoseUp, true);
  game.Idle();
  SetTurnKey(kTurnLeft, false);
  SetTurnKey(kNoseUp, false);
  if (VecDot(ship->Forward, left) < 0) std::swap(keys.TowardsLeft, keys.AwayFromLeft);
  if (VecDot(ship->Forward, up) < 0) std::swap(keys.TowardsUp, keys.AwayFromUp);
  return keys;
}

GameLevel LevelNamed(const std::string& name) {
  if (name == "easy") return GameLevel::Easy;
  if (name == "cadet") return GameLevel::Cadet;
  if (name == "normal") return GameLevel::Normal;
  std::fprintf(stderr, "aiming_pilot: the level is normal, easy or cadet\n");
  std::exit(2);
}

}  // namespace

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: aiming_pilot normal|easy|cadet FIRST LAST [STEPS]\n");
    return 2;
  }
  const GameLevel level = LevelNamed(argv[1]);
  const int first = std::atoi(argv[2]);
  const int last = std::atoi(argv[3]);
  const long most = argc > 4 ? std::atol(argv[4]) : kDefaultSteps;
  if (first < 1 || last < first || most < 1) {
    std::fprintf(stderr, "aiming_pilot: battles FIRST to LAST from 1, and STEPS above 0\n");
    return 2;
  }
  std::filesystem::current_path(VNR5_DATA_DIR);
  NullGfxPlatform platform;
  HeadlessOptions options;
  options.Game = first;
  options.Show = false;
  options.Level = level;
  options.Graphics = &platform;
  HeadlessGame game(options);
  if (!game.Ready()) return 1;
  const Keys keys = LearnKeys(game);
  int wins = 0;
  for (int battle = first; battle <= last; ++battle) {
    options.Game = battle;
    game.NextBattle(options);
    long steps = 0;
    while (steps < most && Game.GameResult == kResultOpen) {
      AimAtNearest(keys);
      game.Idle();
      ++steps;
    }
    wins += Game.GameResult == kResultWon;
    std::printf("{\"game\":%d,\"level\":\"%s\",\"steps\":%ld,\"result\":%d,\"enemies\":%d}\n",
                battle, argv[1], steps, static_cast<int>(Game.GameResult),
                static_cast<int>(Game.EnemiesAlive));
  }
  std::printf("{\"level\":\"%s\",\"battles\":%d,\"wins\":%d}\n", argv[1], last - first + 1, wins);
  return 0;
}

}  // namespace vnr5::bench

int main(int argc, char** argv) {
  return vnr5::bench::Run(argc, argv);
}
