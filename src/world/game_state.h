// The state of the current game that the world and the shell share: modes, the result the world
// declares, the living ships per team, and how the random generator is seeded at every step.
#pragma once

#include <cstdint>

namespace vnr5 {

// Values of GameState::GameMode.
inline constexpr int32_t kModeNone = 0;
inline constexpr int32_t kModeWaiting = 1;
inline constexpr int32_t kModeRunning = 2;
inline constexpr int32_t kModeEnded = 3;

// Values of GameState::GameResult.
inline constexpr int32_t kResultOpen = 0;
inline constexpr int32_t kResultLost = -2;
inline constexpr int32_t kResultWon = 100;

// The level of the battles, which the Easy button cycles through.
enum class GameLevel : int32_t {
  // The enemies fly their full pilot; a win scores 100.
  Normal,
  // The enemies fly a slower, more cautious pilot and fire less; a win scores 10.
  Easy,
  // The level to learn on: the Easy pilot, enemies placed farther off, a start in which no ship
  // rams the player's, and rams and rockets that take only part of its health; a win scores 5.
  Cadet,
};

// How the player's ship was destroyed, for the end text.
enum class LossCause : int32_t { None, Rammed, Rocket, Gun };

// The player's ship always sits in slot 1.
inline constexpr int32_t PlayerIndex = 1;

struct GameState {
  int32_t GameMode = kModeNone;
  bool ShowMode = true;
  bool ShowView = true;
  GameLevel Level = GameLevel::Normal;
  bool GameRunning = false;
  int32_t GameResult = kResultOpen;
  // What destroyed the player's ship; None until it is destroyed, or when the test key did it.
  LossCause Cause = LossCause::None;
  // World steps of the battle so far, counted until it has a result.
  int32_t BattleSteps = 0;
  // Idle calls left before the end text.
  int32_t EndCountdown = 0;
  int32_t EnemyCount = 10;
  // Living ships of team 1 and team 2 as the last housekeeping counted them.
  int32_t FriendsAlive = 0;
  int32_t EnemiesAlive = 0;
  // The current Play game belongs to the logged-on player and is still to be recorded.
  bool ResultPending = false;
  int32_t LastPoints = 0;
  // Number of the game to replay, 0 = none; with RandomGame clear every world step reseeds the
  // generator with it, so the battle replays identically.
  int32_t GameNumber = 0;
  bool RandomGame = true;
};
extern GameState Game;
void ResetGameState();

// Whether the enemies fly the Easy pilot and fire less: at Easy and at Cadet.
bool EasyPilots();
// Whether the current battle replays from its number (the Game List's): the number is worth
// showing to the player.
bool NumberedBattle();

}  // namespace vnr5
