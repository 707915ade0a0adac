// Devices without a screen: the null device accepts every call and draws nothing (headless runs
// of the game's tools), the recording device also writes each call down so tests can assert the
// exact calls a piece of the game makes, and can be told to refuse one kind of call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx_device.h"

namespace vnr5 {

// A texture that only knows its size and its number of creation (1, 2, ... per device).
class NullGfxTexture : public GfxTexture {
 public:
  NullGfxTexture(int32_t serial, int32_t width, int32_t height)
      : Serial(serial), Width(width), Height(height) {}
  int32_t Serial;
  int32_t Width;
  int32_t Height;
};

// A buffer that only knows its length and its number of creation (1, 2, ... per device, vertex
// and index buffers counted together).
class NullGfxBuffer : public GfxBuffer {
 public:
  NullGfxBuffer(int32_t serial, int32_t length) : Serial(serial), Length(length) {}
  int32_t Serial;
  int32_t Length;
};

class NullGfxDevice : public GfxDevice {
 public:
  GfxResult ResizeFrame(int32_t width, int32_t height) override {
    return width < 1 || height < 1 ? kGfxInvalidCall : kGfxOk;
  }
  GfxResult BeginScene() override { return kGfxOk; }
  GfxResult Clear(uint32_t, float) override { return kGfxOk; }
  GfxResult EndScene() override { return kGfxOk; }
  GfxResult Present(const GfxRect&, const GfxRect&, Bitmap&) override { return kGfxOk; }
  GfxResult SetTransform(GfxTransformKind, const Mat4&) override { return kGfxOk; }
  GfxResult SetLight(const GfxLight&) override { return kGfxOk; }
  GfxResult EnableLight(bool) override { return kGfxOk; }
  GfxResult SetVertexLayout(GfxVertexLayout) override { return kGfxOk; }
  GfxResult SetDepthTest(bool) override { return kGfxOk; }
  GfxResult SetFillMode(GfxFillMode) override { return kGfxOk; }
  GfxResult SetShadeMode(GfxShadeMode) override { return kGfxOk; }
  GfxResult SetCullMode(GfxCullMode) override { return kGfxOk; }
  GfxResult SetBlending(bool) override { return kGfxOk; }
  GfxResult SetSourceBlend(GfxBlendFactor) override { return kGfxOk; }
  GfxResult SetDestinationBlend(GfxBlendFactor) override { return kGfxOk; }
  GfxResult SetTextureWrap(GfxTextureWrap) override { return kGfxOk; }
  GfxResult SetMaterial(const GfxMaterial&) override { return kGfxOk; }
  GfxResult SetTexture(GfxTexture*) override { return kGfxOk; }
  GfxResult CreateVertexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) override;
  GfxResult CreateIndexBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer) override;
  // Refuses more bytes than the buffer holds.
  GfxResult FillBuffer(GfxBuffer& buffer, const void* data, int32_t length) override;
  GfxResult SetVertexBuffer(GfxBuffer*) override { return kGfxOk; }
  GfxResult SetIndexBuffer(GfxBuffer*) override { return kGfxOk; }
  GfxResult DrawIndexedTriangles(int32_t, int32_t, int32_t) override { return kGfxOk; }
  GfxResult DrawLines(int32_t, int32_t) override { return kGfxOk; }
  GfxResult CreateTexture(int32_t width, int32_t height,
                          std::shared_ptr<GfxTexture>& texture) override;
  GfxResult FillTexture(GfxTexture& texture, const Bitmap& picture, int32_t width,
                        int32_t height) override;

 protected:
  // A buffer of either kind.
  GfxResult MakeBuffer(int32_t length, std::unique_ptr<GfxBuffer>& buffer);

  int32_t texturesCreated_ = 0;
  int32_t buffersCreated_ = 0;
};

class RecordingGfxDevice : public NullGfxDevice {
 public:
  // One line per call: the operation's name and its arguments, textures by their serial ("#2"),
  // buffers by theirs ("B3"); a refused call ends in " -> " and its result.
  std::vector<std::string> Calls;
  // Calls whose operation has this name return FailResult instead of succeeding.
  std::string FailOperation;
  GfxResult FailResult = kGfxInvalidCall;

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

  // The calls whose line starts with `prefix`, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

 private:
  // Records the call; a refused operation returns FailResult without running `call`.
  template <typename Call>
  GfxResult Run(const std::string& operation, const std::string& arguments, Call call);
  // Records a call the null device always accepts.
  GfxResult Accept(const std::string& operation, const std::string& arguments);
  GfxResult Record(const std::string& operation, const std::string& arguments, GfxResult result);
  // Records the creation of a buffer of either kind, with the serial of the buffer made.
  GfxResult RecordBuffer(const std::string& operation, int32_t length,
                         std::unique_ptr<GfxBuffer>& buffer);
};

// Makes null devices: every creation succeeds unless told otherwise.
class NullGfxPlatform : public GfxPlatform {
 public:
  // Creations asking for hardware vertex processing fail with this code, when not 0.
  GfxResult RefuseHardware = kGfxOk;
  // Every creation fails with this code, when not 0.
  GfxResult RefuseAll = kGfxOk;
  // The arguments of each creation asked for: "800x600 hardware" or "800x600 software".
  std::vector<std::string> Requests;
  // When set, devices are recording devices and this points at the last one made.
  bool Recording = false;
  RecordingGfxDevice* LastRecording = nullptr;

  GfxResult CreateDevice(int32_t width, int32_t height, bool hardwareVertexProcessing,
                         std::unique_ptr<GfxDevice>& device) override;
};

}  // namespace vnr5
