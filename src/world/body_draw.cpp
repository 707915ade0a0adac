// Drawing a body: every element is copied into fresh vertex and index buffers and drawn as a
// triangle list, in the body's colour, in its colour groups with their textures and blending, or
// textured in the body's material; then the body's particles as lines. An element the view cannot
// show is neither copied nor drawn, but still makes every state choice its draw would have made:
// the texture and wrapping it leaves chosen are what the next element may draw with.
#include <memory>
#include <optional>

#include "effects/smoke.h"
#include "engine/gfx_calls.h"
#include "engine/graphics_state.h"
#include "engine/shape_element.h"
#include "engine/textures.h"
#include "engine/view_volume.h"
#include "world/body.h"
#include "world/world_list.h"
#include "world/wrecks.h"

namespace vnr5 {

namespace {

// Elements whose name holds this are drawn see-through whatever their group colours say.
constexpr char kAlwaysBlendedName[] = "TEXAM";
constexpr uint32_t kAlwaysBlendedByte = 127;
// An element of exactly this many texture slots draws a slot per colour group.
constexpr int32_t kSlotsPerGroupElement = 3;

// The wrapping a slot's WrapMode asks for, or none to leave it as it is. Mode 5 wraps u only
// where the element draws with its first slot alone.
std::optional<GfxTextureWrap> WrapFor(int32_t wrapMode, bool singleSlotDraw) {
  switch (wrapMode) {
    case kWrapU:
      return GfxTextureWrap::U;
    case kWrapV:
      return GfxTextureWrap::V;
    case kWrapNone:
    case kWrapNoneToo:
      return GfxTextureWrap::None;
    case kWrapUWhenSingle:
      return singleSlotDraw ? std::optional(GfxTextureWrap::U) : std::nullopt;
    default:
      return std::nullopt;
  }
}

GfxResult SetWrap(GfxDevice& device, int32_t wrapMode, bool singleSlotDraw) {
  const std::optional<GfxTextureWrap> wrap = WrapFor(wrapMode, singleSlotDraw);
  return wrap ? device.SetTextureWrap(*wrap) : kGfxOk;
}

GfxTexture* TableTexture(int32_t index) {
  TextureEntry* entry = TextureAt(index);
  return entry ? entry->Texture.get() : nullptr;
}

// A triangle draw of the element with the texture chosen for it, or nothing when the view cannot
// show it. A flame frame due in that texture is painted first.
GfxResult DrawTriangles(GfxDevice& device, const ShapeElement& element, bool shown,
                        const GfxTexture* texture, int32_t firstIndex, int32_t faceCount) {
  if (!shown) return kGfxOk;
  // A refill the device refuses leaves the texture showing the frame before; the draw goes on.
  PaintDueFlameFrame(texture);
  return device.DrawIndexedTriangles(element.VertexCount(), firstIndex, faceCount);
}

// Selects the current view and no texture.
GfxResult SelectViewAndNoTexture(GfxDevice& device) {
  GfxCalls calls;
  calls.Ok(device.SetTransform(GfxTransformKind::View, Graphics.CurrentView)) &&
      calls.Ok(device.SetTexture(nullptr));
  return calls.Result;
}

// Copies the element into new buffers and selects them with the current view and no texture.
GfxResult UploadElement(GfxDevice& device, ShapeElement& element,
                        std::unique_ptr<GfxBuffer>& vertices, std::unique_ptr<GfxBuffer>& indices) {
  GfxCalls calls;
  vertices.reset();
  if (!calls.Ok(device.CreateVertexBuffer(element.VertexCount() * kDeviceVertexBytes, vertices))) {
    return calls.Result;
  }
  FillVertexData(element);
  if (!calls.Ok(
          device.FillBuffer(*vertices, element.VertexData.data(), element.VertexDataSize()))) {
    return calls.Result;
  }
  indices.reset();
  if (!calls.Ok(device.CreateIndexBuffer(element.FaceCount() * kDeviceFaceBytes, indices))) {
    return calls.Result;
  }
  FillIndexData(element);
  calls.Ok(device.FillBuffer(*indices, element.IndexData.data(), element.IndexDataSize())) &&
      calls.Ok(device.SetIndexBuffer(indices.get())) &&
      calls.Ok(device.SetVertexBuffer(vertices.get())) && calls.Ok(SelectViewAndNoTexture(device));
  return calls.Result;
}

// One draw per colour group, each with its own material, texture slot and blending. Groups past
// the third have no slot of their own and keep the texture the group before chose.
GfxResult DrawGroups(GfxDevice& device, const ShapeElement& element, bool shown) {
  const bool alwaysBlended = element.Name.find(kAlwaysBlendedName) != std::string::npos;
  GfxCalls calls;
  for (int32_t g = 0; g < element.GroupCount(); ++g) {
    const ColorGroup& group = element.Groups[g];
    if (!calls.Ok(device.SetMaterial(MaterialFromColor(group.Color)))) return calls.Result;
    if (g < element.TexSlotCount()) {
      const TextureSlot& slot = element.TexSlots[g];
      if (slot.TextureIndex != 0) {
        Graphics.CurrentTexture = TableTexture(slot.TextureIndex);
        if (!calls.Ok(SetWrap(device, slot.WrapMode, false))) return calls.Result;
      } else {
        Graphics.CurrentTexture = nullptr;
      }
    }
    if (!calls.Ok(device.SetTexture(Graphics.CurrentTexture))) return calls.Result;
    const uint32_t blend = alwaysBlended ? kAlwaysBlendedByte : group.Color >> 24;
    if (blend != 0 && !(calls.Ok(device.SetBlending(true)) &&
                        calls.Ok(device.SetSourceBlend(GfxBlendFactor::SourceAlpha)) &&
                        calls.Ok(device.SetDestinationBlend(GfxBlendFactor::DestinationAlpha)) &&
                        calls.Ok(device.SetDepthTest(false)))) {
      return calls.Result;
    }
    if (!calls.Ok(DrawTriangles(device, element, shown, Graphics.CurrentTexture,
                                3 * group.FirstFace, group.FaceCount)) ||
        !calls.Ok(device.SetDepthTest(true)) || !calls.Ok(device.SetBlending(false))) {
      return calls.Result;
    }
  }
  return kGfxOk;
}

// The whole element with the first texture slot in the body's material. Without a usable first
// slot the texture an earlier draw chose stays.
GfxResult DrawTextured(GfxDevice& device, const ShapeElement& element, bool shown,
                       const GfxMaterial& material) {
  GfxCalls calls;
  if (!calls.Ok(device.SetMaterial(material))) return calls.Result;
  const TextureSlot* slot = element.TexSlotCount() > 0 ? &element.TexSlots[0] : nullptr;
  if (slot && slot->TextureIndex >= 1 && slot->TextureIndex <= Textures.TextureCount) {
    Graphics.CurrentTexture = TableTexture(slot->TextureIndex);
  }
  calls.Ok(device.SetTexture(Graphics.CurrentTexture)) &&
      (!slot || calls.Ok(SetWrap(device, slot->WrapMode, true))) &&
      calls.Ok(
          DrawTriangles(device, element, shown, Graphics.CurrentTexture, 0, element.FaceCount()));
  return calls.Result;
}

// The element with the body's colour or material, as its groups and texture slots ask.
GfxResult DrawElement(GfxDevice& device, const ShapeElement& element, bool shown,
                      const Body& body) {
  if (element.TexSlotCount() == kSlotsPerGroupElement) return DrawGroups(device, element, shown);
  if (element.GroupCount() != 0 || element.TexSlotCount() != 0) {
    return DrawTextured(device, element, shown, body.Material);
  }
  GfxCalls calls;
  calls.Ok(device.SetMaterial(MaterialFromColor(body.Colour))) &&
      calls.Ok(DrawTriangles(device, element, shown, nullptr, 0, element.FaceCount()));
  return calls.Result;
}

}  // namespace

GfxResult Body::Draw() {
  GfxDevice* device = Graphics.Device;
  if (!device) return kGfxOk;
  std::unique_ptr<GfxBuffer> vertices;
  std::unique_ptr<GfxBuffer> indices;
  GfxCalls calls;
  for (auto& element : Elements) {
    const bool shown = Graphics.CurrentVolume.MayShow(VerticesBox(element.Vertices));
    if (!calls.Ok(shown ? UploadElement(*device, element, vertices, indices)
                        : SelectViewAndNoTexture(*device)) ||
        !calls.Ok(device->SetFillMode(FillMode)) || !calls.Ok(device->SetShadeMode(ShadeMode)) ||
        !calls.Ok(device->SetCullMode(CullMode)) ||
        !calls.Ok(DrawElement(*device, element, shown, *this))) {
      return calls.Result;
    }
  }
  vertices.reset();
  indices.reset();
  if (Exhaust && Exhaust->ActiveCount > 0 && !calls.Ok(Exhaust->Draw())) return calls.Result;
  if (Gun && Gun->ActiveCount > 0) return Gun->Draw();
  return kGfxOk;
}

void Body::DrawWithRockets() {
  Draw();
  for (int32_t r = 0; r < AttachedCount && r < kMaxAttached; ++r) {
    if (Attached[r]) Attached[r]->Draw();
  }
}

void WorldList::Draw() const {
  for (int32_t s = 1; s <= SlotCount; ++s) {
    if (Body* body = At(s)) body->DrawWithRockets();
  }
}

}  // namespace vnr5
