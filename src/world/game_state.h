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

// Values of GameState::EasyLevel.
inline constexpr int32_t kEasyOn = 1;
inline constexpr int32_t kEasyOff = 2;

// The player's ship always sits in slot 1.
inline constexpr int32_t PlayerIndex = 1;

struct GameState {
  int32_t GameMode = kModeNone;
  bool ShowMode = true;
  bool ShowView = true;
  int32_t EasyLevel = kEasyOff;
  bool GameRunning = false;
  int32_t GameResult = kResultOpen;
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

}  // namespace vnr5
