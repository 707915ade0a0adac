// The graphics device interface: the drawing operations the game asks of whatever renders it.
// Backends live outside the core (OpenGL) or beside it (null and recording devices for headless
// runs and tests); no backend type appears here. Every operation returns a GfxResult, 0 = success.
//
// The device keeps the fixed-function model the game is written for: one point light, a material
// and per-vertex lighting, render states that stay set until changed, stage-0 texture times lit
// colour, world-space vertices (the world transform stays the identity), row-major left-handed
// matrices used with row vectors, depth from 0 (near) to 1 (far).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/vec_math.h"

namespace vnr5 {

class Bitmap;

using GfxResult = int32_t;
inline constexpr GfxResult kGfxOk = 0;
// The code of a call the device refuses (a texture of size 0, a picture too small to fill it, a
// draw outside its buffers, an unknown state).
inline constexpr GfxResult kGfxInvalidCall = -2005530516;
// Codes a device may give when it runs out of memory or is gone.
inline constexpr GfxResult kGfxOutOfVideoMemory = -2005532292;
inline constexpr GfxResult kGfxNotAvailable = -2005530518;
inline constexpr GfxResult kGfxDeviceLost = -2005530520;
inline constexpr GfxResult kGfxOutOfMemory = -2147024882;

// Red, green, blue, alpha as fractions (1.0 = full); values above 1 are allowed and kept.
struct GfxColorValue {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const GfxColorValue&) const = default;
};

// A light material: how a lit surface answers the scene light.
struct GfxMaterial {
  GfxColorValue Diffuse;
  GfxColorValue Ambient;
  GfxColorValue Specular;
  GfxColorValue Emissive;
  float Power = 0;
  bool operator==(const GfxMaterial&) const = default;
};

inline constexpr int32_t kGfxLightPoint = 1;

// The scene light (world units). Only point lights are drawn: colour times the reciprocal of
// Attenuation0 + Attenuation1 d + Attenuation2 d squared, and nothing at all beyond Range.
struct GfxLight {
  int32_t Type = kGfxLightPoint;
  GfxColorValue Diffuse;
  GfxColorValue Specular;
  GfxColorValue Ambient;
  Vec3 Position;
  Vec3 Direction;
  float Range = 0;
  float Falloff = 0;
  float Attenuation0 = 0;
  float Attenuation1 = 0;
  float Attenuation2 = 0;
  float Theta = 0;
  float Phi = 0;
  bool operator==(const GfxLight&) const = default;
};

enum class GfxTransformKind : int32_t { View = 2, Projection = 3 };

// Render states by their customary numbers, with the values they take.
enum class GfxRenderState : int32_t {
  ZEnable = 7,            // 0 = no depth test, 1 = test less-or-equal and write depth
  FillMode = 8,           // kGfxFill...
  ShadeMode = 9,          // 1 = flat, 2 = smooth (Gouraud)
  SrcBlend = 19,          // kGfxBlend...
  DestBlend = 20,         // kGfxBlend...
  CullMode = 22,          // kGfxCull...
  AlphaBlendEnable = 27,  // 0 or 1
  Wrap0 = 128,            // bit 0: wrap u, bit 1: wrap v (cylindrical, shortest way round)
};

inline constexpr uint32_t kGfxFillPoint = 1;
inline constexpr uint32_t kGfxFillWireframe = 2;
inline constexpr uint32_t kGfxFillSolid = 3;
inline constexpr uint32_t kGfxShadeFlat = 1;
inline constexpr uint32_t kGfxShadeGouraud = 2;
inline constexpr uint32_t kGfxCullNone = 1;
// Removes triangles whose corners run clockwise on screen.
inline constexpr uint32_t kGfxCullClockwise = 2;
inline constexpr uint32_t kGfxCullCounterClockwise = 3;
inline constexpr uint32_t kGfxBlendZero = 1;
inline constexpr uint32_t kGfxBlendOne = 2;
inline constexpr uint32_t kGfxBlendSrcColor = 3;
inline constexpr uint32_t kGfxBlendInvSrcColor = 4;
inline constexpr uint32_t kGfxBlendSrcAlpha = 5;
inline constexpr uint32_t kGfxBlendInvSrcAlpha = 6;
// The frame has no alpha channel: destination alpha reads as 1.
inline constexpr uint32_t kGfxBlendDestAlpha = 7;
inline constexpr uint32_t kGfxBlendInvDestAlpha = 8;
inline constexpr uint32_t kGfxBlendDestColor = 9;
inline constexpr uint32_t kGfxBlendInvDestColor = 10;

// Vertex layout of all geometry: position, normal, one texture coordinate pair (32 bytes).
inline constexpr uint32_t kGfxVertexFormat = 0x112;
inline constexpr int32_t kGfxVertexStride = 32;

// Writes one vertex in that layout, eight 32-bit floats, at `at`.
inline void WriteGfxVertex(uint8_t* at, Vec3 position, Vec3 normal, float u, float v) {
  const float values[8] = {position.x, position.y, position.z, normal.x, normal.y, normal.z, u, v};
  std::memcpy(at, values, sizeof values);
}

// Buffer usage and memory pool, as the game chooses them by the kind of vertex processing.
inline constexpr uint32_t kGfxUsageWriteOnly = 8;
inline constexpr uint32_t kGfxUsageSoftwareProcessing = 0x10;
inline constexpr uint32_t kGfxPoolDefault = 0;
inline constexpr uint32_t kGfxPoolSystemMemory = 2;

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
  virtual GfxResult SetLight(int32_t index, const GfxLight& light) = 0;
  virtual GfxResult LightEnable(int32_t index, bool enable) = 0;
  virtual GfxResult SetFVF(uint32_t format) = 0;
  virtual GfxResult SetRenderState(GfxRenderState state, uint32_t value) = 0;
  virtual GfxResult SetMaterial(const GfxMaterial& material) = 0;
  // Stage 0's texture; none draws the lit colour alone. It stays selected until changed.
  virtual GfxResult SetTexture(GfxTexture* texture) = 0;

  // Geometry: buffers of `length` bytes; filling copies `length` bytes from `data` into the
  // whole buffer (lock, copy, unlock). Index buffers hold 16-bit indices.
  virtual GfxResult CreateVertexBuffer(int32_t length, uint32_t usage, uint32_t format,
                                       uint32_t pool, std::unique_ptr<GfxBuffer>& buffer) = 0;
  virtual GfxResult CreateIndexBuffer(int32_t length, uint32_t usage, uint32_t pool,
                                      std::unique_ptr<GfxBuffer>& buffer) = 0;
  virtual GfxResult FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) = 0;
  virtual GfxResult SetStreamSource(GfxBuffer* vertices, int32_t stride) = 0;
  virtual GfxResult SetIndices(GfxBuffer* indices) = 0;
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
