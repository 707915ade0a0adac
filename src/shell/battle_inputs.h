// What reaches the battle from the player between two world steps, in the form the world takes
// it: the keys, buttons, the pad and the pointer have each been turned into these already. The
// battle is its number, its level and these inputs at each frame, so a recording of them plays
// the same battle again.
#pragma once

#include <cstdint>

namespace vnr5 {

enum class BattleInputKind : uint8_t {
  // A turn key (Key 1..6) held by a share of a whole step (Value); 0 lets go of it.
  Turn = 1,
  // The gun held (Value 1) or let go (0).
  Gun,
  // One press each; the ship's velocity then lines up with its nose.
  Faster,
  Slower,
  Rocket,
  Realign,
  DestroyAll,
  Wrecks,
  Fire,
  // The test key's repair of the player's ship.
  Repair,
  // The pause switched on or off.
  Pause,
  // Every held turn and the gun let go, as when the window loses the focus.
  LetGo,
};
inline constexpr uint8_t kLastBattleInputKind = static_cast<uint8_t>(BattleInputKind::LetGo);

struct BattleInput {
  BattleInputKind Kind = BattleInputKind::Realign;
  int32_t Key = 0;
  float Value = 0;
  bool operator==(const BattleInput&) const = default;
};

// Carries out an input, and records it when the battle is being recorded. While a replay plays,
// the player's inputs are left out: the replay's own steer the battle.
void TakeBattleInput(const BattleInput& input);
// Carries out an input, nothing more: what a replay does with a recorded one.
void ApplyBattleInput(const BattleInput& input);

}  // namespace vnr5
