// Drawing gathered line segments.
#include "engine/line_batch.h"

#include <memory>

#include "engine/gfx_calls.h"

namespace vnr5 {

void LineBatch::Add(Vec3 a, Vec3 b) {
  const std::size_t at = vertices_.size();
  vertices_.resize(at + 2 * kGfxVertexStride);
  WriteGfxVertex(vertices_.data() + at, a, {}, 0, 0);
  WriteGfxVertex(vertices_.data() + at + kGfxVertexStride, b, {}, 0, 0);
}

GfxResult LineBatch::Draw(GfxDevice& device, const GfxColor& color) const {
  if (vertices_.empty()) return kGfxOk;
  const auto length = static_cast<int32_t>(vertices_.size());
  GfxMaterial material;
  // The lit colour is the emissive one alone; the alpha comes from the diffuse colour.
  material.Emissive = color;
  material.Diffuse.a = 1;
  std::unique_ptr<GfxBuffer> buffer;
  GfxCalls calls;
  calls.Ok(device.CreateVertexBuffer(length, buffer)) &&
      calls.Ok(device.FillBuffer(*buffer, vertices_.data(), length)) &&
      calls.Ok(device.SetMaterial(material)) && calls.Ok(device.SetTexture(nullptr)) &&
      calls.Ok(device.SetVertexBuffer(buffer.get())) && calls.Ok(device.DrawLines(0, Count()));
  return calls.Result;
}

}  // namespace vnr5
