// Flight of bodies: the step length, the player's turn keys and the look-at rotation that pilots
// and the world-box reaction steer with. Bodies move by plain kinematics, without mass or forces;
// the operations on one body are Body members (body.h).
#pragma once

#include <array>
#include <cstdint>

#include "engine/vec_math.h"

namespace vnr5 {

// One step moves a body by Velocity x TimeStep world units.
inline constexpr double TimeStep = 0.1;
// Radians one held turn key turns a ship per step.
inline constexpr double TurnStep = 0.03;
// Speed change of one press of the speed keys.
inline constexpr double kSpeedKeyStep = 20;

// Turn keys by number, each a turn in the ship's own frame.
inline constexpr int32_t kTurnLeft = 1;   // yaw +TurnStep
inline constexpr int32_t kTurnRight = 2;  // yaw -TurnStep
inline constexpr int32_t kNoseDown = 3;   // pitch -TurnStep
inline constexpr int32_t kNoseUp = 4;     // pitch +TurnStep
inline constexpr int32_t kRollLeft = 5;   // roll -TurnStep
inline constexpr int32_t kRollRight = 6;  // roll +TurnStep
inline constexpr int32_t kTurnKeyCount = 6;

// The turn keys the player holds. The input sets them; every world step applies them to the
// player's ship, in every game mode. They keep their state from one game to the next.
struct TurnKeyState {
  std::array<bool, kTurnKeyCount> Held{};  // Held[0] is turn key 1
  // The share of a full TurnStep a held turn takes per step: 1 for keys, less for a stick held
  // part of the way.
  std::array<float, kTurnKeyCount> Share{1, 1, 1, 1, 1, 1};
};
extern TurnKeyState TurnKeys;
void ResetTurnKeys();
// Numbers outside 1..6 are ignored. A key turns by whole steps.
void SetTurnKey(int32_t key, bool held);
// A turn held by a share of a whole step, 0 < share <= 1; 0 lets go of it.
void SetTurnShare(int32_t key, float share);

// The rotation that points a body's model forward (0, 0, 1) from eye at target, with its model up
// (0, 1, 0) as near to `up` as that allows: the columns are right, up and forward in world space,
// the rotation part of LookAtLH (camera.h). When target equals eye the body looks along world +z;
// when up is zero or parallel to the look direction another up is taken, so the result is always
// a rotation.
Mat3 LookAtOrientation(Vec3 eye, Vec3 target, Vec3 up);

}  // namespace vnr5
