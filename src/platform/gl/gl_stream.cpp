// The streaming buffer: written front to back, orphaned when full.
#include "platform/gl/gl_stream.h"

#include <algorithm>
#include <cstdint>

namespace vnr5 {

GlStream::GlStream(int64_t capacity) {
  glCreateBuffers(1, &name_);
  Renew(capacity);
}

GlStream::~GlStream() {
  glDeleteBuffers(1, &name_);
}

void GlStream::Renew(int64_t capacity) {
  // New storage under the same name: draws already made keep reading the old storage.
  glNamedBufferData(name_, capacity, nullptr, GL_STREAM_DRAW);
  capacity_ = capacity;
  used_ = 0;
  ++generation_;
}

uint8_t* GlStream::Map(int64_t bytes, int64_t alignment, int64_t& offset) {
  offset = (used_ + alignment - 1) / alignment * alignment;
  if (offset + bytes > capacity_) {
    // Grows only for a piece larger than the whole buffer.
    Renew(bytes > capacity_ ? bytes * 2 : capacity_);
    offset = 0;
  }
  void* memory = glMapNamedBufferRange(
      name_, offset, std::max<int64_t>(bytes, 1),
      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (!memory) return nullptr;
  used_ = offset + bytes;
  return static_cast<uint8_t*>(memory);
}

void GlStream::Unmap() {
  glUnmapNamedBuffer(name_);
}

}  // namespace vnr5
