// The OpenGL graphics device: draws into an off-screen frame of its own (colour without alpha,
// 24-bit depth) with the results of the fixed-function pipeline the game was made for, and
// copies rectangles of that frame into pictures on Present.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx_device.h"
#include "framework/bitmap.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_gl.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_resources.h"
#include "platform/gl/gl_shrink.h"
#include "platform/gl/gl_stream.h"

namespace vnr5 {

class GlGfxDevice : public GfxDevice {
 public:
  // The context must be current; Init then makes the frame and the drawing objects.
  explicit GlGfxDevice(std::shared_ptr<GlContext> context);
  ~GlGfxDevice() override;
  GlGfxDevice(const GlGfxDevice&) = delete;
  GlGfxDevice& operator=(const GlGfxDevice&) = delete;

  // kGfxInvalidCall for a frame size OpenGL cannot render, kGfxNotAvailable when the driver
  // lacks what the device needs.
  GfxResult Init(int32_t width, int32_t height);

  GfxResult ResizeFrame(int32_t width, int32_t height) override;
  GfxResult BeginScene() override;
  GfxResult Clear(uint32_t color, float depth) override;
  GfxResult EndScene() override;
  GfxResult Present(const GfxRect& source, const GfxRect& destination, Bitmap& target) override;
  GfxResult SetTransform(GfxTransformKind kind, const Mat4& matrix) override;
  GfxResult SetLight(const GfxLight& light) override;
  GfxResult EnableLight(bool on) override;
  GfxResult SetVertexLayout(GfxVertexLayout layout) override;
  GfxResult SetDepthTest(bool on) override;
  GfxResult SetFillMode(GfxFillMode mode) override;
  GfxResult SetShadeMode(GfxShadeMode mode) override;
  GfxResult SetCullMode(GfxCullMode mode) override;
  GfxResult SetBlending(bool on) override;
  GfxResult SetSourceBlend(GfxBlendFactor factor) override;
  GfxResult SetDestinationBlend(GfxBlendFactor factor) override;
  GfxResult SetTextureWrap(GfxTextureWrap wrap) override;
  GfxResult SetMaterial(const GfxMaterial& material) override;
  GfxResult SetTexture(GfxTexture* texture) override;
  GfxResult CreateVertexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) override;
  GfxResult CreateIndexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) override;
  GfxResult FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) override;
  GfxResult SetVertexBuffer(GfxBuffer* vertices) override;
  GfxResult SetIndexBuffer(GfxBuffer* indices) override;
  GfxResult DrawIndexedTriangles(int32_t vertexCount, int32_t startIndex,
                                 int32_t primitiveCount) override;
  GfxResult DrawLines(int32_t startVertex, int32_t primitiveCount) override;
  GfxResult CreateTexture(int32_t width, int32_t height,
                          std::shared_ptr<GfxTexture>& texture) override;
  GfxResult FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                        int32_t height) override;

 private:
  // The states as last set, starting from the fixed-function defaults.
  struct States {
    bool DepthTest = true;
    GfxFillMode FillMode = GfxFillMode::Solid;
    GfxShadeMode ShadeMode = GfxShadeMode::Smooth;
    GfxBlendFactor SourceBlend = GfxBlendFactor::One;
    GfxBlendFactor DestinationBlend = GfxBlendFactor::Zero;
    GfxCullMode CullMode = GfxCullMode::CounterClockwise;
    bool Blending = false;
    GfxTextureWrap TextureWrap = GfxTextureWrap::None;
  };
  // What the program's uniforms hold; a changed group is sent before the next draw.
  struct Uniforms {
    bool TransformChanged = true;
    bool LightChanged = true;
    bool MaterialChanged = true;
    int32_t Flat = -1;
    int32_t Textured = -1;
  };

  bool FrameSizeAllowed(int32_t width, int32_t height) const;
  // The frame's colour texture, depth buffer and framebuffer made anew at width x height and
  // bound, cleared; kGfxInvalidCall for a size beyond largestFrame_.
  GfxResult MakeFrame(int32_t width, int32_t height);
  // The half-pixel shift of the program's positions for the frame's size.
  void SetPixelOffset() const;
  // Buffers live in main memory until a draw streams them.
  GfxResult MakeBuffer(GlBufferKind kind, int32_t length, std::unique_ptr<GfxBuffer>& buffer);
  // Checks shared by both draws: inside a scene, the vertex layout set, a vertex buffer selected.
  GfxResult CheckDraw(int32_t primitiveCount) const;
  // Sends changed uniforms before a draw.
  void PrepareDraw();
  // Streams the whole vertex buffer once per fill and stream generation; the first vertex's
  // place in the stream, or -1 when OpenGL has no memory.
  int32_t StreamVertices(GlGfxBuffer& vertices);
  // Points the vertex array at the buffers the streams write now, before a draw.
  void BindStreams();
  // Draws `indexCount` checked 16-bit indices of `vertices` as triangles with their own corners.
  GfxResult DrawWrapped(const GlGfxBuffer& vertices, const uint8_t* indices, int32_t indexCount);
  // Makes the context current and runs `change`, which sets a state; kGfxDeviceLost when the
  // context is gone.
  template <typename Change>
  GfxResult ChangeState(Change change);
  void ApplyFillMode() const;
  void ApplyBlend() const;
  void ApplyCull() const;
  // Binds the frame and the drawing objects and sets the states again after Present shrank a
  // rectangle with objects of its own.
  void RestoreDrawing() const;
  // After a read-back, which waited for every draw: the streams start again at the front.
  void RestartStreams();

  std::shared_ptr<GlContext> context_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  // The widest and highest frame OpenGL renders.
  int32_t largestFrame_ = 0;
  GLuint framebuffer_ = 0;
  // A texture, so Present can shrink the frame on the GPU.
  GLuint colorTexture_ = 0;
  GLuint depthBuffer_ = 0;
  GLuint vertexArray_ = 0;
  GlProgram program_;
  std::unique_ptr<GlStream> vertexStream_;
  std::unique_ptr<GlStream> indexStream_;
  // The stream buffers the vertex array reads.
  GLuint boundVertices_ = 0;
  GLuint boundIndices_ = 0;

  bool inScene_ = false;
  bool layoutSet_ = false;
  States states_;
  Uniforms uniforms_;
  Mat4 view_{};
  Mat4 projection_{};
  GfxLight light_;
  bool lightEnabled_ = false;
  GfxMaterial material_;

  GlShrink shrink_;
  // Scratch pictures of Present (the rectangle shrunk or stretched) and of FillTexture.
  Bitmap stretched_;
  std::vector<uint8_t> textureRows_;
};

}  // namespace vnr5
