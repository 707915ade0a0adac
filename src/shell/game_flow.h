// The world side of the game flow: building the world of a new game, its ships, the shape
// templates, the game modes and how the random generator is seeded for a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vnr5 {

// Ship types of CreateShip.
inline constexpr int32_t kShipPlayer = 1;
inline constexpr int32_t kShipEnemy = 2;

inline constexpr char kPlayerShipFile[] = "SHIP2.DES";
inline constexpr char kEnemyShipFile[] = "SHIP2109_1.DES";

// The folder the frame and sound-track captures are written into.
inline constexpr char kCaptureFolder[] = "m";

// Frees the old world and builds a new one: frame counters, seed, ships, Show or Play, no result
// yet, then enters `mode` (1 waiting for Enter, 2 running); a running game starts by deleting the
// captures of the last one. Who plays a Play game is the caller's business.
void NewGame(bool show, int32_t mode);
// Enters `mode` and forgets the sounds recorded so far. A battle that cannot start (see
// BattleCanStart) stays waiting instead of running.
void SetMode(int32_t mode);
// What keeps the world from a battle: nothing when it holds the player's ship in its slot and an
// enemy ship; else which side is missing and, when its model file failed to load, the file and
// why, a line each.
std::vector<std::string> MissingSide();
// Whether the world holds both sides of a battle. When not, the player is told why, once.
bool BattleCanStart();
// Deletes the sound tracks (".wav") and frame pictures (".bmp"), in any case of letters, from
// the capture folder.
void DeleteCaptureFiles(bool sounds, bool frames);
// Seeds the generator for a new game: from the clock when no game number is set (the game becomes
// a random one and the fps box shows the forced rate), otherwise with the game number.
void ReseedGame();
// The player's ship, then EnemyCount enemy ships.
void CreateShips();
// One ship of the type, completed and added to the world; nothing when its model file cannot be
// loaded (the file is reported once per run).
void CreateShip(int32_t type);
// The wreck and fire templates from their model files; a file that is missing or cannot be used
// is reported once per run and its template stays empty.
void LoadTemplates();

}  // namespace vnr5
