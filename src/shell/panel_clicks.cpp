// The menu's mouse operations on the side panel.
#include "shell/panel_clicks.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/message_box.h"
#include "framework/text.h"
#include "shell/frame_loop.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/start_game.h"
#include "world/game_state.h"
#include "world/sound_events.h"

namespace vnr5 {

// Turns left-button presses, moves and releases on the side panel into menu actions. A press is
// mapped to panel coordinates and tested against the elements' rectangles; a hit starts a game,
// opens a list, memo or dialog, or changes a setting. Catching the slider's thumb sets a flag
// shared by the mouse handlers: moves and the release alter the volume only while it is set, and
// the release clears it.
PanelClickState PanelClicks;

void ResetPanelClicks() {
  PanelClicks = PanelClickState();
}

namespace {

// The thumb's width, which the slider's range leaves room for at both ends, and how far right of
// the point its value is measured from the screen x of a held thumb lies (designed panel pixels).
constexpr int32_t kThumbWidth = 6;
constexpr int32_t kThumbGrip = 12;

constexpr char kFrameRateCaption[] = "Enter value";
constexpr char kFrameRateLabel[] = "Frames/Sec (10-100):";
constexpr char kFrameRateRefused[] = "Frames/Sec must be a whole number from 10 to 100";

// A decimal whole number with an optional sign and blanks around it.
bool ReadWholeNumber(const std::string& text, int64_t& number) {
  std::string digits = Trim(text);
  // from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The number must use up the whole text: "29.5" stops at the point and is refused, as is a value
  // too large for 64 bits.
  return !digits.empty() && error == std::errc() && stop == end;
}

}  // namespace

GameLevel NextLevel(GameLevel level) {
  switch (level) {
    case GameLevel::Normal:
      return GameLevel::Easy;
    case GameLevel::Easy:
      return GameLevel::Cadet;
    // Cadet leaves the switch for the return below, which also catches a value outside the
    // enumeration.
    case GameLevel::Cadet:
      break;
  }
  return GameLevel::Normal;
}

bool PointInRect(const PanelRect& rect, int32_t x, int32_t y) {
  return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

void PanelButtonDown(int32_t clientX, int32_t clientY, ShellHost& host) {
  SidePanelState& s = SidePanel;
  const int32_t x = clientX - s.HitArea.Left;
  const int32_t y = clientY - s.HitArea.Top;
  if (PointInRect(s.ShowButton.Rect, x, y)) StartNewGame(true, kModeRunning, host);
  if (PointInRect(s.PlayButton.Rect, x, y)) StartNewGame(false, kModeRunning, host);
  if (PointInRect(s.SoundButton.Rect, x, y)) {
    SoundEvents.SoundOn = !SoundEvents.SoundOn;
    s.SoundButton.Dirty = true;
  }
  if (PointInRect(s.PlayerLabel.Rect, x, y)) OpenPlayerList(host);
  if (PointInRect(s.HelpButton.Rect, x, y)) {
    ShowMemo(ShellMemo::Help, host);
    s.HelpButton.Dirty = true;
  }
  if (PointInRect(s.AboutButton.Rect, x, y)) {
    ShowMemo(ShellMemo::About, host);
    s.AboutButton.Dirty = true;
  }
  if (PointInRect(s.EasyButton.Rect, x, y)) {
    // The level moves on first, because both the kept setting and the new game take it from
    // Game.Level.
    Game.Level = NextLevel(Game.Level);
    KeepLevel(Game.Level, Settings);
    StartNewGame(Game.ShowMode, kModeWaiting, host);
  }
  if (PointInRect(s.SliderThumb, x, y)) {
    // The press only takes hold of the thumb; the volume changes with the next move or the
    // release.
    PanelClicks.DraggingVolume = true;
    s.VolumeSlider.Dirty = true;
  }
  if (PointInRect(s.FpsBox.Rect, x, y)) {
    AskFramesPerSecond(host);
    s.FpsBox.Dirty = true;
  }
}

void PanelMouseMove(int32_t screenX, ShellHost& host) {
  if (!PanelClicks.DraggingVolume) return;
  DragVolumeSlider(screenX, host.WindowLeft());
  SidePanel.VolumeSlider.Dirty = true;
}

void PanelButtonUp(int32_t screenX, ShellHost& host) {
  if (!PanelClicks.DraggingVolume) return;
  // Reads the release point too, so the last position counts even when no move came before it.
  DragVolumeSlider(screenX, host.WindowLeft());
  PanelClicks.DraggingVolume = false;
  SidePanel.VolumeSlider.Dirty = true;
}

void DragVolumeSlider(int32_t screenX, int32_t windowLeft) {
  const PanelRect& slider = SidePanel.VolumeSlider.Rect;
  const int32_t thumb = PanelPixels(kThumbWidth);
  const int64_t w = int64_t{slider.Right} - slider.Left - thumb;
  // A track no wider than the thumb (no speed-dial picture) has no range to set.
  if (w <= thumb) return;
  const int64_t from =
      int64_t{slider.Left} + SidePanel.HitArea.Left + windowLeft + PanelPixels(kThumbGrip);
  // Held to 0 up to w - thumb but divided by w below: a track of 112 with a thumb of 6 gives w =
  // 106 and x at most 100, so the volume ends at 100/106 of the maximum.
  const int64_t x = std::clamp(int64_t{screenX} - from, int64_t{0}, w - thumb);
  SoundEvents.SoundVolume = static_cast<double>(x) * kSoundVolumeMax / static_cast<double>(w);
}

void AskFramesPerSecond(ShellHost& host) {
  std::string text = std::to_string(Settings.ForceFramesPerSecond);
  if (!host.AskValue(kFrameRateCaption, kFrameRateLabel, text)) return;
  int64_t rate = 0;
  if (!ReadWholeNumber(text, rate)) {
    ShowMessage(kFrameRateRefused);
    return;
  }
  // A whole number out of range is not refused but moved to the nearer limit: 5 becomes 10 and 500
  // becomes 100.
  Settings.ForceFramesPerSecond =
      static_cast<int>(std::clamp<int64_t>(rate, kMinFrameRate, kMaxFrameRate));
}

}  // namespace vnr5
