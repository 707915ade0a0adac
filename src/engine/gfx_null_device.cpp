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

// Recorded calls and the platform's request lines share this form, so a test finds sizes written
// alike in both, as "800x600".
std::string Size(int32_t width, int32_t height) {
  return Cat({std::to_string(width), "x", std::to_string(height)});
}

// The cast is unchecked, so the texture must come from a null or recording device; one from
// another backend would be read as the wrong type. Null is allowed and reads "none".
std::string TextureName(const GfxTexture* texture) {
  if (!texture) return "none";
  return Cat({"#", std::to_string(static_cast<const NullGfxTexture*>(texture)->Serial)});
}

// Same precondition as TextureName: only buffers made by MakeBuffer may come here. The "B" keeps
// buffer serials apart from texture serials, which are counted separately.
std::string BufferName(const GfxBuffer* buffer) {
  if (!buffer) return "none";
  return Cat({"B", std::to_string(static_cast<const NullGfxBuffer*>(buffer)->Serial)});
}

// Shortest text that reads back as the same float.
std::string Number(float value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart. Trailing zeros are dropped,
  // so 1.0f gives "1" and 0.5f gives "0.5", while 0.1f gives "0.100000001"; expected lines in
  // tests must use this exact text.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string Color(const GfxColor& c) {
  return Cat({"(", Number(c.r), ",", Number(c.g), ",", Number(c.b), ",", Number(c.a), ")"});
}

std::string Rect(const GfxRect& r) {
  return Cat({"(", std::to_string(r.Left), ",", std::to_string(r.Top), ",", std::to_string(r.Right),
              ",", std::to_string(r.Bottom), ")"});
}

std::string OnOff(bool on) {
  return on ? "on" : "off";
}

const char* VertexLayoutName(GfxVertexLayout layout) {
  switch (layout) {
    case GfxVertexLayout::PositionNormalTexture:
      return "PositionNormalTexture";
  }
  // Reached only by a value that has no case above. A layout added to the enum is recorded as "?"
  // until it gets its own case; the other name switches work the same way.
  return "?";
}

const char* FillModeName(GfxFillMode mode) {
  switch (mode) {
    case GfxFillMode::Points:
      return "Points";
    case GfxFillMode::Wireframe:
      return "Wireframe";
    case GfxFillMode::Solid:
      return "Solid";
  }
  return "?";
}

const char* ShadeModeName(GfxShadeMode mode) {
  // Everything but Flat reads "Smooth", so a third mode added to the enum would be recorded under
  // the wrong name rather than as "?".
  return mode == GfxShadeMode::Flat ? "Flat" : "Smooth";
}

const char* CullModeName(GfxCullMode mode) {
  switch (mode) {
    case GfxCullMode::None:
      return "None";
    case GfxCullMode::Clockwise:
      return "Clockwise";
    case GfxCullMode::CounterClockwise:
      return "CounterClockwise";
  }
  return "?";
}

const char* BlendFactorName(GfxBlendFactor factor) {
  switch (factor) {
    case GfxBlendFactor::Zero:
      return "Zero";
    case GfxBlendFactor::One:
      return "One";
    case GfxBlendFactor::SourceColor:
      return "SourceColor";
    case GfxBlendFactor::InverseSourceColor:
      return "InverseSourceColor";
    case GfxBlendFactor::SourceAlpha:
      return "SourceAlpha";
    case GfxBlendFactor::InverseSourceAlpha:
      return "InverseSourceAlpha";
    case GfxBlendFactor::DestinationAlpha:
      return "DestinationAlpha";
    case GfxBlendFactor::InverseDestinationAlpha:
      return "InverseDestinationAlpha";
    case GfxBlendFactor::DestinationColor:
      return "DestinationColor";
    case GfxBlendFactor::InverseDestinationColor:
      return "InverseDestinationColor";
  }
  return "?";
}

const char* TextureWrapName(GfxTextureWrap wrap) {
  switch (wrap) {
    case GfxTextureWrap::None:
      return "None";
    case GfxTextureWrap::U:
      return "U";
    case GfxTextureWrap::V:
      return "V";
    case GfxTextureWrap::UAndV:
      return "UAndV";
  }
  return "?";
}

}  // namespace

GfxResult NullGfxDevice::CreateVertexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) {
  return MakeBuffer(length, buffer);
}

GfxResult NullGfxDevice::CreateIndexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) {
  return MakeBuffer(length, buffer);
}

// The length is checked before the counter moves, so a refused creation uses up no serial and
// leaves the caller's pointer as it was. Lengths 96, 0, 48 in turn give serial 1, a refusal, then
// serial 2.
GfxResult NullGfxDevice::MakeBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) {
  if (length < 1) return kGfxInvalidCall;
  buffer = std::make_unique<NullGfxBuffer>(++buffersCreated_, length);
  return kGfxOk;
}

// The data is never read or kept; only the length is judged. For a buffer of 96 bytes, 0 to 96
// pass, while 97 and -1 are refused.
GfxResult NullGfxDevice::FillBuffer(GfxBuffer& buffer, const void*, int32_t length) {
  const auto& target = static_cast<const NullGfxBuffer&>(buffer);
  return length >= 0 && length <= target.Length ? kGfxOk : kGfxInvalidCall;
}

// Follows the same rule as MakeBuffer, a refusal costing no serial, but with its own counter: the
// first texture and the first buffer of a device both have serial 1.
GfxResult NullGfxDevice::CreateTexture(int32_t width, int32_t height,
                                       std::shared_ptr<GfxTexture>& texture) {
  if (width < 1 || height < 1) return kGfxInvalidCall;
  texture = std::make_shared<NullGfxTexture>(++texturesCreated_, width, height);
  return kGfxOk;
}

GfxResult NullGfxDevice::FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                                     int32_t height) {
  const auto& target = static_cast<const NullGfxTexture&>(texture);
  // The copied area must lie inside both the texture and the picture. With a 64x64 texture and a
  // 32x32 picture, 32x32 passes and 33x32 does not; a zero width or height passes too.
  const bool fits = width >= 0 && height >= 0 && width <= target.Width && height <= target.Height &&
                    width <= picture.Width && height <= picture.Height;
  // Only pictures of four bytes per pixel are taken, whatever the size. No pixels are copied on
  // success.
  if (picture.BytesPerPixel != 4 || !fits) return kGfxInvalidCall;
  return kGfxOk;
}

// Goes through Run with a call that cannot fail, so FailOperation can still refuse operations the
// null device has no check for.
GfxResult RecordingGfxDevice::Accept(const std::string& operation, const std::string& arguments) {
  return Run(operation, arguments, [] { return kGfxOk; });
}

// The caller builds the arguments before the call runs, so this suits only operations whose line
// does not depend on the outcome. Creations need the new serial in their line and therefore do the
// same steps themselves.
template <typename Call>
GfxResult RecordingGfxDevice::Run(const std::string& operation, const std::string& arguments,
                                  Call call) {
  // The whole name must match, and the refusal repeats for every such call until FailOperation is
  // changed. The call is skipped, so a forced failure has no side effects beyond its recorded
  // line.
  if (FailOperation == operation) return Record(operation, arguments, FailResult);
  return Record(operation, arguments, call());
}

GfxResult RecordingGfxDevice::ResizeFrame(int32_t width, int32_t height) {
  return Run("ResizeFrame", Size(width, height),
             [&] { return NullGfxDevice::ResizeFrame(width, height); });
}

GfxResult RecordingGfxDevice::BeginScene() {
  return Accept("BeginScene", "");
}

GfxResult RecordingGfxDevice::Clear(uint32_t color, float depth) {
  char text[16];
  // Six digits is the minimum, not a limit: 0xFF is written as "0000FF", but a colour with its top
  // byte set takes eight, as "FF0000FF". The text buffer has room for both.
  std::snprintf(text, sizeof text, "%06X", color);
  return Accept("Clear", std::string(text) + " " + Number(depth));
}

GfxResult RecordingGfxDevice::EndScene() {
  return Accept("EndScene", "");
}

// The target bitmap is neither written nor mentioned in the line; only the two rectangles are,
// source first.
GfxResult RecordingGfxDevice::Present(const GfxRect& source, const GfxRect& destination, Bitmap&) {
  return Accept("Present", Rect(source) + " " + Rect(destination));
}

GfxResult RecordingGfxDevice::SetTransform(GfxTransformKind kind, const Mat4& matrix) {
  std::string arguments = kind == GfxTransformKind::View ? "view" : "projection";
  // The elements follow in the matrix's own storage order, parted by spaces, after the word for
  // the kind.
  for (const float value : matrix) arguments.append(" ").append(Number(value));
  return Accept("SetTransform", arguments);
}

GfxResult RecordingGfxDevice::SetLight(const GfxLight& light) {
  // Only these three properties reach the line, so lights that differ in anything else cannot be
  // told apart in the recording.
  const std::string arguments = "diffuse " + Color(light.Diffuse) + " range " +
                                Number(light.Range) + " attenuation " +
                                Number(light.ConstantAttenuation);
  return Accept("SetLight", arguments);
}

GfxResult RecordingGfxDevice::EnableLight(bool on) {
  return Accept("EnableLight", OnOff(on));
}

GfxResult RecordingGfxDevice::SetVertexLayout(GfxVertexLayout layout) {
  return Accept("SetVertexLayout", VertexLayoutName(layout));
}

GfxResult RecordingGfxDevice::SetDepthTest(bool on) {
  return Accept("SetDepthTest", OnOff(on));
}

GfxResult RecordingGfxDevice::SetFillMode(GfxFillMode mode) {
  return Accept("SetFillMode", FillModeName(mode));
}

GfxResult RecordingGfxDevice::SetShadeMode(GfxShadeMode mode) {
  return Accept("SetShadeMode", ShadeModeName(mode));
}

GfxResult RecordingGfxDevice::SetCullMode(GfxCullMode mode) {
  return Accept("SetCullMode", CullModeName(mode));
}

GfxResult RecordingGfxDevice::SetBlending(bool on) {
  return Accept("SetBlending", OnOff(on));
}

GfxResult RecordingGfxDevice::SetSourceBlend(GfxBlendFactor factor) {
  return Accept("SetSourceBlend", BlendFactorName(factor));
}

GfxResult RecordingGfxDevice::SetDestinationBlend(GfxBlendFactor factor) {
  return Accept("SetDestinationBlend", BlendFactorName(factor));
}

GfxResult RecordingGfxDevice::SetTextureWrap(GfxTextureWrap wrap) {
  return Accept("SetTextureWrap", TextureWrapName(wrap));
}

GfxResult RecordingGfxDevice::SetMaterial(const GfxMaterial& material) {
  const std::string arguments =
      Cat({"diffuse ", Color(material.Diffuse), " ambient ", Color(material.Ambient), " emissive ",
           Color(material.Emissive)});
  return Accept("SetMaterial", arguments);
}

GfxResult RecordingGfxDevice::SetTexture(GfxTexture* texture) {
  return Accept("SetTexture", TextureName(texture));
}

GfxResult RecordingGfxDevice::CreateVertexBuffer(int32_t length,
                                                 std::unique_ptr<GfxBuffer>& buffer) {
  return RecordBuffer("CreateVertexBuffer", length, buffer);
}

GfxResult RecordingGfxDevice::CreateIndexBuffer(int32_t length,
                                                std::unique_ptr<GfxBuffer>& buffer) {
  return RecordBuffer("CreateIndexBuffer", length, buffer);
}

// Repeats Run's refusal check because the serial exists only after MakeBuffer has succeeded. The
// first buffer of a device, at length 96, gives "CreateVertexBuffer 96 B1"; a forced failure gives
// the length and the result, and uses no serial.
GfxResult RecordingGfxDevice::RecordBuffer(const std::string& operation, int32_t length,
                                           std::unique_ptr<GfxBuffer>& buffer) {
  std::string arguments = std::to_string(length);
  if (FailOperation == operation) return Record(operation, arguments, FailResult);
  const GfxResult result = MakeBuffer(length, buffer);
  // On a refusal the pointer may be null or still hold an older buffer, whose serial would be
  // misleading in this line.
  if (result == kGfxOk) arguments.append(" ").append(BufferName(buffer.get()));
  return Record(operation, arguments, result);
}

GfxResult RecordingGfxDevice::FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) {
  return Run("FillBuffer", BufferName(&buffer) + " " + std::to_string(length),
             [&] { return NullGfxDevice::FillBuffer(buffer, data, length); });
}

GfxResult RecordingGfxDevice::SetVertexBuffer(GfxBuffer* vertices) {
  return Accept("SetVertexBuffer", BufferName(vertices));
}

GfxResult RecordingGfxDevice::SetIndexBuffer(GfxBuffer* indices) {
  return Accept("SetIndexBuffer", BufferName(indices));
}

GfxResult RecordingGfxDevice::DrawIndexedTriangles(int32_t vertexCount, int32_t startIndex,
                                                   int32_t primitiveCount) {
  // The numbers are written as given and not compared with the buffers set before.
  return Accept("DrawIndexedTriangles", std::to_string(vertexCount) + " " +
                                            std::to_string(startIndex) + " " +
                                            std::to_string(primitiveCount));
}

GfxResult RecordingGfxDevice::DrawLines(int32_t startVertex, int32_t primitiveCount) {
  return Accept("DrawLines", std::to_string(startVertex) + " " + std::to_string(primitiveCount));
}

// Works like RecordBuffer: a forced failure creates nothing and leaves the caller's texture alone,
// and the serial is added only on success, as in "CreateTexture 64x32 #1".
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
    // Matches only at the start of the line. The prefix "SetTexture" also finds "SetTextureWrap"
    // lines; adding a trailing space keeps them out.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

// Every recorded line is added here, after the outcome is known. Handing the result back lets
// callers record and return in one statement.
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
  // Noted before any refusal, so Requests also holds the attempts that failed.
  Requests.push_back(Size(width, height) + (hardwareVertexProcessing ? " hardware" : " software"));
  if (RefuseAll != kGfxOk) return RefuseAll;
  // Software requests still pass here, so a caller's fallback from hardware to software can be
  // exercised. RefuseAll is tested first and wins when both are set.
  if (hardwareVertexProcessing && RefuseHardware != kGfxOk) return RefuseHardware;
  if (Recording) {
    auto recording = std::make_unique<RecordingGfxDevice>();
    // Taken before the move, which empties the local pointer. The caller owns the device, so
    // LastRecording is valid only while that device lives; a later non-recording creation leaves
    // it unchanged.
    LastRecording = recording.get();
    device = std::move(recording);
  } else {
    device = std::make_unique<NullGfxDevice>();
  }
  return kGfxOk;
}

}  // namespace vnr5
