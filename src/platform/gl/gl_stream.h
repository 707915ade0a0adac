// A streaming OpenGL buffer for per-draw data, mapped once for good: each piece is written
// straight into the mapping after the previous one, without mapping per draw or waiting for the
// renderer. When a storage is full the stream moves over to its other storage and first waits
// until the draws that read that one last time are done, so no write ever touches data a pending
// draw still reads. Once a read-back has waited for every draw, the stream starts again at the
// front of its storage, so a storage needs room for one view's draws only; a view that outgrows
// it makes the storages made from then on twice as large.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gl/gl_gl.h"

namespace vnr5 {

class GlStream {
 public:
  explicit GlStream(int64_t capacity);
  ~GlStream();
  GlStream(const GlStream&) = delete;
  GlStream& operator=(const GlStream&) = delete;

  // The buffer the last piece went into; draws read their pieces from it.
  GLuint Name() const { return storages_[current_].Name; }
  // Changes whenever the stream moves to another storage: offsets from an older generation are
  // gone, and a draw must be made before the generation of what it reads changes.
  uint64_t Generation() const { return generation_; }

  // Room for `bytes` bytes at a multiple of `alignment` in the buffer Name() then names, and its
  // offset there; null when OpenGL has no memory for it. Write it before the next Reserve.
  uint8_t* Reserve(int64_t bytes, int64_t alignment, int64_t& offset);
  // Every draw made so far is done: writing starts again at the front of the current storage (a
  // new generation).
  void Restart();

 private:
  struct Storage {
    GLuint Name = 0;
    uint8_t* Memory = nullptr;
    int64_t Capacity = 0;
    // Set when the stream left the storage: signalled once every draw made till then is done.
    GLsync ReadsDone = nullptr;
  };
  static constexpr int kStorages = 2;

  // Leaves the current storage for the other one, with room for at least `bytes` bytes; false
  // when OpenGL has no memory for it.
  bool MoveOn(int64_t bytes);
  // A buffer of `capacity` bytes mapped for writing for good, or Memory null.
  static Storage Allocate(int64_t capacity);
  static void Release(Storage& storage);

  std::array<Storage, kStorages> storages_;
  int current_ = 0;
  // The size of new storages; grows only for a piece larger than that.
  int64_t capacity_ = 0;
  int64_t used_ = 0;
  uint64_t generation_ = 1;
  // Set by the first Restart: from then on a move means one view's draws outgrew a storage.
  bool restarted_ = false;
};

}  // namespace vnr5
