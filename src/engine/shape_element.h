// Shape elements: one triangle mesh of a body with its vertices, faces, colour groups, texture
// slots and texture names; their stored form inside model files, placement into model space,
// bounding boxes, copies, roughening, and the vertex and index data the device draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_config.h"
#include "engine/gfx_device.h"
#include "engine/vec_math.h"
#include "engine/vertex_positions.h"

namespace vnr5 {

class ByteStream;

// A vertex apart from its model position, which the element keeps in ModelPos. Held in the
// device's vertex layout (kGfxVertexStride bytes: world position, normal, u, v), so the staging
// copy is a byte copy. Stored in 44 bytes with the model position first.
struct ShapeVertex {
  Vec3 WorldPos;  // rewritten by every placement and transform
  Vec3 Normal;    // as stored; never transformed
  float U = 0;
  float V = 0;
};

// 52 bytes when stored.
struct ShapeFace {
  // 1-based indices into the element's vertices; the reader guarantees they are in range.
  std::array<int32_t, 3> Index{};
  Vec3 Normal;
  // Stored with the face and written back unchanged; the game does not use them.
  std::array<uint8_t, 28> Spare{};
};

// A run of faces drawn in their own colour; 12 bytes when stored (two 16-bit fields are each
// followed by 2 unused bytes).
struct ColorGroup {
  uint16_t FirstFace = 0;  // 0-based
  uint16_t FaceCount = 0;
  // Red in bits 16..23, green 8..15, blue 0..7; a non-zero top byte marks the group translucent.
  uint32_t Color = 0;
};

// Texture wrapping of a slot.
inline constexpr int32_t kWrapU = 1;
inline constexpr int32_t kWrapV = 2;
inline constexpr int32_t kWrapNone = 3;
inline constexpr int32_t kWrapNoneToo = 4;
inline constexpr int32_t kWrapUWhenSingle = 5;

// 12 bytes when stored.
struct TextureSlot {
  uint32_t Spare = 0;  // carried along, not used
  int32_t WrapMode = 0;
  // 1-based entry of the texture table, 0 = no texture; set by texture resolution at load.
  int32_t TextureIndex = 0;
};

// Bytes per vertex and per face of the staging data handed to the device.
inline constexpr int32_t kDeviceVertexBytes = kGfxVertexStride;
inline constexpr int32_t kDeviceFaceBytes = 6;

struct ShapeElement {
  std::string Name;  // up to 255 characters
  // Vertex i is ModelPos.At(i) and Vertices[i]; both have the vertex count.
  VertexPositions ModelPos;
  std::vector<ShapeVertex> Vertices;
  std::vector<ShapeFace> Faces;
  std::vector<ColorGroup> Groups;
  std::vector<TextureSlot> TexSlots;
  // Comma-separated texture file names; the i-th name belongs to texture slot i.
  std::string TextureNames;
  // Staging copies in device layout: per vertex WorldPos, Normal, U, V as 32-bit floats; per
  // face three 16-bit 0-based indices. Empty while not allocated.
  std::vector<uint8_t> VertexData;
  std::vector<uint8_t> IndexData;

  int32_t VertexCount() const { return static_cast<int32_t>(Vertices.size()); }
  int32_t FaceCount() const { return static_cast<int32_t>(Faces.size()); }
  int32_t GroupCount() const { return static_cast<int32_t>(Groups.size()); }
  int32_t TexSlotCount() const { return static_cast<int32_t>(TexSlots.size()); }
  int32_t VertexDataSize() const { return static_cast<int32_t>(VertexData.size()); }
  int32_t IndexDataSize() const { return static_cast<int32_t>(IndexData.size()); }
};

struct BoundingBox {
  Vec3 Min;
  Vec3 Max;
  Vec3 Size;
};

// Every array empty, counts 0, both names empty, no staging data.
void ResetElement(ShapeElement& element);
// Sets the vertex count: vertices past the old count are zeroed, those past the new one dropped.
void ResizeVertices(ShapeElement& element, int32_t vertexCount);
// Replaces the vertices and the other three arrays by zeroed arrays of the given (non-negative)
// lengths.
void AllocateArrays(ShapeElement& element, int32_t vertexCount, int32_t faceCount,
                    int32_t groupCount, int32_t texSlotCount);

// Reads the stored form from the stream. The element is only usable when this returns true; on
// false, `error` (when given) says what was wrong. Refused: negative counts, more than
// kMaxElementRecords of any record, arrays or names running past the bytes the stream loaded, a
// face naming a vertex that does not exist, a colour group reaching past the faces. Texture slot
// indices are cleared: only texture resolution sets them.
bool ReadElement(ShapeElement& element, ByteStream& stream, std::string* error = nullptr);

// Deep copy without staging data.
void CopyElement(const ShapeElement& source, ShapeElement& destination);

// Model positions := model positions x s (s as a 32-bit float); every WorldPos := its model
// position.
void ScaleElement(ShapeElement& element, double s);
void ScaleElements(std::vector<ShapeElement>& elements, double s);
// Model positions scaled per axis by c; every WorldPos := its model position.
void ScaleElementAxes(ShapeElement& element, Vec3 c);
// Uniform scale s, per-axis scale c, rotation by r (degrees) about the fixed model axes x, then
// z, then y, then translation by t; every WorldPos := its model position.
void PlaceElement(ShapeElement& element, Vec3 t, Vec3 r, double s, Vec3 c);

// The box of the element's model positions; without vertices the inverted start box
// (min 2147483648, max -2147483648 on every axis).
BoundingBox ElementBox(const ShapeElement& element);
// The elements' boxes merged into the zero box, so the result always holds the origin. Size is
// left zero.
BoundingBox ElementsBox(const std::vector<ShapeElement>& elements);
// The length of the diagonal of ElementsBox: the radius of a body with no usable one of its own.
double ElementsDiagonal(const std::vector<ShapeElement>& elements);

// Moves every vertex at random within a cube whose edge grows with the element's size x factor
// (the fine random steps); used to make wreck pieces look torn.
void RoughenElement(ShapeElement& element, double factor);

// Writes the staging blocks from the vertices and faces (sizing them when needed). FillIndexData
// returns the number of indices, 3 x FaceCount.
void FillVertexData(ShapeElement& element);
int32_t FillIndexData(ShapeElement& element);

// The 3D reading of a colour: red from bits 16..23, green 8..15, blue 0..7, and as alpha the
// colour shifted right by 20 (a 12-bit value, so any top byte 0x10 or more gives alpha >= 1).
GfxMaterial MaterialFromColor(uint32_t color);

}  // namespace vnr5
