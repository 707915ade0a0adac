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

class NullGfxDevice : public GfxDevice {
 public:
  GfxResult CreateTexture(int32_t width, int32_t height,
                          std::shared_ptr<GfxTexture>& texture) override;
  GfxResult FillTexture(GfxTexture& texture, const BMFast& picture, int32_t width,
                        int32_t height) override;

 protected:
  int32_t texturesCreated_ = 0;
};

class RecordingGfxDevice : public NullGfxDevice {
 public:
  // One line per call: the operation's name and its arguments, textures by their serial ("#2");
  // a refused call ends in " -> " and its result.
  std::vector<std::string> Calls;
  // Calls whose operation has this name return FailResult instead of succeeding.
  std::string FailOperation;
  GfxResult FailResult = kGfxInvalidCall;

  GfxResult CreateTexture(int32_t width, int32_t height,
                          std::shared_ptr<GfxTexture>& texture) override;
  GfxResult FillTexture(GfxTexture& texture, const BMFast& picture, int32_t width,
                        int32_t height) override;

 private:
  GfxResult Record(const std::string& operation, const std::string& arguments, GfxResult result);
};

}  // namespace vnr5
