// The fire billboard's step: it faces the camera with a fixed random roll and, while its
// countdown runs, makes the next pre-rendered flame frame due in its texture; the frame is
// painted when a view draws the texture.
#include "effects/flame_frames.h"
#include "engine/camera.h"
#include "engine/graphics_state.h"
#include "engine/textures.h"
#include "framework/picture_codecs.h"
#include "world/body.h"
#include "world/wrecks.h"

namespace vnr5 {

void QueueFlameFrame(int32_t texture, FlameSize size, int32_t countdown) {
  TextureEntry* entry = TextureAt(texture);
  if (!entry) return;
  const int32_t f = FlameCache.FlameFrameCount - countdown + 1;
  if (!FlameFrame(f)) return;
  entry->DueFlameFrame = f;
  entry->DueFlameWidth = size.Width;
  entry->DueFlameHeight = size.Height;
}

namespace {

// The frame, stretched to the flame picture's size when it differs, goes into the surface's
// top-left corner; what falls outside the surface is cut off. The texture's refill answers.
GfxResult PaintFlameFrameInto(TextureEntry& entry, int32_t f, int32_t w, int32_t h) {
  const Bitmap* frame = FlameFrame(f);
  if (!frame || entry.Surface.BytesPerPixel != 4) return kGfxOk;
  if (frame->Width == w && frame->Height == h) {
    if (!PaintFlameFrame(f, entry.Surface)) return kGfxOk;
  } else {
    const Bitmap picture = FlameFramePicture(f);
    Bitmap stretched(BitmapGroup::Flame);
    stretched.Init(w, h, 4);
    if (picture.BytesPerPixel != 4 || stretched.Width != w || stretched.Height != h) return kGfxOk;
    StretchPixels(picture.Bits.data(), picture.Width, picture.Height, stretched.Bits.data(), w, h,
                  4);
    stretched.Draw(entry.Surface, 0, 0);
  }
  if (!Graphics.Device || !entry.Texture) return kGfxOk;
  return Graphics.Device->FillTexture(*entry.Texture, entry.Surface, w, h);
}

}  // namespace

GfxResult PaintDueFlameFrame(const GfxTexture* texture) {
  GfxResult painted = kGfxOk;
  if (!texture) return painted;
  for (int32_t index = 1; index <= Textures.TextureCount; ++index) {
    TextureEntry& entry = *TextureAt(index);
    if (entry.Texture.get() != texture || entry.DueFlameFrame == 0) continue;
    const int32_t f = entry.DueFlameFrame;
    entry.DueFlameFrame = 0;
    painted = PaintFlameFrameInto(entry, f, entry.DueFlameWidth, entry.DueFlameHeight);
  }
  return painted;
}

void Body::StepFire(const Camera& camera) {
  Orientation = MatFromTransform(camera.View);
  RotateBy(FlameAngles);
  if (FlameCountdown <= 0 || !Flame) return;
  // The flame goes to the first texture of the first element; without one it is not shown.
  const bool textured = !Elements.empty() && !Elements[0].TexSlots.empty();
  const int32_t texture = textured ? Elements[0].TexSlots[0].TextureIndex : 0;
  QueueFlameFrame(texture, *Flame, FlameCountdown);
}

}  // namespace vnr5
