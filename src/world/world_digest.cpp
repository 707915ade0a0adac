// The world's fingerprint: FNV-1a over the bytes of each body's slot, kind, position and health.
#include "world/world_digest.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "world/body.h"
#include "world/world_list.h"

namespace vnr5 {

namespace {

// Folds the fields of every occupied slot, in slot order, into one running 64-bit hash that each
// Add carries on, so both the values and their order shape the printed digits.
class Digest {
 public:
  template <typename T>
  void Add(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::string WorldDigest() {
  Digest digest;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    const Body* body = World.At(s);
    // An empty slot adds nothing, but the slot number hashed next still tells apart the same body
    // standing in different slots.
    if (!body) continue;
    digest.Add(s);
    digest.Add(body->Kind);
    digest.Add(body->Position.x);
    digest.Add(body->Position.y);
    digest.Add(body->Position.z);
    digest.Add(body->Health);
  }
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, digest.Value());
  return text;
}

}  // namespace vnr5
