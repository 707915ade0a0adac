// The documents' limits in one place: what a chart file may hold.
#pragma once

#include <cstdint>

namespace vnr5 {

// The most bytes a chart file's payload may have.
inline constexpr int32_t kChartCapacity = 50000000;

}  // namespace vnr5
