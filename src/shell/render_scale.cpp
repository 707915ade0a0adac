// Choosing and applying the render resolution of the 3D views.
#include "shell/render_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics_state.h"
#include "framework/numbers.h"
#include "shell/settings.h"
#include "shell/shell_config.h"
#include "shell/view_layout.h"

namespace vnr5 {

RenderScaleState RenderScale;

void ResetRenderScale() {
  RenderScale = RenderScaleState();
}

namespace {

// A measurement below this share of the wanted rate falls short.
constexpr double kShortShare = 0.9;
// Measurements (one a second) in a row that keep up before a step up; before a step up to a
// scale found too slow, many more, so that the scale does not swing between the two.
constexpr int32_t kKeptUpBeforeStep = 3;
constexpr int32_t kKeptUpBeforeTooSlow = 30;

}  // namespace

AutomaticRenderScale NextRenderScale(const AutomaticRenderScale& now, int32_t achieved,
                                     int32_t wanted) {
  AutomaticRenderScale next = now;
  if (achieved < wanted * kShortShare) {
    next.KeptUp = 0;
    if (now.Percent > kLeastRenderScale) {
      // A frame's work grows with its pixels, the square of the scale: the step nearest the
      // scale that would give the wanted rate, a step down at least.
      const double fits =
          now.Percent * std::sqrt(std::max(achieved, 0) / static_cast<double>(wanted));
      const int32_t step = RoundHalfEven(fits / kRenderScaleStep) * kRenderScaleStep;
      next.Percent =
          std::clamp(step, kLeastRenderScale, std::max(now.Percent - kRenderScaleStep, 0));
      next.TooSlowAt = now.Percent;
    }
    return next;
  }
  if (achieved < wanted || now.Percent >= kFullRenderScale) {
    next.KeptUp = 0;
    return next;
  }
  const int32_t up = std::min(now.Percent + kRenderScaleStep, kFullRenderScale);
  const bool backToTooSlow = now.TooSlowAt != 0 && up >= now.TooSlowAt;
  next.KeptUp = now.KeptUp + 1;
  if (next.KeptUp < (backToTooSlow ? kKeptUpBeforeTooSlow : kKeptUpBeforeStep)) return next;
  next.Percent = up;
  next.KeptUp = 0;
  // Found fast enough again: the next fall decides anew where too slow starts.
  if (backToTooSlow) next.TooSlowAt = 0;
  return next;
}

int32_t RenderScalePercent(int32_t setting, const AutomaticRenderScale& automatic) {
  if (setting == kAutomaticRenderScale) return automatic.Percent;
  return std::clamp(setting, kLeastRenderScale, kFullRenderScale);
}

GfxRect RenderFrame(int32_t width, int32_t height, int32_t percent) {
  const auto share = [percent](int32_t size) {
    return std::max(RoundHalfEven(static_cast<double>(size) * percent / kFullRenderScale), 1);
  };
  return {0, 0, share(width), share(height)};
}

void ApplyRenderScale() {
  const ViewSizes& s = Layout.Sizes;
  if (!Graphics.Device || s.MainWidth < 1 || s.MainHeight < 1) return;
  const GfxRect frame = RenderFrame(
      s.MainWidth, s.MainHeight, RenderScalePercent(Settings.RenderScale, RenderScale.Automatic));
  if (frame == Graphics.SourceRect) return;
  if (Graphics.Device->ResizeFrame(frame.Width(), frame.Height()) == kGfxOk) {
    Graphics.SourceRect = frame;
  }
}

void MeasuredFrameRate(int32_t achieved) {
  if (Settings.RenderScale != kAutomaticRenderScale) return;
  const int32_t wanted = std::clamp(Settings.ForceFramesPerSecond, kMinFrameRate, kMaxFrameRate);
  RenderScale.Automatic = NextRenderScale(RenderScale.Automatic, achieved, wanted);
  ApplyRenderScale();
}

}  // namespace vnr5
