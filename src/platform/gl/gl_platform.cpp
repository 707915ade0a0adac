// Device creation: an EGL context, then the device's frame and drawing objects on it.
#include "platform/gl/gl_platform.h"

#include "platform/gl/gl_context.h"
#include "platform/gl/gl_device.h"

namespace vnr5 {

GfxResult GlGfxPlatform::CreateDevice(int32_t width, int32_t height, bool,
                                      std::unique_ptr<GfxDevice>& device) {
  if (width < 1 || height < 1) return kGfxInvalidCall;
  std::shared_ptr<GlContext> context;
  if (const GfxResult result = OpenGlContext(context); result != kGfxOk) return result;
  auto made = std::make_unique<GlGfxDevice>(context);
  if (const GfxResult result = made->Init(width, height); result != kGfxOk) return result;
  Route = context->Route;
  device = std::move(made);
  return kGfxOk;
}

}  // namespace vnr5
