// A streaming OpenGL buffer for per-draw data. Each piece is written after the previous one
// without waiting for the renderer; when the buffer is full it gets fresh storage, so no write
// ever touches data a pending draw still reads.
#pragma once

#include <cstdint>

#include "platform/gl/gl_gl.h"

namespace vnr5 {

class GlStream {
 public:
  explicit GlStream(int64_t capacity);
  ~GlStream();
  GlStream(const GlStream&) = delete;
  GlStream& operator=(const GlStream&) = delete;

  GLuint Name() const { return name_; }
  // Changes whenever the storage is replaced: offsets from an older generation are gone.
  uint64_t Generation() const { return generation_; }

  // Maps room for `bytes` bytes at a multiple of `alignment` and gives its offset; null when
  // OpenGL has no memory for it. Unmap before drawing.
  uint8_t* Map(int64_t bytes, int64_t alignment, int64_t& offset);
  void Unmap();

 private:
  void Renew(int64_t capacity);

  GLuint name_ = 0;
  int64_t capacity_ = 0;
  int64_t used_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace vnr5
