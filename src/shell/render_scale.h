// The 3D views' render resolution: the frame both views are rendered into is a share (percent of
// the width and of the height) of the main view's size, and each view is then stretched into its
// rectangle. The share is fixed by the settings, or chosen while a battle runs: lowered while the
// achieved frame rate falls short of the forced one, raised again when there is room.
#pragma once

#include <cstdint>

#include "engine/gfx_device.h"

namespace vnr5 {

inline constexpr int32_t kLeastRenderScale = 50;
inline constexpr int32_t kFullRenderScale = 100;
// The automatic choice moves by this many percent at a time.
inline constexpr int32_t kRenderScaleStep = 10;
// The setting that asks for the automatic choice.
inline constexpr int32_t kAutomaticRenderScale = 0;

struct AutomaticRenderScale {
  int32_t Percent = kFullRenderScale;
  // The lowest scale a measurement found too slow (0 for none): going back up to it waits longer.
  int32_t TooSlowAt = 0;
  // Measurements in a row, at this scale, that kept up with the wanted rate.
  int32_t KeptUp = 0;
  bool operator==(const AutomaticRenderScale&) const = default;
};

struct RenderScaleState {
  AutomaticRenderScale Automatic;
};
extern RenderScaleState RenderScale;
void ResetRenderScale();

// The automatic choice after a measurement of `achieved` frames per second where `wanted` (more
// than 0) were asked for: when fewer than nine tenths of them came, down to the step nearest the
// scale whose pixels would take the wanted rate (a step at least); a step up after a few
// measurements in a row that kept up (many more when the step up leads back to a scale found too
// slow); else as it was.
AutomaticRenderScale NextRenderScale(const AutomaticRenderScale& now, int32_t achieved,
                                     int32_t wanted);
// The scale in use for a setting: 0 takes the automatic choice; any other is used within
// 50..100.
int32_t RenderScalePercent(int32_t setting, const AutomaticRenderScale& automatic);
// The frame for a main view of width x height at `percent`: never smaller than 1 x 1.
GfxRect RenderFrame(int32_t width, int32_t height, int32_t percent);
// Makes the device's frame the one the main view takes at the scale in use (nothing when it
// already is); a frame the device refuses leaves the old one, which is stretched as well.
void ApplyRenderScale();
// A new frame-rate measurement of a running battle: under the automatic choice the scale follows
// it.
void MeasuredFrameRate(int32_t achieved);

}  // namespace vnr5
