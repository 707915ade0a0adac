// The engine's capacities in one place: the texture table and what one model element may hold.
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

}  // namespace vnr5
