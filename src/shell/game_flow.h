// The world side of the game flow: building the world of a new game, its ships, the shape
// templates, the game modes and how the random generator is seeded for a game.
#pragma once

#include <cstdint>

namespace vnr5 {

// Ship types of CreateShip.
inline constexpr int32_t kShipPlayer = 1;
inline constexpr int32_t kShipEnemy = 2;

inline constexpr char kPlayerShipFile[] = "SHIP2.DES";
inline constexpr char kEnemyShipFile[] = "SHIP2109_1.DES";

// Frees the old world and builds a new one: seed, ships, Show or Play, no result yet, then enters
// `mode` (1 waiting for Enter, 2 running). Who plays a Play game, the frame counters and the
// capture files are the caller's business.
void NewGame(bool show, int32_t mode);
// Enters `mode` and forgets the sounds recorded so far.
void SetMode(int32_t mode);
// Seeds the generator for a new game: from the clock when no game number is set (and the game
// becomes a random one), otherwise with the game number.
void ReseedGame();
// The player's ship, then EnemyCount enemy ships.
void CreateShips();
// One ship of the type, completed and added to the world; nothing when its model file is missing.
void CreateShip(int32_t type);
// The wreck and fire templates from their model files, where they exist.
void LoadTemplates();

}  // namespace vnr5
