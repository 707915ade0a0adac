// Encoding of model files: every number little-endian in the layout of its stored type, strings as
// a length byte and the characters.
#include "model_format.h"

#include <stdexcept>

#include "framework/numbers.h"

namespace vnr5::data {

namespace {

// Turns a model into the bytes of its file. EncodeModel writes the name, the entry count and then
// each element with its placement and labels into a payload buffer, and copies that buffer behind
// its length. WriteElement calls CheckElement before it emits anything, because the writers for
// narrow fields do not test ranges themselves. Order and width of every write are the format, so a
// reader must match them field by field.
constexpr int32_t kMaxShortString = 255;
constexpr int32_t kMaxSixteenBit = 65535;

class ByteWriter {
 public:
  void Int32(int32_t value) {
    uint8_t bytes[4];
    StoreInt32LE(bytes, value);
    Raw(bytes, 4);
  }
  // Keeps only the low 16 bits; callers must have checked the range. 300 becomes the bytes 2C 01.
  void UInt16(int32_t value) {
    Bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    Bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  void Single(float value) {
    uint8_t bytes[4];
    StoreSingleLE(bytes, value);
    Raw(bytes, 4);
  }
  void Vector(Vec3 v) {
    Single(v.x);
    Single(v.y);
    Single(v.z);
  }
  void Extended(double value) {
    uint8_t bytes[kExtendedBytes];
    StoreExtendedLE(bytes, value);
    Raw(bytes, kExtendedBytes);
  }
  // The length has to fit the single byte in front of the text. An empty string is stored as one
  // zero byte.
  void ShortString(const std::string& text) {
    if (static_cast<int32_t>(text.size()) > kMaxShortString) {
      throw std::invalid_argument("text longer than 255 characters: " + text.substr(0, 40));
    }
    Bytes.push_back(static_cast<uint8_t>(text.size()));
    Bytes.insert(Bytes.end(), text.begin(), text.end());
  }
  void Zeros(int count) { Bytes.insert(Bytes.end(), static_cast<std::size_t>(count), 0); }
  void Raw(const uint8_t* bytes, int count) { Bytes.insert(Bytes.end(), bytes, bytes + count); }

  std::vector<uint8_t> Bytes;
};

void CheckElement(const StoredElement& element) {
  const auto vertexCount = static_cast<int64_t>(element.Vertices.size());
  const auto faceCount = static_cast<int64_t>(element.Faces.size());
  if (vertexCount > kMaxSixteenBit) {
    throw std::invalid_argument("element " + element.Name + " has more than 65535 vertices");
  }
  for (const StoredFace& face : element.Faces) {
    for (int32_t index : face.Index) {
      // Numbers start at 1, so 0 is rejected and vertexCount itself is valid. An element without
      // vertices can therefore have no faces.
      if (index < 1 || index > vertexCount) {
        throw std::invalid_argument("element " + element.Name + " has a face outside its vertices");
      }
    }
  }
  for (const StoredGroup& group : element.Groups) {
    // Both fields are bounded before they are added, so the sum is at most 131070 and cannot
    // overflow. An empty group may start right after the last face.
    if (group.FirstFace < 0 || group.FaceCount < 0 || group.FirstFace > kMaxSixteenBit ||
        group.FaceCount > kMaxSixteenBit || group.FirstFace + group.FaceCount > faceCount) {
      throw std::invalid_argument("element " + element.Name + " has a group outside its faces");
    }
  }
}

void WriteElement(ByteWriter& out, const StoredElement& element) {
  CheckElement(element);
  out.Int32(0);
  out.ShortString(element.Name);
  out.ShortString("");
  out.Int32(static_cast<int32_t>(element.Vertices.size()));
  out.Int32(static_cast<int32_t>(element.Faces.size()));
  out.Int32(static_cast<int32_t>(element.Groups.size()));
  out.Int32(static_cast<int32_t>(element.TexSlots.size()));
  for (const StoredVertex& vertex : element.Vertices) {
    // The world position is recomputed by every placement; it starts as the stored position.
    out.Vector(vertex.Pos);
    out.Vector(vertex.Pos);
    out.Vector(vertex.Normal);
    out.Single(vertex.U);
    out.Single(vertex.V);
  }
  for (const StoredFace& face : element.Faces) {
    for (int32_t index : face.Index) out.Int32(index);
    out.Vector(face.Normal);
    // Three indices and the normal take 24 bytes; 28 zero bytes fill the record up to 52.
    out.Zeros(kFaceBytes - 24);
  }
  // Each 16-bit number is followed by two zero bytes, which makes the record 4 + 4 + 4 = 12 bytes,
  // equal to kGroupBytes.
  for (const StoredGroup& group : element.Groups) {
    out.UInt16(group.FirstFace);
    out.UInt16(0);
    out.UInt16(group.FaceCount);
    out.UInt16(0);
    out.Int32(static_cast<int32_t>(group.Color));
  }
  for (const StoredTexSlot& slot : element.TexSlots) {
    out.Int32(0);
    out.Int32(slot.WrapMode);
    out.Int32(0);
  }
  out.ShortString(element.TextureNames);
}

}  // namespace

std::vector<uint8_t> EncodeModel(const ModelFile& model) {
  ByteWriter payload;
  payload.ShortString(model.Name);
  payload.Int32(static_cast<int32_t>(model.Entries.size()));
  for (const ElementEntry& entry : model.Entries) {
    WriteElement(payload, entry.Element);
    payload.Vector(entry.Place.Translation);
    payload.Vector(entry.Place.Rotation);
    payload.Vector(entry.Place.AxisScale);
    payload.Extended(entry.Place.Scale);
    payload.ShortString(entry.FirstLabel);
    payload.ShortString(entry.SecondLabel);
  }
  // A second writer is needed because the length comes first but is known only once the payload is
  // complete. It does not count its own 4 bytes.
  ByteWriter file;
  file.Int32(static_cast<int32_t>(payload.Bytes.size()));
  file.Raw(payload.Bytes.data(), static_cast<int>(payload.Bytes.size()));
  return file.Bytes;
}

}  // namespace vnr5::data
