// The EGL routes to an OpenGL context and the context's lifetime.
#include "platform/gl/gl_context.h"

#include <EGL/eglext.h>

#include <cstring>
#include <string_view>

#include "platform/gl/gl_gl.h"

namespace vnr5 {

namespace {

// The context made current on this thread through a GlContext, or null when EGL has made another
// one current since (or none yet). Only this file makes contexts current.
thread_local const GlContext* currentOnThread = nullptr;

// Compares whole space-separated words, since a plain substring search would also accept a longer
// extension name that merely contains the wanted one. A null list, which EGL returns when a query
// fails, counts as having no extensions.
bool HasExtension(const char* extensions, std::string_view name) {
  if (!extensions) return false;
  std::string_view list(extensions);
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (list.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

// A current OpenGL 4.5 core context on an initialised display, or EGL_NO_CONTEXT.
EGLContext CreateSurfacelessContext(EGLDisplay display) {
  EGLint major = 0;
  EGLint minor = 0;
  // MesaSurfacelessDisplay reports failure as EGL_NO_DISPLAY, which is caught here before EGL is
  // asked to initialise it.
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return EGL_NO_CONTEXT;
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (!HasExtension(extensions, "EGL_KHR_surfaceless_context")) return EGL_NO_CONTEXT;
  // EGL creates contexts for the API bound on the calling thread, and that is OpenGL ES until
  // another is bound.
  if (!eglBindAPI(EGL_OPENGL_API)) return EGL_NO_CONTEXT;

  EGLConfig config = EGL_NO_CONFIG_KHR;
  // Without this extension a context needs a real config, so the first one that can render OpenGL
  // is taken; otherwise config stays EGL_NO_CONFIG_KHR.
  if (!HasExtension(extensions, "EGL_KHR_no_config_context")) {
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found < 1) return EGL_NO_CONTEXT;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               4,
                               EGL_CONTEXT_MINOR_VERSION,
                               5,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return EGL_NO_CONTEXT;
  // The next call changes the current context without going through a GlContext. A record left
  // standing would let that object's MakeCurrent return early while another context is bound.
  currentOnThread = nullptr;
  // Reading the version string confirms that OpenGL answers on the new context before the route is
  // accepted.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) ||
      !glGetString(GL_VERSION)) {
    eglDestroyContext(display, context);
    return EGL_NO_CONTEXT;
  }
  return context;
}

EGLDisplay MesaSurfacelessDisplay() {
  // Querying without a display asks for the client extensions, which tell whether the platform can
  // be used before any display exists.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
  const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

// Takes over the context, which the destructor destroys, but not the display, which is never
// terminated. No EGL call is made here: the context is only recorded as current, so it must
// already be so on this thread.
GlContext::GlContext(EGLDisplay display, EGLContext context, std::string route)
    : Route(std::move(route)), display_(display), context_(context) {
  currentOnThread = this;
}

GlContext::~GlContext() {
  // Unbinds only its own context, so another one current on this thread stays in use. EGL puts off
  // destroying a context while it is current, hence the release comes first.
  if (currentOnThread == this) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    currentOnThread = nullptr;
  }
  eglDestroyContext(display_, context_);
}

bool GlContext::MakeCurrent() const {
  if (currentOnThread == this) return true;
  // Cleared before the attempt so that a failure leaves no record, and the next call on any
  // GlContext asks EGL again.
  currentOnThread = nullptr;
  if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) return false;
  currentOnThread = this;
  return true;
}

// The caller's pointer is assigned only on success; when both routes fail it keeps what it held.
GfxResult OpenGlContext(std::shared_ptr<GlContext>& context) {
  struct Route {
    const char* Name;
    EGLDisplay (*Display)();
  };
  // The order is the preference, and the name of the route that works is kept as GlContext::Route.
  const Route routes[] = {
      {"default display", [] { return eglGetDisplay(EGL_DEFAULT_DISPLAY); }},
      {"Mesa surfaceless", MesaSurfacelessDisplay},
  };
  for (const Route& route : routes) {
    const EGLDisplay display = route.Display();
    const EGLContext made = CreateSurfacelessContext(display);
    if (made == EGL_NO_CONTEXT) continue;
    context = std::make_shared<GlContext>(display, made, route.Name);
    return kGfxOk;
  }
  return kGfxNotAvailable;
}

}  // namespace vnr5
