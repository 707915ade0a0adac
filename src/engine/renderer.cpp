// Device start-up and the rendering of one view.
#include "engine/renderer.h"

#include "engine/camera.h"
#include "engine/graphics_state.h"

namespace vnr5 {

namespace {

constexpr GfxResult kNoPlatform = -1;

}  // namespace

GfxLight MakeSceneLight() {
  GfxLight light;
  light.Type = kGfxLightPoint;
  const GfxColorValue color{1.0f, 1.0f, 1.1f, 0.0f};
  light.Diffuse = color;
  light.Specular = color;
  light.Ambient = color;
  light.Position = {0, 0, -10000};
  light.Direction = {0, 0, 1};
  light.Range = 20000;
  light.Falloff = 0;
  light.Attenuation0 = 0.65f;
  return light;
}

GfxResult InitGraphicsDevice(GfxPlatform* platform, int32_t width, int32_t height,
                             bool forceSoftwareVertexProcessing) {
  Graphics.SourceRect = {0, 0, width, height};
  Graphics.DxResult = kNoPlatform;
  if (!platform) return kNoPlatform;
  Graphics.HardwareVertexProcessing = false;
  std::unique_ptr<GfxDevice> device;
  if (!forceSoftwareVertexProcessing &&
      platform->CreateDevice(width, height, true, device) == kGfxOk) {
    Graphics.HardwareVertexProcessing = true;
  }
  // Only the software attempt's failure counts.
  if (!Graphics.HardwareVertexProcessing &&
      !GfxChecked(platform->CreateDevice(width, height, false, device))) {
    return Graphics.DxResult;
  }
  Graphics.OwnedDevice = std::move(device);
  Graphics.Device = Graphics.OwnedDevice.get();
  GfxDevice& d = *Graphics.Device;

  Graphics.SceneLight = MakeSceneLight();
  const double aspect = static_cast<double>(width) / height;
  Graphics.MainProjection = PerspectiveFovLH(kPlayFieldOfView, aspect, kNearPlane, kFarPlane);
  Graphics.SecondProjection = Graphics.MainProjection;
  // The cameras have built no view yet.
  const Mat4 noView{};
  Graphics.VertexFormat = kGfxVertexFormat;
  const bool ok =
      GfxChecked(d.SetLight(0, Graphics.SceneLight)) && GfxChecked(d.LightEnable(0, true)) &&
      GfxChecked(d.SetTransform(GfxTransformKind::Projection, Graphics.MainProjection)) &&
      GfxChecked(d.SetTransform(GfxTransformKind::View, noView)) &&
      GfxChecked(d.SetFVF(Graphics.VertexFormat)) &&
      GfxChecked(d.SetRenderState(GfxRenderState::ZEnable, 1));
  return ok ? kGfxOk : Graphics.DxResult;
}

void ReleaseGraphicsDevice() {
  Graphics.CurrentTexture = nullptr;
  Graphics.Device = nullptr;
  Graphics.OwnedDevice.reset();
}

void RenderView(const GfxRect& rect, const Mat4& view, int32_t offsetX, int32_t offsetY,
                const Mat4& projection, const std::function<void()>& drawWorld) {
  Graphics.CurrentView = view;
  Graphics.CurrentVolume = ViewVolume(view, projection);
  GfxDevice* d = Graphics.Device;
  if (!d || !Graphics.BackSurface) return;
  if (!GfxChecked(d->BeginScene()) || !GfxChecked(d->Clear(Graphics.ClearColor, 1.0f)) ||
      !GfxChecked(d->SetLight(0, Graphics.SceneLight)) ||
      !GfxChecked(d->SetTransform(GfxTransformKind::Projection, projection)) ||
      !GfxChecked(d->SetTransform(GfxTransformKind::View, view))) {
    return;
  }
  drawWorld();
  if (!GfxChecked(d->EndScene())) return;
  const GfxRect destination{rect.Left + offsetX, rect.Top + offsetY, rect.Right + offsetX,
                            rect.Bottom + offsetY};
  GfxChecked(d->Present(Graphics.SourceRect, destination, *Graphics.BackSurface));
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
