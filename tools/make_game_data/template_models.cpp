// The two templates: the rough chunk every wreck piece is cut from and the square every fire is
// drawn on. The game keeps only their first elements, scaled when loaded (wreck by 0.1, fire by 2)
// and again when used (wreck pieces by 0.67 to 2.3, a burning ship's fire by 3).
#include <array>
#include <cmath>

#include "element_builder.h"
#include "game_files.h"
#include "models.h"
#include "picture.h"
#include "placement.h"

namespace vnr5::data {

namespace {

// The chunk is a cube of 128 units cut into a 3 x 3 grid per face, its grid points pushed about
// so that it looks broken off; all faces share their corner vertices so that the roughening the
// game applies to every piece bends the surface without tearing it.
constexpr int kGrid = 3;
constexpr float kHalfSide = 60;
constexpr float kJitter = 14;

Vec3 ChunkPoint(int i, int j, int k) {
  const auto coordinate = [](int n) {
    return -kHalfSide + 2 * kHalfSide * static_cast<float>(n) / kGrid;
  };
  Vec3 p{coordinate(i), coordinate(j), coordinate(k)};
  const int extremes = (i == 0 || i == kGrid) + (j == 0 || j == kGrid) + (k == 0 || k == kGrid);
  // Corners and edges are knocked in.
  p = VecScale(p, extremes == 3 ? 0.76f : extremes == 2 ? 0.88f : 1.0f);
  // Mostly in and out, a little sideways, so the faces stay faces.
  const auto noise = [&](int seed) { return (Hash(i * 7 + j, k * 5 + j, seed) - 0.5f) * 2; };
  const Vec3 out = VecScale(VecNormalize(p), noise(11) * kJitter);
  return {p.x + out.x + noise(12) * 4, p.y + out.y + noise(13) * 4, p.z + out.z + noise(14) * 4};
}

ElementEntry Chunk() {
  ElementBuilder builder = ElementBuilder::Plain("wreck");
  std::array<std::array<std::array<int, kGrid + 1>, kGrid + 1>, kGrid + 1> index{};
  for (auto& plane : index) {
    for (auto& row : plane) row.fill(-1);
  }
  const auto vertex = [&](int i, int j, int k) {
    int& slot = index[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                     [static_cast<std::size_t>(k)];
    if (slot < 0) slot = builder.AddVertex({ChunkPoint(i, j, k), {}, 0, 0});
    return slot;
  };
  // Each side of the cube: the axis it faces along, which end (0 or kGrid), the two axes across.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side : {0, kGrid}) {
      for (int a = 0; a < kGrid; ++a) {
        for (int b = 0; b < kGrid; ++b) {
          const auto corner = [&](int da, int db) {
            std::array<int, 3> c{};
            c[static_cast<std::size_t>(axis)] = side;
            c[static_cast<std::size_t>((axis + 1) % 3)] = a + da;
            c[static_cast<std::size_t>((axis + 2) % 3)] = b + db;
            return vertex(c[0], c[1], c[2]);
          };
          // The chunk is star-shaped around its centre: every face looks away from it.
          const auto away = [&](int a, int b, int c) {
            return VecAdd(VecAdd(builder.Vertex(a).Pos, builder.Vertex(b).Pos),
                          builder.Vertex(c).Pos);
          };
          const int c00 = corner(0, 0), c10 = corner(1, 0), c01 = corner(0, 1), c11 = corner(1, 1);
          builder.AddTriangle(0, c00, c10, c11, away(c00, c10, c11));
          builder.AddTriangle(0, c00, c11, c01, away(c00, c11, c01));
        }
      }
    }
  }
  builder.SmoothNormals();
  return MakeEntry(builder.Finish(), {}, "wreck", "debris");
}

// The fire square faces the viewer when the game turns it to the camera: it lies in the model's
// x-y plane and faces -z, with the whole 352 x 352 flame frame mapped onto it.
constexpr float kFireHalfSide = 24;

ElementEntry FireSquare() {
  // A top byte of 0x0F gives the group full opacity once the game adds its blend flag, so the
  // flame is added to the scene at full strength.
  ElementBuilder builder = ElementBuilder::Textured("TEXAM2 flame", {{0x0FFFFFFF, kFlameTexture}});
  const Vec3 facing{0, 0, -1};
  const float h = kFireHalfSide;
  const int topLeft = builder.AddVertex({{-h, h, 0}, facing, 0, 0});
  const int topRight = builder.AddVertex({{h, h, 0}, facing, 1, 0});
  const int bottomRight = builder.AddVertex({{h, -h, 0}, facing, 1, 1});
  const int bottomLeft = builder.AddVertex({{-h, -h, 0}, facing, 0, 1});
  builder.AddTriangle(0, topLeft, topRight, bottomRight, facing);
  builder.AddTriangle(0, topLeft, bottomRight, bottomLeft, facing);
  return MakeEntry(builder.Finish(), {}, "fire", "flame");
}

}  // namespace

ModelFile MakeWreckTemplate() {
  return {"CUBE128", {Chunk()}};
}

ModelFile MakeFireTemplate() {
  return {"TEXAM2", {FireSquare()}};
}

}  // namespace vnr5::data
