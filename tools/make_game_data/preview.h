// Pictures of the generated models for people to judge their look: flat-shaded, textured
// triangles seen from above, from the right and from behind like the chase camera, with marks at
// the points where the game attaches guns, rockets and exhaust.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/vec_math.h"
#include "model_format.h"
#include "picture.h"

namespace vnr5::data {

// One model as the game places it: world = Orientation x (Scale x model position) + Position.
struct PreviewBody {
  const ModelFile* Model = nullptr;
  double Scale = 1;
  Mat3 Orientation = MatIdentity();
  Vec3 Position;
  // The body's colour for plain elements, in the game's 3D reading (red in bits 16..23).
  uint32_t Colour = 0xFFFFFF;
};

struct PreviewMark {
  Vec3 Position;
  Rgb Colour;
};

using TextureLookup = std::function<const Picture*(const std::string& name)>;

// Three square views of `viewSize` pixels side by side.
Picture RenderPreview(const std::vector<PreviewBody>& bodies, const std::vector<PreviewMark>& marks,
                      const TextureLookup& textures, int viewSize);

}  // namespace vnr5::data
