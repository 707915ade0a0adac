// The graphics device interface: the drawing operations the game asks of whatever renders it.
// Backends live outside the core (OpenGL) or beside it (null and recording devices for headless
// runs and tests); no backend type appears here. Every operation returns a GfxResult, 0 = success.
//
// The device keeps the fixed-function model the game is written for: one point light, a material
// and per-vertex lighting, states that stay set until changed, one texture times lit colour,
// world-space vertices (the world transform stays the identity), row-major left-handed
// matrices used with row vectors, depth from 0 (near) to 1 (far).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/vec_math.h"

namespace vnr5 {

class Bitmap;

// What a device call answers: 0 for success, else a code. Reports print a code without a
// description in decimal and the preview tool prints any code, so the codes keep the numbers
// those texts have always shown.
using GfxResult = int32_t;
inline constexpr GfxResult kGfxOk = 0;
// A call the device refuses (a texture of size 0, a picture too small to fill it, a draw outside
// its buffers, a state set where it makes no sense).
inline constexpr GfxResult kGfxInvalidCall = -2005530516;
// The device ran out of memory, lacks what it needs, or is gone.
inline constexpr GfxResult kGfxOutOfVideoMemory = -2005532292;
inline constexpr GfxResult kGfxNotAvailable = -2005530518;
inline constexpr GfxResult kGfxDeviceLost = -2005530520;
inline constexpr GfxResult kGfxOutOfMemory = -2147024882;

// Red, green, blue, alpha as fractions (1.0 = full); values above 1 are allowed and kept.
struct GfxColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const GfxColor&) const = default;
};

// A light material: how a lit surface answers the scene light.
struct GfxMaterial {
  GfxColor Diffuse;
  GfxColor Ambient;
  GfxColor Specular;
  GfxColor Emissive;
  float Power = 0;
  bool operator==(const GfxMaterial&) const = default;
};

// The scene light, a point light (world units): colour times the reciprocal of
// ConstantAttenuation + LinearAttenuation d + QuadraticAttenuation d squared, and nothing at all
// beyond Range.
struct GfxLight {
  GfxColor Diffuse;
  GfxColor Ambient;
  Vec3 Position;
  float Range = 0;
  float ConstantAttenuation = 0;
  float LinearAttenuation = 0;
  float QuadraticAttenuation = 0;
  bool operator==(const GfxLight&) const = default;
};

enum class GfxTransformKind { View, Projection };

enum class GfxFillMode { Points, Wireframe, Solid };
// Flat shading colours a whole triangle by its first vertex.
enum class GfxShadeMode { Flat, Smooth };
// Which triangles are removed by the order their corners run in on screen.
enum class GfxCullMode { None, Clockwise, CounterClockwise };
// What the source (the drawn colour) and the destination (the frame's colour) are multiplied by
// before they are added. The frame has no alpha channel: destination alpha reads as 1.
enum class GfxBlendFactor {
  Zero,
  One,
  SourceColor,
  InverseSourceColor,
  SourceAlpha,
  InverseSourceAlpha,
  DestinationAlpha,
  InverseDestinationAlpha,
  DestinationColor,
  InverseDestinationColor,
};
// The texture coordinates that wrap: such a coordinate lives on a circle where 0 and 1 meet,
// and a primitive spans the shortest way round it.
enum class GfxTextureWrap { None, U, V, UAndV };

// What each vertex holds, in this order, as 32-bit floats.
enum class GfxVertexLayout {
  // Position, normal, one texture coordinate pair (u, v): 32 bytes.
  PositionNormalTexture,
};
// All geometry has that layout.
inline constexpr GfxVertexLayout kGfxVertexLayout = GfxVertexLayout::PositionNormalTexture;
inline constexpr int32_t kGfxVertexStride = 32;

// Writes one vertex in that layout, eight 32-bit floats, at `at`.
inline void WriteGfxVertex(uint8_t* at, Vec3 position, Vec3 normal, float u, float v) {
  const float values[8] = {position.x, position.y, position.z, normal.x, normal.y, normal.z, u, v};
  std::memcpy(at, values, sizeof values);
}

// A rectangle of pixels: left and top inside, right and bottom outside.
struct GfxRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const GfxRect&) const = default;
};

// A device texture. Shared ownership: whoever holds a reference keeps the texture alive.
class GfxTexture {
 public:
  virtual ~GfxTexture() = default;
};

// A vertex or index buffer of a fixed length in bytes; released when its owner drops it.
class GfxBuffer {
 public:
  virtual ~GfxBuffer() = default;
};

class GfxDevice {
 public:
  virtual ~GfxDevice() = default;

  // Frame: a scene is begun, the whole frame cleared, drawn into, ended, then a rectangle of it
  // presented into a rectangle of the window's back surface (stretched when the sizes differ).
  virtual GfxResult BeginScene() = 0;
  // Makes the frame width x height pixels (at least 1 x 1), outside a scene; what it showed is
  // lost, buffers, textures and states stay. A size the device cannot have is refused and leaves
  // the frame as it was.
  virtual GfxResult ResizeFrame(int32_t width, int32_t height) = 0;
  // Clears colour (0x00RRGGBB) and depth (0 near .. 1 far) of the whole frame.
  virtual GfxResult Clear(uint32_t color, float depth) = 0;
  virtual GfxResult EndScene() = 0;
  // Copies `source` of the frame into `destination` of `target` (4 bytes per pixel, blue, green,
  // red, unused, rows as Bitmap stores them); the parts outside `target` are cut off.
  virtual GfxResult Present(const GfxRect& source, const GfxRect& destination, Bitmap& target) = 0;

  // State.
  virtual GfxResult SetTransform(GfxTransformKind kind, const Mat4& matrix) = 0;
  virtual GfxResult SetLight(const GfxLight& light) = 0;
  // An unlit scene draws every lit colour black.
  virtual GfxResult EnableLight(bool on) = 0;
  // Draws are refused until the layout is set.
  virtual GfxResult SetVertexLayout(GfxVertexLayout layout) = 0;
  // Each state stays as set until changed. On: draws test depth less-or-equal and write it; off:
  // they neither test nor write.
  virtual GfxResult SetDepthTest(bool on) = 0;
  virtual GfxResult SetFillMode(GfxFillMode mode) = 0;
  virtual GfxResult SetShadeMode(GfxShadeMode mode) = 0;
  virtual GfxResult SetCullMode(GfxCullMode mode) = 0;
  virtual GfxResult SetBlending(bool on) = 0;
  virtual GfxResult SetSourceBlend(GfxBlendFactor factor) = 0;
  virtual GfxResult SetDestinationBlend(GfxBlendFactor factor) = 0;
  virtual GfxResult SetTextureWrap(GfxTextureWrap wrap) = 0;
  virtual GfxResult SetMaterial(const GfxMaterial& material) = 0;
  // The texture draws multiply the lit colour by; none draws the lit colour alone. It stays
  // selected until changed.
  virtual GfxResult SetTexture(GfxTexture* texture) = 0;

  // Geometry: buffers of `length` bytes; filling copies `length` bytes from `data` to the front
  // of the buffer. Vertex buffers hold vertices of the layout set, index buffers 16-bit indices.
  virtual GfxResult CreateVertexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) = 0;
  virtual GfxResult CreateIndexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) = 0;
  virtual GfxResult FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) = 0;
  // The buffers draws read; none selects nothing. They stay selected until changed.
  virtual GfxResult SetVertexBuffer(GfxBuffer* vertices) = 0;
  virtual GfxResult SetIndexBuffer(GfxBuffer* indices) = 0;
  // Triangles from the index buffer: primitiveCount triangles from startIndex on, indices below
  // vertexCount.
  virtual GfxResult DrawIndexedTriangles(int32_t vertexCount, int32_t startIndex,
                                         int32_t primitiveCount) = 0;
  // primitiveCount independent line segments from vertex startVertex on, two vertices each.
  virtual GfxResult DrawLines(int32_t startVertex, int32_t primitiveCount) = 0;

  // Textures: a refillable texture of width by height pixels in the device's own 32-bit
  // format. Sizes below 1 are refused with kGfxInvalidCall.
  virtual GfxResult CreateTexture(int32_t width, int32_t height,
                                  std::shared_ptr<GfxTexture>& texture) = 0;
  // Loads the texture's pixels from the rectangle (0, 0, width, height) of a 4-byte picture
  // (blue, green, red, unused; rows as Bitmap stores them). A picture that is not 4 bytes per
  // pixel or smaller than the rectangle is refused with kGfxInvalidCall. Texture alpha reads 1.
  virtual GfxResult FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                                int32_t height) = 0;
};

// What makes devices: the program installs the real one, headless runs a null one.
class GfxPlatform {
 public:
  virtual ~GfxPlatform() = default;
  // A device whose frame is width by height pixels with a 24-bit depth buffer. Hardware vertex
  // processing may be refused; software processing then succeeds where a device can be made.
  virtual GfxResult CreateDevice(int32_t width, int32_t height, bool hardwareVertexProcessing,
                                 std::unique_ptr<GfxDevice>& device) = 0;
};

}  // namespace vnr5
