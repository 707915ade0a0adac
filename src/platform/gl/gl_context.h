// The OpenGL context one device draws with, found on whichever EGL display works where the game
// runs, and shared with the textures and buffers the device makes so they can free themselves.
#pragma once

#include <EGL/egl.h>

#include <memory>
#include <string>

#include "engine/gfx_device.h"

namespace vnr5 {

class GlGfxBuffer;
class GlGfxTexture;

// What the device has selected for its draws. A texture or buffer that is destroyed while
// selected clears itself here, so a later draw finds nothing selected instead of freed memory.
struct GlSelection {
  GlGfxTexture* Texture = nullptr;
  GlGfxBuffer* Vertices = nullptr;
  GlGfxBuffer* Indices = nullptr;
};

// An OpenGL 4.5 core context without any window surface (the device draws into its own
// framebuffer). Every call into OpenGL for this device first makes it current; the context
// remembers which context it last made current on the thread, so EGL is asked only when another
// context has been made current since.
class GlContext {
 public:
  // `context` is current on the calling thread, as OpenGlContext leaves it.
  GlContext(EGLDisplay display, EGLContext context, std::string route);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // False when the context cannot be made current (the device is then unusable).
  bool MakeCurrent() const;

  // Which EGL route made the context: "default display" or "Mesa surfaceless".
  const std::string Route;
  GlSelection Selection;

 private:
  EGLDisplay display_;
  EGLContext context_;
};

// Tries the default display with a surfaceless context (desktop drivers), then Mesa's surfaceless
// platform (headless, software rendering); the first that yields a current OpenGL 4.5 core
// context wins. Displays are initialised once per process and never terminated, since other
// parts of the program may share them.
GfxResult OpenGlContext(std::shared_ptr<GlContext>& context);

}  // namespace vnr5
