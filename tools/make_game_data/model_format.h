// The stored model format the game loads: shape elements with their placement and two labels each,
// in the length-prefixed envelope of every binary data file. Positions are model units, placement
// angles radians; colours carry red in bits 16..23 and a translucency byte in bits 24..31.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec_math.h"

namespace vnr5::data {

struct StoredVertex {
  Vec3 Pos;
  Vec3 Normal;
  float U = 0;
  float V = 0;
};

struct StoredFace {
  // 1-based vertex numbers.
  std::array<int32_t, 3> Index{};
  Vec3 Normal;
};

struct StoredGroup {
  int32_t FirstFace = 0;
  int32_t FaceCount = 0;
  uint32_t Color = 0;
};

struct StoredTexSlot {
  // 3 = no wrapping; the game's texture table index is filled in when the model is loaded.
  int32_t WrapMode = 3;
};

struct StoredElement {
  std::string Name;
  std::vector<StoredVertex> Vertices;
  std::vector<StoredFace> Faces;
  std::vector<StoredGroup> Groups;
  std::vector<StoredTexSlot> TexSlots;
  // Comma-separated texture file names, the i-th for texture slot i.
  std::string TextureNames;
};

// How the loader turns stored positions into model space: uniform scale, per-axis scale, then
// rotations about x, z and y (radians), then the translation.
struct Placement {
  Vec3 Translation;
  Vec3 Rotation;
  Vec3 AxisScale{1, 1, 1};
  double Scale = 1;
};

struct ElementEntry {
  StoredElement Element;
  Placement Place;
  std::string FirstLabel;
  std::string SecondLabel;
};

struct ModelFile {
  std::string Name;
  std::vector<ElementEntry> Entries;
};

// Sizes of the stored records in bytes.
inline constexpr int kVertexBytes = 44;
inline constexpr int kFaceBytes = 52;
inline constexpr int kGroupBytes = 12;
inline constexpr int kTexSlotBytes = 12;
inline constexpr int kExtendedBytes = 10;

// The whole file: the 4-byte payload length, then the payload. Throws std::invalid_argument for
// what the format cannot hold (strings over 255 characters, faces naming missing vertices, groups
// outside the faces or beyond the 16-bit fields, more than 65535 vertices).
std::vector<uint8_t> EncodeModel(const ModelFile& model);

}  // namespace vnr5::data
