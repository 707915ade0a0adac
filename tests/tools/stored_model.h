// A small reader of stored model files, written from the file layout for the tests of the data
// generator: it re-reads what the generator wrote and places the elements as the game's loader
// does, so the tests can measure the models in world units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec_math.h"

namespace vnr5::testing {

struct ReadVertex {
  Vec3 Pos;
  Vec3 WorldPos;
  Vec3 Normal;
  float U = 0;
  float V = 0;
};

struct ReadFace {
  std::array<int32_t, 3> Index{};
  Vec3 Normal;
  // The 28 bytes after the normal, which the game carries along.
  std::vector<uint8_t> Rest;
};

struct ReadGroup {
  int32_t FirstFace = 0;
  int32_t FaceCount = 0;
  uint32_t Color = 0;
  // The two 16-bit fields the game does not use.
  int32_t Unused = 0;
};

struct ReadTexSlot {
  int32_t Unused = 0;
  int32_t WrapMode = 0;
  int32_t TextureIndex = 0;
};

struct ReadElement {
  int32_t Leading = 0;
  std::string Name;
  std::string UnusedText;
  std::vector<ReadVertex> Vertices;
  std::vector<ReadFace> Faces;
  std::vector<ReadGroup> Groups;
  std::vector<ReadTexSlot> TexSlots;
  std::string TextureNames;
  Vec3 Translation;
  Vec3 Rotation;
  Vec3 AxisScale;
  double Scale = 0;
  std::string FirstLabel;
  std::string SecondLabel;
};

struct ReadModel {
  std::string Name;
  std::vector<ReadElement> Elements;
};

// Parses a whole model file. Throws std::runtime_error when the bytes end early, the payload
// length disagrees with the file or bytes are left over after the last element.
ReadModel ParseModel(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// An element's positions after the loader's placement (scale s, per-axis scale, turns about x,
// then z, then y, translation), times the body's scale.
std::vector<Vec3> PlacedPositions(const ReadElement& element, double bodyScale);

// The kind the game gives a model from its name: 1 ship, 2 rocket, 3 fire, 4 plain body.
int KindOfName(const std::string& name);

}  // namespace vnr5::testing
