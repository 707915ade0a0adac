// Releasing the OpenGL backend's buffers and textures.
#include "platform/gl/gl_resources.h"

namespace vnr5 {

GlGfxBuffer::~GlGfxBuffer() {
  GlSelection& selection = Context->Selection;
  if (selection.Vertices == this) selection.Vertices = nullptr;
  if (selection.Indices == this) selection.Indices = nullptr;
}

GlGfxTexture::~GlGfxTexture() {
  if (Context->Selection.Texture == this) Context->Selection.Texture = nullptr;
  // Deleting a bound texture also unbinds it, so the device draws untextured from then on.
  if (Context->MakeCurrent()) glDeleteTextures(1, &Name);
}

}  // namespace vnr5
