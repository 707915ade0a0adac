// The null and recording graphics devices.
#include "engine/gfx_null_device.h"

#include "framework/bmfast.h"

namespace vnr5 {

namespace {

std::string Size(int32_t width, int32_t height) {
  std::string text = std::to_string(width);
  text.append("x").append(std::to_string(height));
  return text;
}

std::string TextureName(const GfxTexture& texture) {
  std::string text = "#";
  text.append(std::to_string(static_cast<const NullGfxTexture&>(texture).Serial));
  return text;
}

}  // namespace

GfxResult NullGfxDevice::CreateTexture(int32_t width, int32_t height,
                                       std::shared_ptr<GfxTexture>& texture) {
  if (width < 1 || height < 1) return kGfxInvalidCall;
  texture = std::make_shared<NullGfxTexture>(++texturesCreated_, width, height);
  return kGfxOk;
}

GfxResult NullGfxDevice::FillTexture(GfxTexture& texture, const BMFast& picture, int32_t width,
                                     int32_t height) {
  const auto& target = static_cast<const NullGfxTexture&>(texture);
  const bool fits = width >= 0 && height >= 0 && width <= target.Width && height <= target.Height &&
                    width <= picture.Width && height <= picture.Height;
  if (picture.BytesPerPixel != 4 || !fits) return kGfxInvalidCall;
  return kGfxOk;
}

GfxResult RecordingGfxDevice::CreateTexture(int32_t width, int32_t height,
                                            std::shared_ptr<GfxTexture>& texture) {
  if (FailOperation == "CreateTexture") {
    return Record("CreateTexture", Size(width, height), FailResult);
  }
  const GfxResult result = NullGfxDevice::CreateTexture(width, height, texture);
  std::string arguments = Size(width, height);
  if (result == kGfxOk) arguments.append(" ").append(TextureName(*texture));
  return Record("CreateTexture", arguments, result);
}

GfxResult RecordingGfxDevice::FillTexture(GfxTexture& texture, const BMFast& picture, int32_t width,
                                          int32_t height) {
  const std::string arguments = TextureName(texture) + " " + Size(width, height);
  if (FailOperation == "FillTexture") return Record("FillTexture", arguments, FailResult);
  return Record("FillTexture", arguments,
                NullGfxDevice::FillTexture(texture, picture, width, height));
}

GfxResult RecordingGfxDevice::Record(const std::string& operation, const std::string& arguments,
                                     GfxResult result) {
  std::string line = operation + " " + arguments;
  if (result != kGfxOk) line += " -> " + std::to_string(result);
  Calls.push_back(line);
  return result;
}

}  // namespace vnr5
