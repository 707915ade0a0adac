// A short fingerprint of the world: where every listed body is and how it stands, so that two
// runs of the same numbered battle can be compared by one line.
#pragma once

#include <string>

namespace vnr5 {

// Sixteen hexadecimal digits over the slot, kind, position and health of every listed body.
std::string WorldDigest();

}  // namespace vnr5
