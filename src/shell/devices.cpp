// Device start-up and its error report.
#include "shell/devices.h"

#include "audio/sound_errors.h"
#include "audio/sound_player.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "framework/message_box.h"
#include "shell/frame_loop.h"

namespace vnr5 {

namespace {

// Any number other than the display's and the graphics device's gets the sound name, so an unknown
// component is reported as DirectSound too.
const char* ComponentName(int component) {
  switch (component) {
    case kComponentDisplay:
      return "DirectDraw";
    case kComponentGraphics:
      return "Direct3D";
    default:
      return "DirectSound";
  }
}

}  // namespace

bool InitDevices(const DevicePlatforms& platforms, int32_t mainWidth, int32_t mainHeight,
                 bool forceSoftwareVertexProcessing) {
  // There is no display mode to query here: the display step only fixes the presented part.
  Graphics.SourceRect = {0, 0, mainWidth, mainHeight};
  // Turns false for a graphics failure alone; the sound branch below leaves it untouched.
  bool ok = true;
  const GfxResult graphics =
      InitGraphicsDevice(platforms.Graphics, mainWidth, mainHeight, forceSoftwareVertexProcessing);
  if (graphics != kGfxOk) {
    ReportDeviceError(kComponentGraphics, graphics);
    ok = false;
  }
  if (platforms.Sound) {
    // Reads the frame loop's time anew at each call, so a sound is timed by the battle's clock at
    // that moment and not by the value at start-up.
    const auto elapsed = [] { return FrameLoop.ElapsedMs; };
    const SoundStatus status = SetUpSound(*platforms.Sound, elapsed);
    if (status != kSoundOk) {
      // A game without sound is still a game: it says so once and goes on silent.
      std::string text = "The game plays without sound: " +
                         DeviceErrorText(kComponentSound, static_cast<int32_t>(status));
      const std::string advice = platforms.Sound->SetUpAdvice();
      if (!advice.empty()) text += "\n" + advice;
      ShowMessage(text);
      SetUpSilentSound(elapsed);
    }
  }
  return ok;
}

std::string DeviceErrorText(int component, int32_t code) {
  // The empty text is the sign for success that ReportDeviceError tests; any other code yields at
  // least the name and " Err ".
  if (code == 0) return "";
  std::string text;
  if (component == kComponentDisplay || component == kComponentGraphics) {
    text = DescribeGfxResult(code);
  } else if (component == kComponentSound) {
    text = SoundErrorText(static_cast<SoundStatus>(code));
  }
  // A code without a description, or a component matching neither branch, falls back to its
  // number: component 3 with code 7 gives "DirectSound Err 7".
  if (text.empty()) text = std::to_string(code);
  return std::string(ComponentName(component)) + " Err " + text;
}

void ReportDeviceError(int component, int32_t code) {
  const std::string text = DeviceErrorText(component, code);
  if (text.empty()) return;
  ShowMessage(text);
  // Only a request: control returns to InitDevices, which goes on to the sound.
  RequestTerminate();
}

}  // namespace vnr5
