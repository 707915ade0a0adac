// Keeping a damaged data file beside itself before anything replaces it: "<name>.damaged", or
// "<name>.damaged-2", "-3", ... when that name holds other bytes. A copy with the same bytes is
// used again, so reading the same damaged file twice keeps one copy.
#pragma once

#include <string>
#include <system_error>

namespace vnr5 {

inline constexpr char kDamagedSuffix[] = ".damaged";

// The name of the copy, or empty with `why` set when none could be made.
std::string KeepDamagedCopy(const std::string& fileName, std::error_code& why);

}  // namespace vnr5
