// Drawing gathered line segments.
#include "engine/line_batch.h"

#include <memory>

#include "engine/graphics_state.h"

namespace vnr5 {

void LineBatch::Add(Vec3 a, Vec3 b) {
  const std::size_t at = vertices_.size();
  vertices_.resize(at + 2 * kGfxVertexStride);
  WriteGfxVertex(vertices_.data() + at, a, {}, 0, 0);
  WriteGfxVertex(vertices_.data() + at + kGfxVertexStride, b, {}, 0, 0);
}

GfxResult LineBatch::Draw(GfxDevice& device, const GfxColorValue& color) const {
  if (vertices_.empty()) return kGfxOk;
  const auto length = static_cast<int32_t>(vertices_.size());
  GfxMaterial material;
  // The lit colour is the emissive one alone; the alpha comes from the diffuse colour.
  material.Emissive = color;
  material.Diffuse.a = 1;
  std::unique_ptr<GfxBuffer> buffer;
  if (GfxChecked(device.CreateVertexBuffer(length, BufferUsage(), Graphics.VertexFormat,
                                           BufferPool(), buffer)) &&
      GfxChecked(device.FillBuffer(*buffer, vertices_.data(), length)) &&
      GfxChecked(device.SetMaterial(material)) && GfxChecked(device.SetTexture(nullptr)) &&
      GfxChecked(device.SetStreamSource(buffer.get(), kGfxVertexStride))) {
    GfxChecked(device.DrawLines(0, Count()));
  }
  return Graphics.DxResult;
}

}  // namespace vnr5
