// The OpenGL device's frame, state, buffers and textures.
#include "platform/gl/gl_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/gl/gl_resources.h"

namespace vnr5 {

namespace {

// Room in each stream storage at first: one view of battle 7 at the start size streams about
// 1 MB of vertices and 90 KB of indices. A busier view makes the storages grow.
constexpr int64_t kVertexStreamBytes = int64_t{2} << 20;
constexpr int64_t kIndexStreamBytes = int64_t{512} << 10;

// The two destination alpha factors become constants because the alpha the frame stores is 0, not
// the 1 that callers count on. GL_DST_ALPHA would read that 0 and drop the source from the blend.
GLenum BlendFactor(GfxBlendFactor factor) {
  switch (factor) {
    case GfxBlendFactor::Zero:
      return GL_ZERO;
    case GfxBlendFactor::One:
      return GL_ONE;
    case GfxBlendFactor::SourceColor:
      return GL_SRC_COLOR;
    case GfxBlendFactor::InverseSourceColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case GfxBlendFactor::SourceAlpha:
      return GL_SRC_ALPHA;
    case GfxBlendFactor::InverseSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    // The frame has no alpha channel: its alpha reads as 1.
    case GfxBlendFactor::DestinationAlpha:
      return GL_ONE;
    case GfxBlendFactor::InverseDestinationAlpha:
      return GL_ZERO;
    case GfxBlendFactor::DestinationColor:
      return GL_DST_COLOR;
    case GfxBlendFactor::InverseDestinationColor:
      return GL_ONE_MINUS_DST_COLOR;
  }
  return GL_ONE;
}

GLenum PolygonMode(GfxFillMode mode) {
  switch (mode) {
    case GfxFillMode::Points:
      return GL_POINT;
    case GfxFillMode::Wireframe:
      return GL_LINE;
    case GfxFillMode::Solid:
      return GL_FILL;
  }
  return GL_FILL;
}

bool IsFinite(const GfxColor& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

// Gives the result for the calls made since glGetError was last read, as OpenGL keeps an error
// flag until then. An error raised further up therefore shows here too, so it belongs right after
// the group of calls it should judge.
GfxResult ErrorResult() {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return kGfxOk;
  return error == GL_OUT_OF_MEMORY ? kGfxOutOfVideoMemory : kGfxNotAvailable;
}

// Null comes back for a null pointer, another class, a buffer of another context or one of the
// wrong kind. Callers that accept null as "none" must look at the original pointer as well to tell
// it from a refusal.
GlGfxBuffer* AsBuffer(GfxBuffer* buffer, const GlContext* context, GlBufferKind kind) {
  auto* ours = dynamic_cast<GlGfxBuffer*>(buffer);
  return ours && ours->Context.get() == context && ours->Kind == kind ? ours : nullptr;
}

GlGfxTexture* AsTexture(GfxTexture* texture, const GlContext* context) {
  auto* ours = dynamic_cast<GlGfxTexture*>(texture);
  return ours && ours->Context.get() == context ? ours : nullptr;
}

}  // namespace

GlGfxDevice::GlGfxDevice(std::shared_ptr<GlContext> context) : context_(std::move(context)) {}

// OpenGL names can be deleted only with their context current, so without it the body does
// nothing. The streams are reset by hand here, while the context is known to be current, instead
// of being left to member destruction. Deleting the name 0 has no effect, so a device whose Init
// stopped early can pass through as well.
GlGfxDevice::~GlGfxDevice() {
  if (!context_->MakeCurrent()) return;
  vertexStream_.reset();
  indexStream_.reset();
  DeleteProgram(program_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteRenderbuffers(1, &depthBuffer_);
}

// largestFrame_ is 0 until Init has asked the driver, so before that no size passes.
bool GlGfxDevice::FrameSizeAllowed(int32_t width, int32_t height) const {
  return width >= 1 && height >= 1 && width <= largestFrame_ && height <= largestFrame_;
}

// A refused size returns before anything is deleted and leaves the old frame whole. After that
// point the old frame is gone even if the new one fails, and width_ and height_ already hold the
// new size; ResizeFrame therefore remembers the old size itself. Deleting first also means that
// two frames need not fit in memory together.
GfxResult GlGfxDevice::MakeFrame(int32_t width, int32_t height) {
  if (!FrameSizeAllowed(width, height)) return kGfxInvalidCall;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  width_ = width;
  height_ = height;
  // Colour holds blue, green, red in its first three channels, the byte order of the pictures it
  // is read back into. It keeps an alpha channel only because reading back four bytes is
  // fastest; that stays 0 (never written) and blending reads destination alpha as 1.
  glCreateTextures(GL_TEXTURE_2D, 1, &colorTexture_);
  // This storage is immutable: its size cannot change later, which is why a resize makes new
  // objects.
  glTextureStorage2D(colorTexture_, 1, GL_RGBA8, width, height);
  glCreateRenderbuffers(1, &depthBuffer_);
  glNamedRenderbufferStorage(depthBuffer_, GL_DEPTH_COMPONENT24, width, height);
  glCreateFramebuffers(1, &framebuffer_);
  glNamedFramebufferTexture(framebuffer_, GL_COLOR_ATTACHMENT0, colorTexture_, 0);
  glNamedFramebufferRenderbuffer(framebuffer_, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  // Errors are read before the completeness check, so a lack of memory is reported as such and not
  // as an incomplete framebuffer.
  if (const GfxResult result = ErrorResult(); result != kGfxOk) return result;
  if (glCheckNamedFramebufferStatus(framebuffer_, GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return kGfxNotAvailable;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return kGfxOk;
}

// Clip space is 2 units wide, so a pixel of a 640 wide frame covers 2/640 and the shift of 1/640
// is half a pixel; at a height of 480 it is -1/480 in y. It depends on the frame's size and must
// be sent again after each MakeFrame that changes it. glProgramUniform2f names the program, so it
// need not be in use.
void GlGfxDevice::SetPixelOffset() const {
  glProgramUniform2f(program_.Name, program_.PixelOffset, 1.0f / static_cast<float>(width_),
                     -1.0f / static_cast<float>(height_));
}

// The order matters: the size limit must be known before MakeFrame checks against it, and the
// frame's size and the program must both exist before SetPixelOffset. The first step that fails
// ends the call, and the destructor deletes what was made until then.
GfxResult GlGfxDevice::Init(int32_t width, int32_t height) {
  GLint largest = 0;
  GLint largestTexture = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
  // Colour is a texture and depth a renderbuffer, so a frame has to respect the smaller of the two
  // limits.
  largestFrame_ = std::min(largest, largestTexture);
  if (const GfxResult result = MakeFrame(width, height); result != kGfxOk) return result;
  // Alpha writes stop only after MakeFrame has cleared the new frame, so that clear could still
  // set alpha to 0.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

  if (const GfxResult result = BuildProgram(program_); result != kGfxOk) return result;
  glUseProgram(program_.Name);
  SetPixelOffset();

  vertexStream_ = std::make_unique<GlStream>(kVertexStreamBytes);
  indexStream_ = std::make_unique<GlStream>(kIndexStreamBytes);
  glCreateVertexArrays(1, &vertexArray_);
  // Floats in each attribute. The offsets come out as 0, 12 and 24 bytes, so a vertex ends at byte
  // 32. The formula attribute * 3 holds only while each attribute before the last has three
  // floats.
  const GLuint sizes[] = {3, 3, 2};
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexArrayAttrib(vertexArray_, attribute);
    glVertexArrayAttribFormat(vertexArray_, attribute, static_cast<GLint>(sizes[attribute]),
                              GL_FLOAT, GL_FALSE, attribute * 3 * sizeof(float));
    // All three attributes read from binding 0, one interleaved buffer. BindStreams attaches that
    // buffer before a draw; until then the vertex array has none.
    glVertexArrayAttribBinding(vertexArray_, attribute, 0);
  }
  glBindVertexArray(vertexArray_);

  // Depth 0 (near) to 1 (far) as left-handed projections give it; screen winding as on the
  // fixed-function pipeline; flat shading from a primitive's first vertex.
  glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  glFrontFace(GL_CCW);
  // OpenGL starts with culling off while states_ starts with CounterClockwise, so the default has
  // to be sent. Fill mode and blending need no call here, as their defaults in states_ match those
  // of OpenGL.
  ApplyCull();
  ApplyBlend();
  glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
  view_ = kIdentityTransform;
  projection_ = kIdentityTransform;
  return ErrorResult();
}

// Refused inside a scene. The same size returns early and keeps the picture, while any other size
// loses it, even when the resize fails and the old size is made again.
GfxResult GlGfxDevice::ResizeFrame(int32_t width, int32_t height) {
  if (inScene_ || !FrameSizeAllowed(width, height)) return kGfxInvalidCall;
  if (width == width_ && height == height_) return kGfxOk;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  const int32_t oldWidth = width_;
  const int32_t oldHeight = height_;
  const GfxResult result = MakeFrame(width, height);
  // A frame OpenGL has no memory for: the old size again, cleared.
  if (result != kGfxOk && MakeFrame(oldWidth, oldHeight) != kGfxOk) return kGfxDeviceLost;
  // Reached with the new frame or with the old size remade; width_ and height_ match whichever
  // exists. The caller still gets the first failure in the second case, though the device can go
  // on drawing.
  SetPixelOffset();
  RestoreDrawing();
  return result;
}

// Only a flag changes here, with no call to OpenGL. CheckDraw refuses draws while it is off, and
// scenes do not nest.
GfxResult GlGfxDevice::BeginScene() {
  if (inScene_) return kGfxInvalidCall;
  inScene_ = true;
  return kGfxOk;
}

GfxResult GlGfxDevice::Clear(uint32_t color, float depth) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(depth >= 0 && depth <= 1)) return kGfxInvalidCall;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  const auto channel = [color](int shift) {
    return static_cast<float>((color >> shift) & 255) / 255;
  };
  // The frame's channels in the order blue, green, red (see the fragment shader).
  glClearColor(channel(0), channel(8), channel(16), 0);
  glClearDepth(depth);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return kGfxOk;
}

GfxResult GlGfxDevice::EndScene() {
  if (!inScene_) return kGfxInvalidCall;
  inScene_ = false;
  return kGfxOk;
}

// The matrix is only stored. PrepareDraw multiplies view and projection before the next draw, so
// setting both costs one product and one upload.
GfxResult GlGfxDevice::SetTransform(GfxTransformKind kind, const Mat4& matrix) {
  if (kind == GfxTransformKind::View) {
    view_ = matrix;
  } else if (kind == GfxTransformKind::Projection) {
    projection_ = matrix;
  } else {
    return kGfxInvalidCall;
  }
  uniforms_.TransformChanged = true;
  return kGfxOk;
}

// A NaN range or attenuation fails its >= 0 test and is refused, while an infinite one passes. A
// refused light leaves the previous one in force.
GfxResult GlGfxDevice::SetLight(const GfxLight& light) {
  const bool valid = light.Range >= 0 && light.ConstantAttenuation >= 0 &&
                     light.LinearAttenuation >= 0 && light.QuadraticAttenuation >= 0 &&
                     IsFinite(light.Diffuse) && IsFinite(light.Ambient);
  if (!valid) return kGfxInvalidCall;
  light_ = light;
  uniforms_.LightChanged = true;
  return kGfxOk;
}

GfxResult GlGfxDevice::EnableLight(bool on) {
  lightEnabled_ = on;
  // The switch travels inside one of the light's vectors, so turning it means sending the light
  // group again.
  uniforms_.LightChanged = true;
  return kGfxOk;
}

// The argument is not looked at, as Init has fixed the one vertex format. What counts is that the
// call was made, which CheckDraw requires before a draw.
GfxResult GlGfxDevice::SetVertexLayout(GfxVertexLayout) {
  layoutSet_ = true;
  return kGfxOk;
}

// The context is made current before the change runs, so with a lost context neither states_ nor
// OpenGL is touched and the two stay in step. A setter should put both its store and its OpenGL
// call inside the change.
template <typename Change>
GfxResult GlGfxDevice::ChangeState(Change change) {
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  change();
  return kGfxOk;
}

GfxResult GlGfxDevice::SetDepthTest(bool on) {
  return ChangeState([&] {
    states_.DepthTest = on;
    // Without the test nothing is written to depth either.
    on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  });
}

GfxResult GlGfxDevice::SetFillMode(GfxFillMode mode) {
  return ChangeState([&] {
    states_.FillMode = mode;
    ApplyFillMode();
  });
}

GfxResult GlGfxDevice::SetShadeMode(GfxShadeMode mode) {
  // No OpenGL call is needed: PrepareDraw compares the mode with what the program's uniform holds.
  return ChangeState([&] { states_.ShadeMode = mode; });
}

GfxResult GlGfxDevice::SetCullMode(GfxCullMode mode) {
  return ChangeState([&] {
    states_.CullMode = mode;
    ApplyCull();
  });
}

GfxResult GlGfxDevice::SetBlending(bool on) {
  return ChangeState([&] {
    states_.Blending = on;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  });
}

GfxResult GlGfxDevice::SetSourceBlend(GfxBlendFactor factor) {
  return ChangeState([&] {
    states_.SourceBlend = factor;
    ApplyBlend();
  });
}

GfxResult GlGfxDevice::SetDestinationBlend(GfxBlendFactor factor) {
  return ChangeState([&] {
    states_.DestinationBlend = factor;
    ApplyBlend();
  });
}

GfxResult GlGfxDevice::SetTextureWrap(GfxTextureWrap wrap) {
  // Wrapping is done on the processor, where the draws pass this mode to WrapCorners as they copy
  // vertices into the stream.
  return ChangeState([&] { states_.TextureWrap = wrap; });
}

void GlGfxDevice::ApplyFillMode() const {
  glPolygonMode(GL_FRONT_AND_BACK, PolygonMode(states_.FillMode));
}

void GlGfxDevice::ApplyBlend() const {
  // OpenGL takes both factors in one call, so changing one sends the other again from states_.
  glBlendFunc(BlendFactor(states_.SourceBlend), BlendFactor(states_.DestinationBlend));
}

void GlGfxDevice::RestartStreams() {
  vertexStream_->Restart();
  indexStream_->Restart();
}

// Front faces run counter-clockwise on screen, as the row-major matrices loaded unchanged keep
// the screen winding of the fixed-function pipeline.
void GlGfxDevice::RestoreDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  glUseProgram(program_.Name);
  glBindVertexArray(vertexArray_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  states_.DepthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  states_.Blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  ApplyFillMode();
  ApplyCull();
}

void GlGfxDevice::ApplyCull() const {
  if (states_.CullMode == GfxCullMode::None) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  // Front faces are counter-clockwise, so culling the clockwise ones means culling the back.
  glCullFace(states_.CullMode == GfxCullMode::Clockwise ? GL_BACK : GL_FRONT);
}

GfxResult GlGfxDevice::SetMaterial(const GfxMaterial& material) {
  if (!IsFinite(material.Diffuse) || !IsFinite(material.Ambient) || !IsFinite(material.Emissive)) {
    return kGfxInvalidCall;
  }
  // Setting the same material again leaves the flag alone and saves an upload at the next draw.
  if (!(material == material_)) {
    material_ = material;
    uniforms_.MaterialChanged = true;
  }
  return kGfxOk;
}

// Null deselects. The selection lives in the context as a plain pointer, which does not keep the
// texture alive. Unlike the buffers, the texture is bound at once, so this needs the context
// current; PrepareDraw later reads the selection to switch texturing on or off.
GfxResult GlGfxDevice::SetTexture(GfxTexture* texture) {
  GlGfxTexture* ours = AsTexture(texture, context_.get());
  if (texture && !ours) return kGfxInvalidCall;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  context_->Selection.Texture = ours;
  glBindTextureUnit(0, ours ? ours->Name : 0);
  return kGfxOk;
}

GfxResult GlGfxDevice::CreateVertexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) {
  return MakeBuffer(GlBufferKind::Vertices, length, buffer);
}

GfxResult GlGfxDevice::CreateIndexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) {
  return MakeBuffer(GlBufferKind::Indices, length, buffer);
}

// No OpenGL call is made, so no context is needed. If memory runs out, the exception comes before
// the assignment and the caller's pointer keeps its old value.
GfxResult GlGfxDevice::MakeBuffer(GlBufferKind kind, int32_t length,
                                  std::unique_ptr<GfxBuffer>& buffer) {
  if (length < 1) return kGfxInvalidCall;
  try {
    buffer = std::make_unique<GlGfxBuffer>(context_, kind, length);
  } catch (const std::bad_alloc&) {
    return kGfxOutOfMemory;
  }
  return kGfxOk;
}

// A length shorter than the buffer replaces only its front and leaves the rest. Null data is
// accepted only with length 0, where the copy is skipped.
GfxResult GlGfxDevice::FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) {
  auto* ours = dynamic_cast<GlGfxBuffer*>(&buffer);
  if (!ours || ours->Context != context_ || length < 0 ||
      static_cast<std::size_t>(length) > ours->Bytes.size() || (!data && length > 0)) {
    return kGfxInvalidCall;
  }
  if (length > 0) std::memcpy(ours->Bytes.data(), data, static_cast<std::size_t>(length));
  // Marks any copy in the stream as out of date, so StreamVertices copies the buffer again at the
  // next draw. This relies on 0 not being a generation the stream reports.
  ours->StreamGeneration = 0;
  return kGfxOk;
}

GfxResult GlGfxDevice::SetVertexBuffer(GfxBuffer* vertices) {
  GlGfxBuffer* ours = AsBuffer(vertices, context_.get(), GlBufferKind::Vertices);
  if (vertices && !ours) return kGfxInvalidCall;
  // Nothing is bound here: the draws read the bytes through this pointer and stream them. The
  // buffer must therefore still exist when a draw uses it.
  context_->Selection.Vertices = ours;
  return kGfxOk;
}

GfxResult GlGfxDevice::SetIndexBuffer(GfxBuffer* indices) {
  GlGfxBuffer* ours = AsBuffer(indices, context_.get(), GlBufferKind::Indices);
  if (indices && !ours) return kGfxInvalidCall;
  context_->Selection.Indices = ours;
  return kGfxOk;
}

GfxResult GlGfxDevice::CreateTexture(int32_t width, int32_t height,
                                     std::shared_ptr<GfxTexture>& texture) {
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (width < 1 || height < 1 || width > largest || height > largest) return kGfxInvalidCall;
  GLuint name = 0;
  glCreateTextures(GL_TEXTURE_2D, 1, &name);
  glTextureStorage2D(name, 1, GL_RGBA8, width, height);
  glTextureParameteri(name, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTextureParameteri(name, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTextureParameteri(name, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTextureParameteri(name, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // The texture has the frame's format: its fourth byte is unused and alpha reads 1.
  glTextureParameteri(name, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  // New storage has undefined contents; null data fills it with zeros, so parts that FillTexture
  // leaves out read as black.
  glClearTexImage(name, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  if (const GfxResult result = ErrorResult(); result != kGfxOk) {
    // No texture object holds the name yet, so it has to be deleted here.
    glDeleteTextures(1, &name);
    return result;
  }
  texture = std::make_shared<GlGfxTexture>(context_, name, width, height);
  return kGfxOk;
}

// Copies the top left width x height part of the picture to the texture's corner at (0, 0); both
// may be larger than that part. Every check comes before the first byte is read, and an empty part
// succeeds without touching OpenGL.
GfxResult GlGfxDevice::FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                                   int32_t height) {
  GlGfxTexture* ours = AsTexture(&texture, context_.get());
  const bool fits = ours && width >= 0 && height >= 0 && width <= ours->Width &&
                    height <= ours->Height && width <= picture.Width && height <= picture.Height;
  const bool whole = picture.Bits.size() >= std::size_t{4} *
                                                static_cast<std::size_t>(picture.Width) *
                                                static_cast<std::size_t>(picture.Height);
  if (picture.BytesPerPixel != 4 || !fits || !whole) return kGfxInvalidCall;
  if (width == 0 || height == 0) return kGfxOk;
  if (!context_->MakeCurrent()) return kGfxDeviceLost;
  // Texture rows run from v = 0 at the picture's top; the picture stores its bottom row first.
  const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(width);
  // Kept as a member so that later fills can reuse its memory. Rows are packed tightly at the
  // copied width: 3 pixels make 12 bytes, so rows start at 0, 12 and 24.
  textureRows_.resize(rowBytes * static_cast<std::size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(textureRows_.data() + rowBytes * static_cast<std::size_t>(y),
                picture.Bits.data() + picture.Offset(0, y), rowBytes);
  }
  // Each row is a multiple of 4 bytes long, so this alignment adds no padding and matches the
  // packed rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL_BGRA sorts the picture's bytes into their own channels, so sampled red is red. The frame
  // differs: its first channel holds blue.
  glTextureSubImage2D(ours->Name, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE,
                      textureRows_.data());
  return ErrorResult();
}

}  // namespace vnr5
