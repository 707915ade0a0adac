// The preview renderer: triangles are placed in world units, turned into each view and filled
// pixel by pixel with their texture, lit by one fixed light; a depth buffer settles which is in
// front, and translucent triangles follow the opaque ones in painter's order, far to near. Back
// faces (by the game's face normal) are skipped, so a wrongly wound face shows as a hole.
#include "preview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "placement.h"

namespace vnr5::data {

namespace {

// Renders all bodies into one strip of three square views. CollectBody flattens every element into
// one list of world triangles, RenderPreview centres that list and picks a single scale, and
// RenderView projects it for each direction without perspective and passes the survivors to Fill.
// Everything is drawn at kSupersample times the requested size and averaged down at the end, which
// smooths the edges. Triangles hold plain pointers to textures and models, so both must outlive
// the call.
constexpr int kSupersample = 2;
constexpr float kTranslucentOpacity = 0.55f;

// Neither vector needs unit length, but they must not be parallel, or the cross product that gives
// the right axis vanishes.
struct View {
  Vec3 Forward;
  Vec3 UpHint;
};

// X and Y are pixels within one view, without its offset in the strip. Z is the distance along the
// view direction at each corner and feeds the depth test; Depth is their mean and only orders the
// drawing.
struct ScreenTriangle {
  std::array<float, 3> X, Y, U, V, Z;
  float Depth = 0;
  Rgb Colour;
  const Picture* Texture = nullptr;
  float Light = 1;
  bool Translucent = false;
};

struct WorldTriangle {
  std::array<Vec3, 3> Corner;
  std::array<float, 3> U, V;
  Rgb Colour;
  const Picture* Texture = nullptr;
  bool Translucent = false;
};

Rgb MaterialColour(uint32_t colour) {
  return FromHex(colour & 0xFFFFFF);
}

std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  std::stringstream stream(list);
  std::string name;
  while (std::getline(stream, name, ',')) names.push_back(name);
  return names;
}

void CollectBody(const PreviewBody& body, const TextureLookup& textures,
                 std::vector<WorldTriangle>& out) {
  for (const ElementEntry& entry : body.Model->Entries) {
    const StoredElement& element = entry.Element;
    std::vector<Vec3> world;
    for (const StoredVertex& v : element.Vertices) {
      // The order matters: the element's own placement first, then the body's scale, orientation
      // and position.
      const Vec3 model = VecScale(PlacePosition(v.Pos, entry.Place), body.Scale);
      world.push_back(VecAdd(MatMulVec(body.Orientation, model), body.Position));
    }
    const std::vector<std::string> names = SplitNames(element.TextureNames);
    // This marker in the name makes every group of the element translucent; an element without
    // groups stays opaque.
    const bool blendAll = element.Name.find("TEXAM") != std::string::npos;
    const auto emit = [&](std::size_t face, Rgb colour, const Picture* texture, bool translucent) {
      WorldTriangle t;
      for (int k = 0; k < 3; ++k) {
        // Stored face indices count from 1.
        const auto index = static_cast<std::size_t>(element.Faces[face].Index[k] - 1);
        t.Corner[k] = world[index];
        t.U[k] = element.Vertices[index].U;
        t.V[k] = element.Vertices[index].V;
      }
      t.Colour = colour;
      t.Texture = texture;
      t.Translucent = translucent;
      out.push_back(t);
    };
    // Without groups there are no materials, so the body's colour is used untextured.
    if (element.Groups.empty()) {
      for (std::size_t f = 0; f < element.Faces.size(); ++f) {
        emit(f, MaterialColour(body.Colour), nullptr, false);
      }
      continue;
    }
    for (std::size_t g = 0; g < element.Groups.size(); ++g) {
      const StoredGroup& group = element.Groups[g];
      // A group beyond the end of the name list gets no texture and shows its plain colour.
      const Picture* texture = g < names.size() ? textures(names[g]) : nullptr;
      // The top byte is a flag here, not part of the colour: 0x0890C8FF is translucent with colour
      // 0x90C8FF.
      const bool translucent = blendAll || (group.Color >> 24) != 0;
      for (int f = 0; f < group.FaceCount; ++f) {
        emit(static_cast<std::size_t>(group.FirstFace + f), MaterialColour(group.Color), texture,
             translucent);
      }
    }
  }
}

Rgb Background(float y, int size) {
  return Mix(FromHex(0x2A3340), FromHex(0x0C0F16), y / static_cast<float>(size));
}

void Fill(Picture& target, std::vector<float>& depth, int offsetX, const ScreenTriangle& t) {
  const float minX = std::floor(std::min({t.X[0], t.X[1], t.X[2]}));
  const float maxX = std::ceil(std::max({t.X[0], t.X[1], t.X[2]}));
  const float minY = std::floor(std::min({t.Y[0], t.Y[1], t.Y[2]}));
  const float maxY = std::ceil(std::max({t.Y[0], t.Y[1], t.Y[2]}));
  // Twice the signed area. The sign cancels in the weights, so either winding fills; slivers are
  // skipped because the weights divide by it.
  const float area = (t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.X[2] - t.X[0]) * (t.Y[1] - t.Y[0]);
  if (std::abs(area) < 1e-6f) return;
  const int size = target.Height;
  // Views are square, so the height bounds both axes; bounding x by it keeps a triangle out of the
  // neighbouring view.
  for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(size - 1, static_cast<int>(maxY));
       ++y) {
    for (int x = std::max(0, static_cast<int>(minX));
         x <= std::min(size - 1, static_cast<int>(maxX)); ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Each weight is the share of the area opposite its corner, taken at the pixel centre; a
      // negative one means the pixel is outside. With no perspective, plain linear blending of
      // depth and texture position is exact.
      const float w0 = ((t.X[1] - px) * (t.Y[2] - py) - (t.X[2] - px) * (t.Y[1] - py)) / area;
      const float w1 = ((t.X[2] - px) * (t.Y[0] - py) - (t.X[0] - px) * (t.Y[2] - py)) / area;
      const float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const float z = w0 * t.Z[0] + w1 * t.Z[1] + w2 * t.Z[2];
      float& nearest = depth[static_cast<std::size_t>(y * size + x)];
      if (z > nearest) continue;
      // Translucent pixels are tested against opaque ones but leave the depth alone, so they can
      // hide nothing drawn later.
      if (!t.Translucent) nearest = z;
      Rgb colour = t.Colour;
      if (t.Texture != nullptr) {
        const float u = w0 * t.U[0] + w1 * t.U[1] + w2 * t.U[2];
        const float v = w0 * t.V[0] + w1 * t.V[1] + w2 * t.V[2];
        // A coordinate of 1 on a texture 256 wide gives column 256, which Get clamps to 255;
        // textures do not repeat here.
        const Rgb texel =
            t.Texture->Get(static_cast<int>(u * static_cast<float>(t.Texture->Width)),
                           static_cast<int>(v * static_cast<float>(t.Texture->Height)));
        colour = {texel.R * colour.R, texel.G * colour.G, texel.B * colour.B};
      }
      colour = Scale(colour, t.Light);
      if (t.Translucent) {
        colour = Mix(target.Get(offsetX + x, y), colour, kTranslucentOpacity);
      }
      target.Set(offsetX + x, y, colour);
    }
  }
}

// Draws a cross 13 pixels long and 3 thick, about half that after downsampling. There is no depth
// test, so marks show through the model.
void DrawMark(Picture& target, int offsetX, float x, float y, Rgb colour) {
  const int cx = static_cast<int>(x), cy = static_cast<int>(y);
  for (int d = -6; d <= 6; ++d) {
    for (int w = -1; w <= 1; ++w) {
      target.Set(offsetX + cx + d, cy + w, colour);
      target.Set(offsetX + cx + w, cy + d, colour);
    }
  }
}

void RenderView(Picture& target, int offsetX, const View& view,
                const std::vector<WorldTriangle>& triangles, const std::vector<PreviewMark>& marks,
                float scale) {
  const int size = target.Height;
  const Vec3 forward = VecNormalize(view.Forward);
  const Vec3 right = VecNormalize(VecCross(view.UpHint, forward));
  // Recomputed from the other two axes, so it is exactly perpendicular even when the hint is
  // tilted.
  const Vec3 up = VecCross(forward, right);
  const Vec3 light = VecNormalize({-0.45f, 0.8f, -0.4f});
  const float half = static_cast<float>(size) / 2;
  const auto screenX = [&](Vec3 p) { return half + static_cast<float>(VecDot(p, right)) * scale; };
  // Subtracted because picture rows count downwards.
  const auto screenY = [&](Vec3 p) { return half - static_cast<float>(VecDot(p, up)) * scale; };

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      target.Set(offsetX + x, y, Background(static_cast<float>(y), size));
    }
  }
  std::vector<ScreenTriangle> visible;
  for (const WorldTriangle& w : triangles) {
    const Vec3 normal = TriangleNormal(w.Corner[0], w.Corner[1], w.Corner[2]);
    // Faces turned away or seen edge-on are dropped.
    if (VecDot(normal, forward) >= 0) continue;
    ScreenTriangle s;
    for (int k = 0; k < 3; ++k) {
      s.X[k] = screenX(w.Corner[k]);
      s.Y[k] = screenY(w.Corner[k]);
      s.U[k] = w.U[k];
      s.V[k] = w.V[k];
      s.Z[k] = static_cast<float>(VecDot(w.Corner[k], forward));
      s.Depth += s.Z[k] / 3;
    }
    s.Colour = w.Colour;
    s.Texture = w.Texture;
    s.Translucent = w.Translucent;
    // Faces turned from the light keep 0.35 brightness; one facing it squarely reaches 1.
    s.Light = 0.35f + 0.65f * static_cast<float>(std::max(0.0, VecDot(normal, light)));
    visible.push_back(s);
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const ScreenTriangle& a, const ScreenTriangle& b) {
                     // Opaque triangles sort first, so the depth buffer is complete before any
                     // translucent one is blended.
                     if (a.Translucent != b.Translucent) return b.Translucent;
                     return a.Depth > b.Depth;
                   });
  // Starting at the largest float lets the first triangle at a pixel pass the test.
  std::vector<float> depth(static_cast<std::size_t>(size * size),
                           std::numeric_limits<float>::max());
  for (const ScreenTriangle& t : visible) Fill(target, depth, offsetX, t);
  for (const PreviewMark& mark : marks) {
    DrawMark(target, offsetX, screenX(mark.Position), screenY(mark.Position), mark.Colour);
  }
}

Picture Downsample(const Picture& big, int factor) {
  Picture small(big.Width / factor, big.Height / factor);
  for (int y = 0; y < small.Height; ++y) {
    for (int x = 0; x < small.Width; ++x) {
      Rgb sum;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          sum = Add(sum, big.Get(x * factor + dx, y * factor + dy));
        }
      }
      // With factor 2, each result is the mean of four pixels.
      small.Set(x, y, Scale(sum, 1.0f / static_cast<float>(factor * factor)));
    }
  }
  return small;
}

}  // namespace

Picture RenderPreview(const std::vector<PreviewBody>& bodies, const std::vector<PreviewMark>& marks,
                      const TextureLookup& textures, int viewSize) {
  std::vector<WorldTriangle> triangles;
  for (const PreviewBody& body : bodies) CollectBody(body, textures, triangles);
  // Frame the views on the middle of everything drawn.
  Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
  for (const WorldTriangle& t : triangles) {
    for (const Vec3& p : t.Corner) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  const Vec3 middle = VecLerp(low, high, 0.5);
  // The distance to the farthest corner does not depend on the view direction, so one scale suits
  // all three views. Starting at 1 avoids dividing by zero.
  double reach = 1;
  for (WorldTriangle& t : triangles) {
    for (Vec3& p : t.Corner) {
      p = VecSub(middle, p);
      reach = std::max(reach, VecLength(p));
    }
  }
  std::vector<PreviewMark> centred = marks;
  // Marks get the same shift as the triangles to stay attached, but do not influence the framing.
  for (PreviewMark& mark : centred) mark.Position = VecSub(middle, mark.Position);
  const int size = viewSize * kSupersample;
  // The farthest corner lands at most 0.46 of the view size from its centre, leaving a margin of
  // 0.04: 368 of 400 pixels when size is 800.
  const auto scale = static_cast<float>(0.46 * size / reach);
  // From above the nose points up, from the side it points right, and the last view looks forward
  // and down from behind.
  const View views[] = {
      {{0, -1, 0}, {0, 0, 1}},
      {{-1, 0, 0}, {0, 1, 0}},
      {{0.3f, -0.42f, 1}, {0, 1, 0}},
  };
  Picture big(size * 3, size);
  for (int v = 0; v < 3; ++v) RenderView(big, v * size, views[v], triangles, centred, scale);
  return Downsample(big, kSupersample);
}

}  // namespace vnr5::data
