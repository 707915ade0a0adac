// The world's capacities in one place: slots for bodies, mounts and rockets of a ship, rows of
// the pilot table, and what a model file may declare.
#pragma once

#include <cstdint>

namespace vnr5 {

// Slots of the world list: ships, rockets, wreck pieces and fires.
inline constexpr int32_t kSlotCount = 260;
// Mount points of a ship; rockets hang on the first kMaxAttached of them.
inline constexpr int32_t kMountCount = 6;
inline constexpr int32_t kMaxAttached = 2;
// Rows of the pilot table (rows 6..13 stay zero).
inline constexpr int32_t kPilotRowCount = 13;

// The longest payload a model file may declare (bytes); each file takes only what it holds.
inline constexpr int32_t kModelStreamCapacity = 9000000;
// The most elements a model may have: each is drawn on its own every frame, and a model of ours
// has a few dozen.
inline constexpr int32_t kMaxModelElements = 1024;

}  // namespace vnr5
