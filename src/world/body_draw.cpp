// Drawing a body: every element is copied into fresh vertex and index buffers and drawn as a
// triangle list, in the body's colour, in its colour groups with their textures and blending, or
// textured in the body's material; then the body's particles as lines. An element the view cannot
// show is neither copied nor drawn, but still makes every state choice its draw would have made:
// the texture and wrapping it leaves chosen are what the next element may draw with.
#include <memory>

#include "effects/smoke.h"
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

// The wrap state a slot's WrapMode asks for, or -1 to leave it as it is. Mode 5 wraps u only
// where the element draws with its first slot alone.
int32_t WrapStateFor(int32_t wrapMode, bool singleSlotDraw) {
  switch (wrapMode) {
    case kWrapU:
      return 1;
    case kWrapV:
      return 2;
    case kWrapNone:
    case kWrapNoneToo:
      return 0;
    case kWrapUWhenSingle:
      return singleSlotDraw ? 1 : -1;
    default:
      return -1;
  }
}

bool SetWrap(GfxDevice& device, int32_t wrapMode, bool singleSlotDraw) {
  const int32_t state = WrapStateFor(wrapMode, singleSlotDraw);
  return state < 0 ||
         GfxChecked(device.SetRenderState(GfxRenderState::Wrap0, static_cast<uint32_t>(state)));
}

GfxTexture* TableTexture(int32_t index) {
  TextureEntry* entry = TextureAt(index);
  return entry ? entry->Texture.get() : nullptr;
}

// A triangle draw of the element with the texture chosen for it, or nothing when the view cannot
// show it. A flame frame due in that texture is painted first.
bool DrawTriangles(GfxDevice& device, const ShapeElement& element, bool shown,
                   const GfxTexture* texture, int32_t firstIndex, int32_t faceCount) {
  if (!shown) return true;
  PaintDueFlameFrame(texture);
  return GfxChecked(device.DrawIndexedTriangles(element.VertexCount(), firstIndex, faceCount));
}

// Selects the current view and no texture.
bool SelectViewAndNoTexture(GfxDevice& device) {
  return GfxChecked(device.SetTransform(GfxTransformKind::View, Graphics.CurrentView)) &&
         GfxChecked(device.SetTexture(nullptr));
}

// Copies the element into new buffers and selects them with the current view and no texture.
bool UploadElement(GfxDevice& device, ShapeElement& element, std::unique_ptr<GfxBuffer>& vertices,
                   std::unique_ptr<GfxBuffer>& indices) {
  vertices.reset();
  if (!GfxChecked(device.CreateVertexBuffer(element.VertexCount() * kDeviceVertexBytes,
                                            BufferUsage(), Graphics.VertexFormat, BufferPool(),
                                            vertices))) {
    return false;
  }
  FillVertexData(element);
  if (!GfxChecked(
          device.FillBuffer(*vertices, element.VertexData.data(), element.VertexDataSize()))) {
    return false;
  }
  indices.reset();
  if (!GfxChecked(device.CreateIndexBuffer(element.FaceCount() * kDeviceFaceBytes, BufferUsage(),
                                           BufferPool(), indices))) {
    return false;
  }
  FillIndexData(element);
  return GfxChecked(
             device.FillBuffer(*indices, element.IndexData.data(), element.IndexDataSize())) &&
         GfxChecked(device.SetIndices(indices.get())) &&
         GfxChecked(device.SetStreamSource(vertices.get(), kGfxVertexStride)) &&
         SelectViewAndNoTexture(device);
}

// One draw per colour group, each with its own material, texture slot and blending. Groups past
// the third have no slot of their own and keep the texture the group before chose.
bool DrawGroups(GfxDevice& device, const ShapeElement& element, bool shown) {
  const bool alwaysBlended = element.Name.find(kAlwaysBlendedName) != std::string::npos;
  for (int32_t g = 0; g < element.GroupCount(); ++g) {
    const ColorGroup& group = element.Groups[g];
    if (!GfxChecked(device.SetMaterial(MaterialFromColor(group.Color)))) return false;
    if (g < element.TexSlotCount()) {
      const TextureSlot& slot = element.TexSlots[g];
      if (slot.TextureIndex != 0) {
        Graphics.CurrentTexture = TableTexture(slot.TextureIndex);
        if (!SetWrap(device, slot.WrapMode, false)) return false;
      } else {
        Graphics.CurrentTexture = nullptr;
      }
    }
    if (!GfxChecked(device.SetTexture(Graphics.CurrentTexture))) return false;
    const uint32_t blend = alwaysBlended ? kAlwaysBlendedByte : group.Color >> 24;
    if (blend != 0 &&
        !(GfxChecked(device.SetRenderState(GfxRenderState::AlphaBlendEnable, 1)) &&
          GfxChecked(device.SetRenderState(GfxRenderState::SrcBlend, kGfxBlendSrcAlpha)) &&
          GfxChecked(device.SetRenderState(GfxRenderState::DestBlend, kGfxBlendDestAlpha)) &&
          GfxChecked(device.SetRenderState(GfxRenderState::ZEnable, 0)))) {
      return false;
    }
    if (!DrawTriangles(device, element, shown, Graphics.CurrentTexture, 3 * group.FirstFace,
                       group.FaceCount) ||
        !GfxChecked(device.SetRenderState(GfxRenderState::ZEnable, 1)) ||
        !GfxChecked(device.SetRenderState(GfxRenderState::AlphaBlendEnable, 0))) {
      return false;
    }
  }
  return true;
}

// The whole element with the first texture slot in the body's material. Without a usable first
// slot the texture an earlier draw chose stays.
bool DrawTextured(GfxDevice& device, const ShapeElement& element, bool shown,
                  const GfxMaterial& material) {
  if (!GfxChecked(device.SetMaterial(material))) return false;
  const TextureSlot* slot = element.TexSlotCount() > 0 ? &element.TexSlots[0] : nullptr;
  if (slot && slot->TextureIndex >= 1 && slot->TextureIndex <= Textures.TextureCount) {
    Graphics.CurrentTexture = TableTexture(slot->TextureIndex);
  }
  return GfxChecked(device.SetTexture(Graphics.CurrentTexture)) &&
         (!slot || SetWrap(device, slot->WrapMode, true)) &&
         DrawTriangles(device, element, shown, Graphics.CurrentTexture, 0, element.FaceCount());
}

}  // namespace

void Body::Draw() {
  GfxDevice* device = Graphics.Device;
  if (!device) return;
  std::unique_ptr<GfxBuffer> vertices;
  std::unique_ptr<GfxBuffer> indices;
  for (auto& element : Elements) {
    const bool shown = Graphics.CurrentVolume.MayShow(VerticesBox(element.Vertices));
    if (!(shown ? UploadElement(*device, element, vertices, indices)
                : SelectViewAndNoTexture(*device)) ||
        !GfxChecked(device->SetRenderState(GfxRenderState::FillMode, FillMode)) ||
        !GfxChecked(device->SetRenderState(GfxRenderState::ShadeMode, ShadeMode)) ||
        !GfxChecked(device->SetRenderState(GfxRenderState::CullMode, CullMode))) {
      return;
    }
    bool drawn = false;
    if (element.GroupCount() == 0 && element.TexSlotCount() == 0) {
      drawn = GfxChecked(device->SetMaterial(MaterialFromColor(Colour))) &&
              DrawTriangles(*device, element, shown, nullptr, 0, element.FaceCount());
    } else if (element.TexSlotCount() == kSlotsPerGroupElement) {
      drawn = DrawGroups(*device, element, shown);
    } else {
      drawn = DrawTextured(*device, element, shown, Material);
    }
    if (!drawn) return;
  }
  vertices.reset();
  indices.reset();
  if (Exhaust && Exhaust->ActiveCount > 0 && Exhaust->Draw() != kGfxOk) return;
  if (Gun && Gun->ActiveCount > 0) Gun->Draw();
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
