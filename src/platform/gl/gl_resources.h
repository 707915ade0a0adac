// The device objects of the OpenGL backend: buffers live in main memory until a draw streams
// what it needs to OpenGL; textures are OpenGL textures of the frame's 32-bit format.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx_device.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_gl.h"

namespace vnr5 {

// One vertex of the game's only vertex layout (position, normal, texture coordinates; 32 bytes).
struct GlVertex {
  float Position[3];
  float Normal[3];
  float U;
  float V;
};
static_assert(sizeof(GlVertex) == kGfxVertexStride);

enum class GlBufferKind { Vertices, Indices };

class GlGfxBuffer : public GfxBuffer {
 public:
  GlGfxBuffer(std::shared_ptr<GlContext> context, GlBufferKind kind, int32_t length)
      : Context(std::move(context)), Kind(kind), Bytes(static_cast<std::size_t>(length)) {}
  ~GlGfxBuffer() override;

  std::shared_ptr<GlContext> Context;
  GlBufferKind Kind;
  // The buffer's contents; zero until filled.
  std::vector<uint8_t> Bytes;
  // Where the whole buffer was last streamed: first vertex in the vertex stream, valid while the
  // stream's generation is still StreamGeneration (0 = not streamed since the last fill).
  uint64_t StreamGeneration = 0;
  int32_t StreamFirstVertex = 0;
};

class GlGfxTexture : public GfxTexture {
 public:
  GlGfxTexture(std::shared_ptr<GlContext> context, GLuint name, int32_t width, int32_t height)
      : Context(std::move(context)), Name(name), Width(width), Height(height) {}
  ~GlGfxTexture() override;

  std::shared_ptr<GlContext> Context;
  GLuint Name;
  int32_t Width;
  int32_t Height;
};

}  // namespace vnr5
