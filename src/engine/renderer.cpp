// Device start-up and the rendering of one view.
#include "engine/renderer.h"

#include "engine/camera.h"
#include "engine/gfx_calls.h"
#include "engine/graphics_state.h"

namespace vnr5 {

namespace {

// The one result InitGraphicsDevice makes up itself, returned before any device call is tried.
constexpr GfxResult kNoPlatform = -1;

}  // namespace

GfxLight MakeSceneLight() {
  GfxLight light;
  // Diffuse and ambient share this colour, so faces turned away from the light still get the
  // ambient part.
  const GfxColor color{1.0f, 1.0f, 1.1f, 0.0f};
  light.Diffuse = color;
  light.Ambient = color;
  light.Position = {0, 0, -10000};
  light.Range = 20000;
  light.ConstantAttenuation = 0.65f;
  return light;
}

GfxResult InitGraphicsDevice(GfxPlatform* platform, int32_t width, int32_t height,
                             bool forceSoftwareVertexProcessing) {
  // Set ahead of the platform check, so it holds the view size even when start-up fails;
  // RenderView presents from it.
  Graphics.SourceRect = {0, 0, width, height};
  if (!platform) return kNoPlatform;
  std::unique_ptr<GfxDevice> device;
  // Forcing software skips the hardware attempt altogether through the short circuit, which leaves
  // `hardware` false and leads into the block below.
  const bool hardware = !forceSoftwareVertexProcessing &&
                        platform->CreateDevice(width, height, true, device) == kGfxOk;
  // Only the software attempt's failure counts.
  if (!hardware) {
    if (const GfxResult made = platform->CreateDevice(width, height, false, device);
        made != kGfxOk) {
      return made;
    }
  }
  // Ownership moves only once a device exists, so a failed creation leaves the one in Graphics as
  // it was.
  Graphics.OwnedDevice = std::move(device);
  Graphics.Device = Graphics.OwnedDevice.get();
  GfxDevice& d = *Graphics.Device;

  Graphics.SceneLight = MakeSceneLight();
  // The cast keeps the division from being done in integers: 1024 x 768 gives 1.333, not 1.
  const double aspect = static_cast<double>(width) / height;
  Graphics.MainProjection = PerspectiveFovLH(kPlayFieldOfView, aspect, kNearPlane, kFarPlane);
  Graphics.SecondProjection = Graphics.MainProjection;
  // The cameras have built no view yet.
  const Mat4 noView{};
  GfxCalls calls;
  // The && chain stops at the first failure, and calls.Result carries the outcome. The device
  // stays in Graphics even then.
  calls.Ok(d.SetLight(Graphics.SceneLight)) && calls.Ok(d.EnableLight(true)) &&
      calls.Ok(d.SetTransform(GfxTransformKind::Projection, Graphics.MainProjection)) &&
      calls.Ok(d.SetTransform(GfxTransformKind::View, noView)) &&
      calls.Ok(d.SetVertexLayout(kGfxVertexLayout)) && calls.Ok(d.SetDepthTest(true));
  return calls.Result;
}

void ReleaseGraphicsDevice() {
  // The plain pointers are cleared before the owner destroys the device, so neither is left
  // dangling.
  Graphics.CurrentTexture = nullptr;
  Graphics.Device = nullptr;
  Graphics.OwnedDevice.reset();
}

GfxResult RenderView(const GfxRect& rect, const Mat4& view, int32_t offsetX, int32_t offsetY,
                     const Mat4& projection, const std::function<void()>& drawWorld) {
  // View and volume are stored before the device check, so they change even when nothing is
  // rendered.
  Graphics.CurrentView = view;
  Graphics.CurrentVolume = ViewVolume(view, projection);
  GfxDevice* d = Graphics.Device;
  if (!d || !Graphics.BackSurface) return kGfxOk;
  GfxCalls calls;
  if (!calls.Ok(d->BeginScene()) || !calls.Ok(d->Clear(Graphics.ClearColor, 1.0f)) ||
      !calls.Ok(d->SetLight(Graphics.SceneLight)) ||
      !calls.Ok(d->SetTransform(GfxTransformKind::Projection, projection)) ||
      !calls.Ok(d->SetTransform(GfxTransformKind::View, view))) {
    return calls.Result;
  }
  // Must hold a callable, since an empty std::function throws here. It runs only after every
  // set-up call above has succeeded.
  drawWorld();
  if (!calls.Ok(d->EndScene())) return calls.Result;
  // Only the place changes, not the size: (0, 0, 640, 480) moved by (100, 50) becomes (100, 50,
  // 740, 530).
  const GfxRect destination{rect.Left + offsetX, rect.Top + offsetY, rect.Right + offsetX,
                            rect.Bottom + offsetY};
  return d->Present(Graphics.SourceRect, destination, *Graphics.BackSurface);
}

std::string DescribeGfxResult(GfxResult result) {
  switch (result) {
    case kGfxInvalidCall:
      return "Invalid call";
    case kGfxOutOfVideoMemory:
      return "Out of video memory";
    case kGfxNotAvailable:
      return "Not available";
    case kGfxDeviceLost:
      return "Device lost";
    case kGfxOutOfMemory:
      return "Out of memory";
    default:
      return "";
  }
}

}  // namespace vnr5
