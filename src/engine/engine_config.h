// The engine's capacities in one place: the texture table, what one model element may hold and the
// stars of the sky.
#pragma once

#include <cstdint>

namespace vnr5 {

// Entries of the texture table.
inline constexpr int32_t kMaxTextures = 30;

// The most vertices an element may have: the device draws with 16-bit indices.
inline constexpr int32_t kMaxElementVertices = 65535;
// The most records of each kind (vertices, faces, colour groups, texture slots) an element may
// declare: colour groups name their faces with 16-bit fields, and no model of ours comes near.
inline constexpr int32_t kMaxElementRecords = kMaxElementVertices;

// Stars of the sky behind every view.
inline constexpr int32_t kStarCount = 3000;

}  // namespace vnr5
