// Present: a rectangle of the frame read back into a rectangle of a picture, shrunk by area
// averaging or enlarged by linear filtering on the GPU when the sizes differ, and cut to the
// picture.
#include <algorithm>

#include "platform/gl/gl_device.h"

namespace vnr5 {

namespace {

// No window or capture is wider or higher than this; a larger destination is a caller's fault.
constexpr int32_t kLargestDestinationSide = 16384;

// A 4-byte picture of exactly this size (no rounded width), reusing its memory.
void Shape(Bitmap& picture, int32_t width, int32_t height) {
  picture.Width = width;
  picture.Height = height;
  picture.BytesPerPixel = 4;
  picture.SizeBytes = width * height * 4;
  picture.Bits.resize(static_cast<std::size_t>(picture.SizeBytes));
  picture.Ready = true;
}

}  // namespace

GfxResult GlGfxDevice::Present(const GfxRect& source, const GfxRect& destination, Bitmap& target) {
  const bool sourceInside = source.Left >= 0 && source.Top >= 0 && source.Right <= width_ &&
                            source.Bottom <= height_ && source.Width() > 0 && source.Height() > 0;
  const bool targetWhole =
      target.BytesPerPixel == 4 &&
      target.Bits.size() >= std::size_t{4} * static_cast<std::size_t>(target.Width) *
                                static_cast<std::size_t>(std::max(target.Height, 0));
  // A destination larger than any picture could hold is refused rather than stretched into.
  const bool destinationSane = destination.Width() >= 0 && destination.Height() >= 0 &&
                               destination.Width() <= kLargestDestinationSide &&
                               destination.Height() <= kLargestDestinationSide;
  if (!sourceInside || !targetWhole || !destinationSane) return kGfxInvalidCall;
  // The part of the destination inside the picture.
  const GfxRect visible = {std::max(destination.Left, 0), std::max(destination.Top, 0),
                           std::min(destination.Right, target.Width),
                           std::min(destination.Bottom, target.Height)};
  if (visible.Width() <= 0 || visible.Height() <= 0) return kGfxOk;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);

  // Frame rows count from the bottom, as the picture's rows are stored.
  if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
    // Same size: the visible part goes straight into the picture's memory.
    const int32_t left = source.Left + visible.Left - destination.Left;
    const int32_t bottom = source.Top + visible.Bottom - destination.Top;
    glPixelStorei(GL_PACK_ROW_LENGTH, target.Width);
    glReadPixels(left, height_ - bottom, visible.Width(), visible.Height(), GL_RGBA,
                 GL_UNSIGNED_BYTE,
                 target.Bits.data() + target.Offset(visible.Left, visible.Bottom - 1));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    RestartStreams();
    return kGfxOk;
  }
  // Another size: averaged on the GPU, so only the small picture is read back; a frame rendered
  // smaller than its view is enlarged by a blit. A destination wholly inside the picture is read
  // straight into it, any other through a picture of its own that is then cut to the target.
  const bool inside = visible == destination;
  uint8_t* out = nullptr;
  int32_t rowPixels = destination.Width();
  if (inside) {
    out = target.Bits.data() + target.Offset(destination.Left, destination.Bottom - 1);
    rowPixels = target.Width;
  } else {
    Shape(stretched_, destination.Width(), destination.Height());
    out = stretched_.Bits.data();
  }
  const bool enlarged =
      destination.Width() >= source.Width() && destination.Height() >= source.Height();
  const bool stretched =
      enlarged
          ? shrink_.Enlarge(framebuffer_, source.Left, height_ - source.Bottom, source.Width(),
                            source.Height(), destination.Width(), destination.Height(), out,
                            rowPixels)
          : shrink_.Run(colorTexture_, source.Left, height_ - source.Bottom, source.Width(),
                        source.Height(), destination.Width(), destination.Height(), out, rowPixels);
  RestoreDrawing();
  if (!stretched) return kGfxNotAvailable;
  RestartStreams();
  if (!inside) stretched_.Draw(target, destination.Left, destination.Top);
  return kGfxOk;
}

}  // namespace vnr5
