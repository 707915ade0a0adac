// The records' capacities in one place: the players the championship table holds.
#pragma once

#include <cstdint>

namespace vnr5 {

// Players of the championship table; its file never holds more.
inline constexpr int32_t kMaxPlayers = 50;

}  // namespace vnr5
