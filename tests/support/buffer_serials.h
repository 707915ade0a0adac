// Recorded device calls compared across devices or runs: buffer serial numbers ("B17") count every
// buffer a device has made, so they differ where the drawing does not.
#pragma once

#include <cctype>
#include <string>

namespace vnr5::testing {

inline std::string WithoutBufferSerials(std::string call) {
  for (std::size_t at = call.find(" B"); at != std::string::npos; at = call.find(" B", at + 2)) {
    std::size_t end = at + 2;
    while (end < call.size() && std::isdigit(static_cast<unsigned char>(call[end]))) ++end;
    call.erase(at + 2, end - (at + 2));
  }
  return call;
}

}  // namespace vnr5::testing
