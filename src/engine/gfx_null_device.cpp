// The null and recording graphics devices.
#include "engine/gfx_null_device.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "framework/bitmap.h"

namespace vnr5 {

namespace {

// Joins the pieces; plain appends, which the compiler's overlap check does not trip over.
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const auto piece : pieces) text.append(piece);
  return text;
}

std::string Size(int32_t width, int32_t height) {
  return Cat({std::to_string(width), "x", std::to_string(height)});
}

std::string TextureName(const GfxTexture* texture) {
  if (!texture) return "none";
  return Cat({"#", std::to_string(static_cast<const NullGfxTexture*>(texture)->Serial)});
}

std::string BufferName(const GfxBuffer* buffer) {
  if (!buffer) return "none";
  return Cat({"B", std::to_string(static_cast<const NullGfxBuffer*>(buffer)->Serial)});
}

// Shortest text that reads back as the same float.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string Color(const GfxColorValue& c) {
  return Cat({"(", Number(c.r), ",", Number(c.g), ",", Number(c.b), ",", Number(c.a), ")"});
}

std::string Rect(const GfxRect& r) {
  return Cat({"(", std::to_string(r.Left), ",", std::to_string(r.Top), ",", std::to_string(r.Right),
              ",", std::to_string(r.Bottom), ")"});
}

const char* StateName(GfxRenderState state) {
  switch (state) {
    case GfxRenderState::ZEnable:
      return "ZEnable";
    case GfxRenderState::FillMode:
      return "FillMode";
    case GfxRenderState::ShadeMode:
      return "ShadeMode";
    case GfxRenderState::SrcBlend:
      return "SrcBlend";
    case GfxRenderState::DestBlend:
      return "DestBlend";
    case GfxRenderState::CullMode:
      return "CullMode";
    case GfxRenderState::AlphaBlendEnable:
      return "AlphaBlendEnable";
    case GfxRenderState::Wrap0:
      return "Wrap0";
  }
  return "State";
}

}  // namespace

GfxResult NullGfxDevice::CreateVertexBuffer(int32_t length, uint32_t, uint32_t, uint32_t,
                                            std::unique_ptr<GfxBuffer>& buffer) {
  if (length < 1) return kGfxInvalidCall;
  buffer = std::make_unique<NullGfxBuffer>(++buffersCreated_, length);
  return kGfxOk;
}

GfxResult NullGfxDevice::CreateIndexBuffer(int32_t length, uint32_t, uint32_t,
                                           std::unique_ptr<GfxBuffer>& buffer) {
  if (length < 1) return kGfxInvalidCall;
  buffer = std::make_unique<NullGfxBuffer>(++buffersCreated_, length);
  return kGfxOk;
}

GfxResult NullGfxDevice::FillBuffer(GfxBuffer& buffer, const void*, int32_t length) {
  const auto& target = static_cast<const NullGfxBuffer&>(buffer);
  return length >= 0 && length <= target.Length ? kGfxOk : kGfxInvalidCall;
}

GfxResult NullGfxDevice::CreateTexture(int32_t width, int32_t height,
                                       std::shared_ptr<GfxTexture>& texture) {
  if (width < 1 || height < 1) return kGfxInvalidCall;
  texture = std::make_shared<NullGfxTexture>(++texturesCreated_, width, height);
  return kGfxOk;
}

GfxResult NullGfxDevice::FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                                     int32_t height) {
  const auto& target = static_cast<const NullGfxTexture&>(texture);
  const bool fits = width >= 0 && height >= 0 && width <= target.Width && height <= target.Height &&
                    width <= picture.Width && height <= picture.Height;
  if (picture.BytesPerPixel != 4 || !fits) return kGfxInvalidCall;
  return kGfxOk;
}

template <typename Call>
GfxResult RecordingGfxDevice::Run(const std::string& operation, const std::string& arguments,
                                  Call call) {
  if (FailOperation == operation) return Record(operation, arguments, FailResult);
  return Record(operation, arguments, call());
}

GfxResult RecordingGfxDevice::ResizeFrame(int32_t width, int32_t height) {
  return Run("ResizeFrame", Size(width, height),
             [&] { return NullGfxDevice::ResizeFrame(width, height); });
}

GfxResult RecordingGfxDevice::BeginScene() {
  return Run("BeginScene", "", [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::Clear(uint32_t color, float depth) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", color);
  return Run("Clear", std::string(text) + " " + Number(depth), [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::EndScene() {
  return Run("EndScene", "", [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::Present(const GfxRect& source, const GfxRect& destination, Bitmap&) {
  return Run("Present", Rect(source) + " " + Rect(destination), [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetTransform(GfxTransformKind kind, const Mat4& matrix) {
  std::string arguments = kind == GfxTransformKind::View ? "view" : "projection";
  for (const float value : matrix) arguments.append(" ").append(Number(value));
  return Run("SetTransform", arguments, [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetLight(int32_t index, const GfxLight& light) {
  const std::string arguments = std::to_string(index) + " diffuse " + Color(light.Diffuse) +
                                " range " + Number(light.Range) + " attenuation " +
                                Number(light.Attenuation0);
  return Run("SetLight", arguments, [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::LightEnable(int32_t index, bool enable) {
  return Run("LightEnable", std::to_string(index) + (enable ? " on" : " off"),
             [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetFVF(uint32_t format) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", format);
  return Run("SetFVF", text, [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetRenderState(GfxRenderState state, uint32_t value) {
  return Run("SetRenderState", std::string(StateName(state)) + " " + std::to_string(value),
             [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetMaterial(const GfxMaterial& material) {
  const std::string arguments =
      Cat({"diffuse ", Color(material.Diffuse), " ambient ", Color(material.Ambient), " emissive ",
           Color(material.Emissive)});
  return Run("SetMaterial", arguments, [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetTexture(GfxTexture* texture) {
  return Run("SetTexture", TextureName(texture), [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::CreateVertexBuffer(int32_t length, uint32_t usage, uint32_t format,
                                                 uint32_t pool,
                                                 std::unique_ptr<GfxBuffer>& buffer) {
  std::string arguments =
      std::to_string(length) + " usage " + std::to_string(usage) + " pool " + std::to_string(pool);
  if (FailOperation == "CreateVertexBuffer")
    return Record("CreateVertexBuffer", arguments, FailResult);
  const GfxResult result = NullGfxDevice::CreateVertexBuffer(length, usage, format, pool, buffer);
  if (result == kGfxOk) arguments.append(" ").append(BufferName(buffer.get()));
  return Record("CreateVertexBuffer", arguments, result);
}

GfxResult RecordingGfxDevice::CreateIndexBuffer(int32_t length, uint32_t usage, uint32_t pool,
                                                std::unique_ptr<GfxBuffer>& buffer) {
  std::string arguments =
      std::to_string(length) + " usage " + std::to_string(usage) + " pool " + std::to_string(pool);
  if (FailOperation == "CreateIndexBuffer")
    return Record("CreateIndexBuffer", arguments, FailResult);
  const GfxResult result = NullGfxDevice::CreateIndexBuffer(length, usage, pool, buffer);
  if (result == kGfxOk) arguments.append(" ").append(BufferName(buffer.get()));
  return Record("CreateIndexBuffer", arguments, result);
}

GfxResult RecordingGfxDevice::FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) {
  return Run("FillBuffer", BufferName(&buffer) + " " + std::to_string(length),
             [&] { return NullGfxDevice::FillBuffer(buffer, data, length); });
}

GfxResult RecordingGfxDevice::SetStreamSource(GfxBuffer* vertices, int32_t stride) {
  return Run("SetStreamSource", BufferName(vertices) + " " + std::to_string(stride),
             [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::SetIndices(GfxBuffer* indices) {
  return Run("SetIndices", BufferName(indices), [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::DrawIndexedTriangles(int32_t vertexCount, int32_t startIndex,
                                                   int32_t primitiveCount) {
  return Run("DrawIndexedTriangles",
             std::to_string(vertexCount) + " " + std::to_string(startIndex) + " " +
                 std::to_string(primitiveCount),
             [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::DrawLines(int32_t startVertex, int32_t primitiveCount) {
  return Run("DrawLines", std::to_string(startVertex) + " " + std::to_string(primitiveCount),
             [] { return kGfxOk; });
}

GfxResult RecordingGfxDevice::CreateTexture(int32_t width, int32_t height,
                                            std::shared_ptr<GfxTexture>& texture) {
  if (FailOperation == "CreateTexture") {
    return Record("CreateTexture", Size(width, height), FailResult);
  }
  const GfxResult result = NullGfxDevice::CreateTexture(width, height, texture);
  std::string arguments = Size(width, height);
  if (result == kGfxOk) arguments.append(" ").append(TextureName(texture.get()));
  return Record("CreateTexture", arguments, result);
}

GfxResult RecordingGfxDevice::FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                                          int32_t height) {
  return Run("FillTexture", TextureName(&texture) + " " + Size(width, height),
             [&] { return NullGfxDevice::FillTexture(texture, picture, width, height); });
}

std::vector<std::string> RecordingGfxDevice::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const auto& call : Calls) {
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

GfxResult RecordingGfxDevice::Record(const std::string& operation, const std::string& arguments,
                                     GfxResult result) {
  std::string line = operation;
  if (!arguments.empty()) line.append(" ").append(arguments);
  if (result != kGfxOk) line.append(" -> ").append(std::to_string(result));
  Calls.push_back(line);
  return result;
}

GfxResult NullGfxPlatform::CreateDevice(int32_t width, int32_t height,
                                        bool hardwareVertexProcessing,
                                        std::unique_ptr<GfxDevice>& device) {
  Requests.push_back(Size(width, height) + (hardwareVertexProcessing ? " hardware" : " software"));
  if (RefuseAll != kGfxOk) return RefuseAll;
  if (hardwareVertexProcessing && RefuseHardware != kGfxOk) return RefuseHardware;
  if (Recording) {
    auto recording = std::make_unique<RecordingGfxDevice>();
    LastRecording = recording.get();
    device = std::move(recording);
  } else {
    device = std::make_unique<NullGfxDevice>();
  }
  return kGfxOk;
}

}  // namespace vnr5
