// Reading, placing, measuring and copying shape elements, and their device staging data.
#include "engine/shape_element.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <type_traits>

#include "engine/random.h"
#include "framework/byte_stream.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

// These sizes must agree with the offsets in the Decode functions below. A vertex is three 12-byte
// vectors and two 4-byte floats, 44 in all; a face is 12 bytes of indices, a 12-byte normal and 28
// spare bytes, 52 in all.
constexpr int64_t kStoredVertexBytes = 44;
constexpr int64_t kStoredFaceBytes = 52;
constexpr int64_t kStoredGroupBytes = 12;
constexpr int64_t kStoredTexSlotBytes = 12;
// The start corners of an element's box, as the 32-bit floats of +-2^31.
constexpr float kBoxStart = 2147483648.0f;

Vec3 LoadVec3(const uint8_t* bytes) {
  return {LoadSingleLE(bytes), LoadSingleLE(bytes + 4), LoadSingleLE(bytes + 8)};
}

// Takes `count` records of `size` bytes from the stream and hands each to decode(bytes, i).
template <typename Decode>
void ReadRecords(ByteStream& stream, int32_t count, int64_t size, Decode decode) {
  // The caller must already have checked that the stream holds count * size bytes, as ReadElement
  // does for all four arrays at once. A count of 0 gives an empty buffer and no decode calls.
  std::vector<uint8_t> bytes(count * size);
  stream.ReadBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  for (int32_t i = 0; i < count; ++i) decode(bytes.data() + i * size, i);
}

// The same into every record of `records`, decoded in place.
template <typename T, typename Decode>
void ReadRecords(ByteStream& stream, std::vector<T>& records, int64_t size, Decode decode) {
  ReadRecords(stream, static_cast<int32_t>(records.size()), size,
              [&](const uint8_t* bytes, int32_t i) { decode(bytes, records[i]); });
}

// One stored record is split over two places: the model position goes to ModelPos, the rest to
// Vertices[i]. Both must already be sized past i.
void DecodeVertex(const uint8_t* bytes, ShapeElement& element, int32_t i) {
  element.ModelPos.Set(i, LoadVec3(bytes));
  ShapeVertex& vertex = element.Vertices[i];
  vertex.WorldPos = LoadVec3(bytes + 12);
  vertex.Normal = LoadVec3(bytes + 24);
  vertex.U = LoadSingleLE(bytes + 36);
  vertex.V = LoadSingleLE(bytes + 40);
}

void DecodeFace(const uint8_t* bytes, ShapeFace& face) {
  for (int k = 0; k < 3; ++k) face.Index[k] = LoadInt32LE(bytes + 4 * k);
  face.Normal = LoadVec3(bytes + 12);
  std::memcpy(face.Spare.data(), bytes + 24, face.Spare.size());
}

void DecodeGroup(const uint8_t* bytes, ColorGroup& group) {
  group.FirstFace = LoadUInt16LE(bytes);
  group.FaceCount = LoadUInt16LE(bytes + 4);
  group.Color = LoadUInt32LE(bytes + 8);
}

void DecodeTexSlot(const uint8_t* bytes, TextureSlot& slot) {
  slot.Spare = LoadUInt32LE(bytes);
  slot.WrapMode = LoadInt32LE(bytes + 4);
  slot.TextureIndex = LoadInt32LE(bytes + 8);
}

// The result is false in every case, so a caller can record the reason and refuse in a single
// return. Without an error string the text is dropped.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Every face names existing vertices and every group stays within the faces; the drawing and
// the normals trust both.
bool CheckReferences(const ShapeElement& element, std::string* error) {
  for (int32_t f = 0; f < element.FaceCount(); ++f) {
    for (const int32_t index : element.Faces[f].Index) {
      // Indices count from 1, so 0 is refused and the vertex count itself is still valid.
      // FillIndexData subtracts 1 and relies on this.
      if (index < 1 || index > element.VertexCount()) {
        return Fail(error, "face " + std::to_string(f + 1) + " names vertex " +
                               std::to_string(index) + " of " +
                               std::to_string(element.VertexCount()));
      }
    }
  }
  for (int32_t g = 0; g < element.GroupCount(); ++g) {
    const ColorGroup& group = element.Groups[g];
    // The 16-bit fields are added as int, so the sum cannot wrap: 65535 + 1 is 65536. A group may
    // end exactly at the last face: with 5 faces, first 2 and count 3 passes, count 4 does not.
    if (group.FirstFace + group.FaceCount > element.FaceCount()) {
      return Fail(error, "colour group " + std::to_string(g + 1) + " covers faces " +
                             std::to_string(group.FirstFace + 1) + " to " +
                             std::to_string(group.FirstFace + group.FaceCount) + " of " +
                             std::to_string(element.FaceCount()));
    }
  }
  return true;
}

void SetWorldFromModel(ShapeElement& element) {
  for (int32_t i = 0; i < element.VertexCount(); ++i) {
    element.Vertices[i].WorldPos = element.ModelPos.At(i);
  }
}

// Every model position p := f(p).
template <typename F>
void MapModelPositions(ShapeElement& element, F f) {
  VertexPositions& model = element.ModelPos;
  for (int32_t i = 0; i < model.Count(); ++i) model.Set(i, f(model.At(i)));
}

// Turns the model positions only. WorldPos is out of date until the caller runs SetWorldFromModel,
// as PlaceElement does at its end.
void Rotate(ShapeElement& element, Vec3 angles) {
  const Mat3 rotation = RotationFromAngles(angles);
  MapModelPositions(element, [&](Vec3 p) { return MatMulVec(rotation, p); });
}

// The product is worked out in double and rounded to a float once, at the end: 90 becomes about
// 1.5708.
float DegreesToRadians(float degrees) {
  return static_cast<float>(degrees * std::numbers::pi / 180);
}

}  // namespace

void ResetElement(ShapeElement& element) {
  element = ShapeElement();
}

// ModelPos and Vertices describe the same vertices, so they are resized together; changing one
// alone would break the shared index i.
void ResizeVertices(ShapeElement& element, int32_t vertexCount) {
  element.ModelPos.Resize(vertexCount);
  element.Vertices.resize(vertexCount);
}

void AllocateArrays(ShapeElement& element, int32_t vertexCount, int32_t faceCount,
                    int32_t groupCount, int32_t texSlotCount) {
  ResizeVertices(element, 0);  // emptied first, so that every vertex starts zeroed
  ResizeVertices(element, vertexCount);
  element.Faces.assign(faceCount, ShapeFace());
  element.Groups.assign(groupCount, ColorGroup());
  element.TexSlots.assign(texSlotCount, TextureSlot());
}

bool ReadElement(ShapeElement& element, ByteStream& stream, std::string* error) {
  const std::string cut = "the file ends inside the element";
  int32_t unused = 0;
  std::string name;
  std::string ignored;
  // Each read is preceded by a check that its bytes are loaded, so a cut file ends in an error
  // message rather than a read past the data.
  if (!stream.HasLoaded(4)) return Fail(error, cut);
  stream.ReadInt32(unused);
  if (!stream.HasLoadedShortString()) return Fail(error, cut);
  stream.ReadShortString(name);
  if (!stream.HasLoadedShortString()) return Fail(error, cut);
  stream.ReadShortString(ignored);
  if (!stream.HasLoaded(16)) return Fail(error, cut);
  int32_t counts[4] = {};
  for (auto& count : counts) stream.ReadInt32(count);

  const char* what[4] = {"vertex", "face", "colour group", "texture slot"};
  for (int k = 0; k < 4; ++k) {
    // The counts come from the file, so they are bounded before anything is multiplied or
    // allocated from them.
    if (counts[k] < 0 || counts[k] > kMaxElementRecords) {
      return Fail(error, std::string(what[k]) + " count " + std::to_string(counts[k]) +
                             " outside 0 to " + std::to_string(kMaxElementRecords));
    }
  }
  // The record sizes are 64-bit, which makes the whole sum 64-bit. For 100 vertices, 50 faces, 2
  // groups and 1 slot it is 4400 + 2600 + 24 + 12 = 7036 bytes.
  const int64_t arrayBytes = counts[0] * kStoredVertexBytes + counts[1] * kStoredFaceBytes +
                             counts[2] * kStoredGroupBytes + counts[3] * kStoredTexSlotBytes;
  if (!stream.HasLoaded(arrayBytes)) return Fail(error, cut);

  // Up to here a refusal leaves the caller's element untouched. From here on its old content is
  // gone, and a later failure leaves it partly filled.
  ResetElement(element);
  element.Name = name;
  AllocateArrays(element, counts[0], counts[1], counts[2], counts[3]);
  // The arrays lie one after another in the stream, so these four reads and the names after them
  // must keep this order.
  ReadRecords(stream, element.VertexCount(), kStoredVertexBytes,
              [&](const uint8_t* bytes, int32_t i) { DecodeVertex(bytes, element, i); });
  ReadRecords(stream, element.Faces, kStoredFaceBytes, DecodeFace);
  ReadRecords(stream, element.Groups, kStoredGroupBytes, DecodeGroup);
  ReadRecords(stream, element.TexSlots, kStoredTexSlotBytes, DecodeTexSlot);
  if (!stream.HasLoadedShortString()) return Fail(error, cut);
  stream.ReadShortString(element.TextureNames);

  for (auto& slot : element.TexSlots) slot.TextureIndex = 0;
  return CheckReferences(element, error);
}

void CopyElement(const ShapeElement& source, ShapeElement& destination) {
  // Copying an element onto itself skips the assignment and just drops its staging data.
  if (&source != &destination) destination = source;
  destination.VertexData = {};
  destination.IndexData = {};
}

void ScaleElement(ShapeElement& element, double s) {
  const float factor = static_cast<float>(s);
  MapModelPositions(element, [&](Vec3 p) { return VecScale(p, factor); });
  SetWorldFromModel(element);
}

void ScaleElements(std::vector<ShapeElement>& elements, double s) {
  for (auto& element : elements) ScaleElement(element, s);
}

void ScaleElementAxes(ShapeElement& element, Vec3 c) {
  MapModelPositions(element, [&](Vec3 p) { return Vec3{p.x * c.x, p.y * c.y, p.z * c.z}; });
  SetWorldFromModel(element);
}

// The order matters, because the scaling acts along the unturned axes and the translation is
// neither scaled nor turned. With s = 2, c = (1, 1, 3), r.y = 180 and t = (10, 0, 0), the point
// (1, 0, 0) goes to (2, 0, 0), then (-2, 0, 0), then (8, 0, 0), apart from rounding.
void PlaceElement(ShapeElement& element, Vec3 t, Vec3 r, double s, Vec3 c) {
  ScaleElement(element, s);
  ScaleElementAxes(element, c);
  // One call per axis fixes the order x, z, y; a single call with all three angles would leave it
  // to RotationFromAngles. An angle of zero skips the pass over the vertices.
  if (r.x != 0) Rotate(element, {DegreesToRadians(r.x), 0, 0});
  if (r.z != 0) Rotate(element, {0, 0, DegreesToRadians(r.z)});
  if (r.y != 0) Rotate(element, {0, DegreesToRadians(r.y), 0});
  if (VecLength(t) > 0) {
    MapModelPositions(element, [&](Vec3 p) { return VecAdd(p, t); });
  }
  // The rotations and the translation changed ModelPos alone, so the world positions set by the
  // scaling steps are stale by now.
  SetWorldFromModel(element);
}

BoundingBox ElementBox(const ShapeElement& element) {
  BoundingBox box;
  // The box starts inside out, so the first vertex within these limits replaces both corners.
  box.Min = {kBoxStart, kBoxStart, kBoxStart};
  box.Max = {-kBoxStart, -kBoxStart, -kBoxStart};
  for (int32_t i = 0; i < element.ModelPos.Count(); ++i) {
    const Vec3 p = element.ModelPos.At(i);
    box.Min = {std::min(box.Min.x, p.x), std::min(box.Min.y, p.y), std::min(box.Min.z, p.z)};
    box.Max = {std::max(box.Max.x, p.x), std::max(box.Max.y, p.y), std::max(box.Max.z, p.z)};
  }
  box.Size = VecFromTo(box.Min, box.Max);
  return box;
}

double ElementsDiagonal(const std::vector<ShapeElement>& elements) {
  // The diagonal is taken from the corners because ElementsBox does not fill in Size.
  const BoundingBox box = ElementsBox(elements);
  return VecLength(VecFromTo(box.Min, box.Max));
}

BoundingBox ElementsBox(const std::vector<ShapeElement>& elements) {
  BoundingBox box;
  for (const auto& element : elements) {
    const BoundingBox b = ElementBox(element);
    // The merge starts from the origin, so an element spanning x 10 to 20 gives 0 to 20. An
    // element without vertices changes nothing: its inverted corners lose every comparison with
    // the zero box.
    box.Min = {std::min(box.Min.x, b.Min.x), std::min(box.Min.y, b.Min.y),
               std::min(box.Min.z, b.Min.z)};
    box.Max = {std::max(box.Max.x, b.Max.x), std::max(box.Max.y, b.Max.y),
               std::max(box.Max.z, b.Max.z)};
  }
  return box;
}

void RoughenElement(ShapeElement& element, double factor) {
  // Measured once before any vertex moves, so all vertices get the same edge. A box of size (3, 4,
  // 0) has the diagonal 5, and a factor of 0.1 makes the edge 0.5.
  const double edge = VecLength(ElementBox(element).Size) * factor;
  MapModelPositions(element, [&](Vec3 p) { return JitterPointFine(p, edge); });
  SetWorldFromModel(element);
}

// The vertex record is the device's vertex, byte for byte, as WriteGfxVertex lays it out.
static_assert(sizeof(ShapeVertex) == kGfxVertexStride && offsetof(ShapeVertex, Normal) == 12 &&
              offsetof(ShapeVertex, U) == 24 && offsetof(ShapeVertex, V) == 28 &&
              std::is_trivially_copyable_v<ShapeVertex>);

// Copies WorldPos, not the model position, so the element must be placed first. The block is a
// snapshot: later changes to the vertices need another call.
void FillVertexData(ShapeElement& element) {
  element.VertexData.resize(element.Vertices.size() * kDeviceVertexBytes);
  std::memcpy(element.VertexData.data(), element.Vertices.data(), element.VertexData.size());
}

int32_t FillIndexData(ShapeElement& element) {
  element.IndexData.resize(element.Faces.size() * kDeviceFaceBytes);
  uint8_t* out = element.IndexData.data();
  for (const auto& face : element.Faces) {
    for (const int32_t index : face.Index) {
      // Stored indices count from 1 and the device's from 0, so a face naming 1, 2, 3 is written
      // as 0, 1, 2 in 6 bytes.
      const auto deviceIndex = static_cast<uint16_t>(index - 1);
      std::memcpy(out, &deviceIndex, sizeof deviceIndex);
      out += sizeof deviceIndex;
    }
  }
  return 3 * element.FaceCount();
}

GfxMaterial MaterialFromColor(uint32_t color) {
  // Nothing is clamped to 1. The masked colours stay within 0 to 1, but the unmasked alpha can go
  // above: 0x80000000 gives 2048 / 255, about 8.03.
  const auto channel = [](uint32_t value) { return static_cast<float>(value / 255.0); };
  const GfxColor lit = {channel((color >> 16) & 255), channel((color >> 8) & 255),
                        channel(color & 255), channel(color >> 20)};
  GfxMaterial material;
  material.Diffuse = lit;
  material.Ambient = lit;
  material.Specular = lit;
  return material;
}

}  // namespace vnr5
