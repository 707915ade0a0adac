// Drawing particle emitters: each particle is a short line from where it was to where it is,
// lit only by its own emissive colour.
#include "effects/smoke.h"
#include "engine/gfx_calls.h"
#include "engine/graphics_state.h"

namespace vnr5 {

void Smoke::FillVertexData() {
  VertexData.assign(static_cast<std::size_t>(Capacity) * kSmokeSlotBytes, 0);
  for (int32_t k = 0; k < Capacity && k < static_cast<int32_t>(Slots.size()); ++k) {
    if (!Slots[k]) continue;
    uint8_t* at = VertexData.data() + static_cast<std::size_t>(k) * kSmokeSlotBytes;
    WriteGfxVertex(at, Slots[k]->Prev, {}, 0, 0);
    WriteGfxVertex(at + kGfxVertexStride, Slots[k]->Pos, {}, 0, 0);
  }
}

GfxResult Smoke::Draw() {
  const int32_t active = ActiveSlots();
  GfxDevice* device = Graphics.Device;
  if (active <= 0 || !device) return kGfxOk;
  FillVertexData();
  const int32_t length = active * kSmokeSlotBytes;
  std::unique_ptr<GfxBuffer> buffer;
  GfxCalls calls;
  if (!calls.Ok(device->CreateVertexBuffer(length, buffer)) ||
      !calls.Ok(device->FillBuffer(*buffer, VertexData.data(), length))) {
    return calls.Result;
  }
  // Two vertices a line.
  if (2 * active > 1 && calls.Ok(device->SetMaterial(Material)) &&
      calls.Ok(device->SetVertexBuffer(buffer.get()))) {
    calls.Ok(device->DrawLines(0, active));
  }
  return calls.Result;
}

}  // namespace vnr5
