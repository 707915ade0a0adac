// The streaming buffer: storages mapped for good, written front to back in turn.
#include "platform/gl/gl_stream.h"

#include <cstdint>

namespace vnr5 {

namespace {

// How long one wait for the renderer lasts before it is asked again (nanoseconds).
constexpr GLuint64 kWaitSliceNs = 1000000000;

constexpr GLbitfield kMapping = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

}  // namespace

GlStream::GlStream(int64_t capacity) : capacity_(capacity) {
  storages_[current_] = Allocate(capacity);
}

GlStream::~GlStream() {
  for (Storage& storage : storages_) Release(storage);
}

GlStream::Storage GlStream::Allocate(int64_t capacity) {
  Storage storage;
  glCreateBuffers(1, &storage.Name);
  glNamedBufferStorage(storage.Name, capacity, nullptr, kMapping);
  // Coherent: what is written is seen by every draw made after it, with no flush.
  storage.Memory =
      static_cast<uint8_t*>(glMapNamedBufferRange(storage.Name, 0, capacity, kMapping));
  storage.Capacity = storage.Memory ? capacity : 0;
  return storage;
}

void GlStream::Release(Storage& storage) {
  if (storage.ReadsDone) glDeleteSync(storage.ReadsDone);
  // Deleting unmaps; draws still pending keep the storage until they are done.
  glDeleteBuffers(1, &storage.Name);
  storage = Storage();
}

bool GlStream::MoveOn(int64_t bytes) {
  Storage& left = storages_[current_];
  if (left.Memory) left.ReadsDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  current_ = (current_ + 1) % kStorages;
  ++generation_;
  used_ = 0;
  Storage& next = storages_[current_];
  if (next.ReadsDone) {
    while (glClientWaitSync(next.ReadsDone, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs) ==
           GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(next.ReadsDone);
    next.ReadsDone = nullptr;
  }
  if (bytes > capacity_) {
    capacity_ = bytes * 2;
  } else if (restarted_) {
    capacity_ *= 2;
  }
  if (next.Capacity < capacity_) {
    Release(next);
    next = Allocate(capacity_);
  }
  return next.Memory != nullptr;
}

void GlStream::Restart() {
  used_ = 0;
  ++generation_;
  restarted_ = true;
}

uint8_t* GlStream::Reserve(int64_t bytes, int64_t alignment, int64_t& offset) {
  offset = (used_ + alignment - 1) / alignment * alignment;
  if (offset + bytes > storages_[current_].Capacity) {
    if (!MoveOn(bytes)) return nullptr;
    offset = 0;
  }
  used_ = offset + bytes;
  return storages_[current_].Memory + offset;
}

}  // namespace vnr5
