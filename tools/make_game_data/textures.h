// The textures the models name, painted procedurally. Sizes are chosen for the parts they cover:
// the hull and engine textures wrap around a hull (u around, v from front to back), the emblems
// are seen from above (the front at the top), the flame square is 352 x 352 like the flame frames
// the game copies onto it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "picture.h"

namespace vnr5::data {

// A picture of palette indices, for the GIF texture.
struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Indices;
  std::array<Rgb, 256> Palette{};

  Picture ToPicture() const;
};

Picture HullTexture();
Picture CrossEmblemTexture();
Picture EngineTexture();
Picture GlowTexture();
Picture CanopyTexture();
IndexedPicture EnemyHullTexture();
Picture EnemyMarkTexture();
Picture RocketTexture();
Picture FinTexture();
Picture FlameTexture();

}  // namespace vnr5::data
