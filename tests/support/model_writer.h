// Writes model files for tests, byte for byte in the stored layout the game reads: a length
// field, the model name, the element count, then per element the stored shape element, its
// placement (translation, rotation in radians, per-axis scale, 10-byte uniform scale) and two
// labels. Counts can be overridden to craft files that lie about their contents.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/shape_element.h"
#include "engine/vec_math.h"
#include "framework/numbers.h"

namespace vnr5::testing {

// A vertex as stored.
struct TestVertex {
  Vec3 Pos;
  Vec3 WorldPos;
  Vec3 Normal;
  float U = 0;
  float V = 0;
};

struct TestElement {
  std::string Name = "part";
  std::vector<TestVertex> Vertices;
  std::vector<std::array<int32_t, 3>> Faces;
  std::vector<ColorGroup> Groups;
  std::vector<TextureSlot> TexSlots;
  std::string TextureNames;
  Vec3 Translation;
  Vec3 Rotation;  // radians
  Vec3 AxisScale{1, 1, 1};
  double UniformScale = 1;
  std::string Label1 = "label";
  std::string Label2 = "label";
  // Counts written in place of the real ones (the arrays are written as they are).
  std::optional<int32_t> VertexCount, FaceCount, GroupCount, TexSlotCount;
};

struct TestModel {
  std::string Name = "MODEL";
  std::vector<TestElement> Elements;
  std::optional<int32_t> ElementCount;
};

// A triangle element over the given points (faces (1, 2, 3), (4, 5, 6), ... for every full
// three), with each point's normal (0, 0, -1).
inline TestElement ElementOver(const std::vector<Vec3>& points) {
  TestElement element;
  for (const Vec3& p : points) {
    TestVertex vertex;
    vertex.Pos = p;
    vertex.Normal = {0, 0, -1};
    element.Vertices.push_back(vertex);
  }
  for (int32_t i = 0; i + 3 <= static_cast<int32_t>(points.size()); i += 3) {
    element.Faces.push_back({i + 1, i + 2, i + 3});
  }
  return element;
}

inline TestElement UnitTriangle() {
  return ElementOver({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
}

class ByteWriter {
 public:
  std::vector<uint8_t> Bytes;

  void Int32(int32_t value) {
    Store(4, [&](uint8_t* at) { StoreInt32LE(at, value); });
  }
  void UInt32(uint32_t value) { Int32(static_cast<int32_t>(value)); }
  void UInt16Padded(uint16_t value) {
    Bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    Bytes.push_back(static_cast<uint8_t>(value >> 8));
    Bytes.push_back(0);
    Bytes.push_back(0);
  }
  void Single(float value) {
    Store(4, [&](uint8_t* at) { StoreSingleLE(at, value); });
  }
  void Extended(double value) {
    Store(10, [&](uint8_t* at) { StoreExtendedLE(at, value); });
  }
  void Vector(Vec3 v) {
    Single(v.x);
    Single(v.y);
    Single(v.z);
  }
  void ShortString(const std::string& text) {
    Bytes.push_back(static_cast<uint8_t>(text.size()));
    Bytes.insert(Bytes.end(), text.begin(), text.end());
  }

 private:
  template <typename F>
  void Store(std::size_t size, F store) {
    Bytes.resize(Bytes.size() + size);
    store(Bytes.data() + Bytes.size() - size);
  }
};

inline void WriteStoredElement(ByteWriter& out, const TestElement& element) {
  const auto count = [](std::optional<int32_t> given, std::size_t real) {
    return given.value_or(static_cast<int32_t>(real));
  };
  out.Int32(0);
  out.ShortString(element.Name);
  out.ShortString("");
  out.Int32(count(element.VertexCount, element.Vertices.size()));
  out.Int32(count(element.FaceCount, element.Faces.size()));
  out.Int32(count(element.GroupCount, element.Groups.size()));
  out.Int32(count(element.TexSlotCount, element.TexSlots.size()));
  for (const auto& vertex : element.Vertices) {
    out.Vector(vertex.Pos);
    out.Vector(vertex.WorldPos);
    out.Vector(vertex.Normal);
    out.Single(vertex.U);
    out.Single(vertex.V);
  }
  for (const auto& face : element.Faces) {
    for (const int32_t index : face) out.Int32(index);
    out.Vector({});
    out.Bytes.insert(out.Bytes.end(), 28, 0);
  }
  for (const auto& group : element.Groups) {
    out.UInt16Padded(group.FirstFace);
    out.UInt16Padded(group.FaceCount);
    out.UInt32(group.Color);
  }
  for (const auto& slot : element.TexSlots) {
    out.UInt32(slot.Spare);
    out.Int32(slot.WrapMode);
    out.Int32(slot.TextureIndex);
  }
  out.ShortString(element.TextureNames);
}

// A length field, then the payload.
inline std::vector<uint8_t> Envelope(const std::vector<uint8_t>& payload) {
  ByteWriter out;
  out.Int32(static_cast<int32_t>(payload.size()));
  out.Bytes.insert(out.Bytes.end(), payload.begin(), payload.end());
  return out.Bytes;
}

// A file holding one stored shape element and nothing else.
inline std::vector<uint8_t> ElementFileBytes(const TestElement& element) {
  ByteWriter out;
  WriteStoredElement(out, element);
  return Envelope(out.Bytes);
}

inline std::vector<uint8_t> ModelFileBytes(const TestModel& model) {
  ByteWriter out;
  out.ShortString(model.Name);
  out.Int32(model.ElementCount.value_or(static_cast<int32_t>(model.Elements.size())));
  for (const auto& element : model.Elements) {
    WriteStoredElement(out, element);
    out.Vector(element.Translation);
    out.Vector(element.Rotation);
    out.Vector(element.AxisScale);
    out.Extended(element.UniformScale);
    out.ShortString(element.Label1);
    out.ShortString(element.Label2);
  }
  return Envelope(out.Bytes);
}

}  // namespace vnr5::testing
