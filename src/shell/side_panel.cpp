// The side panel's update: instruments at every call, elements when due.
#include "shell/side_panel.h"

#include <algorithm>

#include "framework/numbers.h"
#include "framework/picture_codecs.h"
#include "shell/replay_controls.h"
#include "shell/settings.h"
#include "world/game_state.h"
#include "world/sound_events.h"

namespace vnr5 {

namespace {

constexpr int32_t kButtonOnColor = 0x003000;
constexpr int32_t kButtonTextColor = 0xB0B0B0;
constexpr int32_t kFrameColor = 0x808080;
constexpr int32_t kButtonFontSize = 10;
constexpr int32_t kLabelFontSize = 11;
constexpr int32_t kPlayerTextColor = 0xD0D0D0;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr char kNobody[] = "nobody";

// Health bar fill: always in a Play game; in a Show game while the viewed ship has a target, and
// while that target lies in its aiming cone.
constexpr int32_t kHealthColor = 0x0000A0;
constexpr int32_t kHealthTargetColor = 0x006800;
constexpr int32_t kHealthAimColor = 0x0080F0;

constexpr int32_t kSliderOnColor = 0x808000;
constexpr int32_t kSliderOffColor = 0x404000;
constexpr int32_t kThumbWidth = 6;
// The track is the slider's rectangle less this at its top and bottom.
constexpr int32_t kTrackInset = 2;
// Right edge of the fps box and bottom of the score label, from the speed dial's right and bottom.
constexpr int32_t kFpsBoxRight = 181;
constexpr int32_t kScoreLabelBottom = 62;

// Places of the controls beside the speed dial, x from its right edge: Show, Play and the fps box
// in the top row; Sound below Show and Easy below and to the right, both as wide as Show.
constexpr PanelRect kShowPlace{4, 4, 49, 24};
constexpr PanelRect kPlayPlace{54, 4, 101, 24};
constexpr PanelRect kFpsBoxPlace{105, 4, kFpsBoxRight, 24};
constexpr int32_t kSecondRowDown = 25;
constexpr int32_t kEasyRight = 52;
// Places below the dial, y from its bottom: Help and About beside the player's label (x from the
// dial's right edge), the score label under the volume slider. The label and the slider span the
// dial's width; the health bar lies along its bottom.
constexpr PanelRect kHelpPlace{5, 12, 50, 34};
constexpr PanelRect kAboutPlace{55, 12, 102, 34};
constexpr PanelRect kScoreLabelPlace{0, 44, 45, kScoreLabelBottom};
constexpr PanelRect kBattleLabelPlace{50, 44, 150, kScoreLabelBottom};
constexpr int32_t kPlayerLabelTop = 12;
constexpr int32_t kPlayerLabelBottom = 34;
constexpr int32_t kSliderTop = 37;
constexpr int32_t kSliderBottom = 44;
constexpr int32_t kHealthBarHeight = 6;

// The needle runs between these rows of the dial, counted from its top and its bottom.
constexpr int32_t kNeedleTop = 10;
constexpr int32_t kNeedleBottomGap = 11;

// The speed dial's size on a panel of `scale`.
PanelSize ScaledDialSize(int32_t width, int32_t height, double scale) {
  if (scale == 1) return {width, height};
  return {RoundHalfEven(width * scale) / kPanelWidthMultiple * kPanelWidthMultiple,
          RoundHalfEven(height * scale)};
}

PanelRect Scaled(const PanelRect& place) {
  return {PanelPixels(place.Left), PanelPixels(place.Top), PanelPixels(place.Right),
          PanelPixels(place.Bottom)};
}

int32_t StateColor(bool on) {
  return on ? kButtonOnColor : 0;
}

PanelRect Moved(const PanelRect& place, int32_t dx, int32_t dy) {
  return {place.Left + dx, place.Top + dy, place.Right + dx, place.Bottom + dy};
}

// Marks the button dirty when its state colour changed; returns whether it is to be drawn.
bool DueWithColor(PanelButton& button, int32_t stateColor) {
  if (button.BackColor != stateColor) button.Dirty = true;
  return button.Dirty;
}

void DrawSpeedNeedle(const MenuPanelInput& input) {
  Bitmap& panel = SidePanel.Picture;
  const int32_t w = SidePanel.Dial.Width;
  const int32_t h = SidePanel.Dial.Height;
  const int32_t x = RoundHalfEven(w * input.HudSpeed / kSpeedDialMax);
  panel.Line(x, PanelPixels(kNeedleTop), x, h - PanelPixels(kNeedleBottomGap), kWhite);
}

void DrawScoreLabel(const MenuPanelInput& input) {
  PanelButton& label = SidePanel.ScoreLabel;
  if (input.ScoreText == label.Caption && !label.Dirty) return;
  label.Caption = input.ScoreText;
  label.BackColor = 0;
  label.TextColor = kWhite;
  label.BorderColor = 0;
  label.FontSize = PanelPixels(kLabelFontSize);
  DrawPanelButton(SidePanel.Picture, label, SidePanel.Scale);
}

// Beside the score: a replay's time while one is on the screen; else, with the pilot aids on, the
// number of a running battle that replays from it. The label is cleared when that ends.
void DrawBattleLabel() {
  PanelButton& label = SidePanel.BattleLabel;
  const bool shown = Settings.Assist != 0 && NumberedBattle() && Game.GameMode == kModeRunning;
  std::string caption = ReplayCaption();
  if (caption.empty() && shown) caption = "Battle " + std::to_string(Game.GameNumber);
  if (caption == label.Caption && !label.Dirty) return;
  const bool wasShown = !label.Caption.empty();
  label.Caption = caption;
  label.Dirty = false;
  if (caption.empty() && !wasShown) return;
  label.TextColor = kWhite;
  label.FontSize = PanelPixels(kLabelFontSize);
  DrawPanelButton(SidePanel.Picture, label, SidePanel.Scale);
}

void DrawHealthBar(const MenuPanelInput& input) {
  Bitmap& panel = SidePanel.Picture;
  const PanelRect bar = SidePanel.HealthBar;
  FillPanelRect(panel, bar, 0);
  int32_t color = kHealthColor;
  if (Game.ShowMode && input.HudTarget > 0) color = kHealthTargetColor;
  if (Game.ShowMode && input.HudAimOk) color = kHealthAimColor;
  const PanelRect inner{bar.Left + 1, bar.Top + 1, bar.Right - 1, bar.Bottom - 1};
  // The length is measured from the panel's left edge, not from the bar's inner one; it never
  // runs past the bar whatever the health.
  const int32_t end = RoundHalfEven((inner.Right - inner.Left) * input.HudHealth / 100);
  FillPanelRect(panel, {inner.Left, inner.Top, std::min(end, inner.Right), inner.Bottom}, color);
}

void DrawPlayerLabel(const MenuPanelInput& input) {
  PanelButton& label = SidePanel.PlayerLabel;
  const std::string name = input.CurrentName.empty() ? kNobody : input.CurrentName;
  if (name != label.Caption) label.Dirty = true;
  if (!label.Dirty) return;
  label.Caption = name;
  label.BackColor = 0;
  label.TextColor = kPlayerTextColor;
  label.BorderColor = kFrameColor;
  label.FontSize = PanelPixels(kLabelFontSize);
  DrawPanelButton(SidePanel.Picture, label, SidePanel.Scale);
}

void DrawVolumeSlider() {
  PanelButton& slider = SidePanel.VolumeSlider;
  const PanelRect r = slider.Rect;
  const int32_t track = SoundEvents.SoundOn ? kSliderOnColor : kSliderOffColor;
  // The slider only ever sets 0 to just under the maximum; anything else stays on the track.
  const double volume = std::clamp(SoundEvents.SoundVolume, 0.0, kSoundVolumeMax);
  const int32_t thumbLeft = r.Left + RoundHalfEven(volume * (r.Right - r.Left) / kSoundVolumeMax);
  // A volume or a Sound switch changed elsewhere shows without being marked.
  if (track != slider.BackColor || thumbLeft != SidePanel.SliderThumb.Left) slider.Dirty = true;
  if (!slider.Dirty) return;
  Bitmap& panel = SidePanel.Picture;
  FillPanelRect(panel, r, 0);
  const int32_t trackInset = PanelPixels(kTrackInset);
  FillPanelRect(panel, {r.Left, r.Top + trackInset, r.Right, r.Bottom - trackInset}, track);
  SidePanel.SliderThumb = {thumbLeft, r.Top, thumbLeft + PanelPixels(kThumbWidth), r.Bottom};
  FillPanelRect(panel, SidePanel.SliderThumb, track);
  slider.BackColor = track;
  slider.Dirty = false;
}

// Sets the fields every menu button shares and draws it.
void DrawMenuButton(PanelButton& button, const PanelRect& rect, const char* caption,
                    int32_t backColor) {
  button.Rect = rect;
  button.Caption = caption;
  button.BackColor = backColor;
  button.TextColor = kButtonTextColor;
  button.BorderColor = kFrameColor;
  button.FontSize = PanelPixels(kButtonFontSize);
  DrawPanelButton(SidePanel.Picture, button, SidePanel.Scale);
}

// Help and About take every field of the Play button at the moment they are redrawn.
void DrawLikePlay(PanelButton& button, const char* caption) {
  if (!button.Dirty) return;
  const PanelRect rect = button.Rect;
  button = SidePanel.PlayButton;
  button.Rect = rect;
  button.Caption = caption;
  DrawPanelButton(SidePanel.Picture, button, SidePanel.Scale);
}

void DrawButtons() {
  SidePanelState& s = SidePanel;
  const int32_t w = s.Dial.Width;
  const PanelRect show = Scaled(kShowPlace);
  const int32_t secondRow = PanelPixels(kSecondRowDown);
  const int32_t showColor = StateColor(Game.ShowMode);
  if (DueWithColor(s.ShowButton, showColor)) {
    DrawMenuButton(s.ShowButton, Moved(show, w, 0), "Show", showColor);
  }
  const int32_t playColor = StateColor(!Game.ShowMode);
  if (DueWithColor(s.PlayButton, playColor)) {
    DrawMenuButton(s.PlayButton, Moved(Scaled(kPlayPlace), w, 0), "Play", playColor);
  }
  const int32_t soundColor = StateColor(SoundEvents.SoundOn);
  if (DueWithColor(s.SoundButton, soundColor)) {
    DrawMenuButton(s.SoundButton, Moved(show, w, secondRow), "Sound", soundColor);
  }
  const int32_t easyColor = StateColor(Game.Level != GameLevel::Normal);
  const char* easyCaption = Game.Level == GameLevel::Cadet ? "Cadet" : "Easy";
  if (s.EasyButton.Caption != easyCaption) s.EasyButton.Dirty = true;
  if (DueWithColor(s.EasyButton, easyColor)) {
    DrawMenuButton(s.EasyButton, Moved(show, w + PanelPixels(kEasyRight), secondRow), easyCaption,
                   easyColor);
  }
  DrawLikePlay(s.HelpButton, "Help");
  DrawLikePlay(s.AboutButton, "About");
  if (s.FpsBox.Dirty) {
    s.FpsBox.Rect = Moved(Scaled(kFpsBoxPlace), w, 0);
    s.FpsBox.TextColor = kButtonTextColor;
    s.FpsBox.BorderColor = kFrameColor;
    s.FpsBox.FontSize = PanelPixels(kButtonFontSize);
    DrawPanelButton(s.Picture, s.FpsBox, s.Scale);
  }
}

void MarkAllDirty() {
  SidePanelState& s = SidePanel;
  for (PanelButton* button :
       {&s.ShowButton, &s.PlayButton, &s.FpsBox, &s.SoundButton, &s.EasyButton, &s.PlayerLabel,
        &s.HelpButton, &s.AboutButton, &s.ScoreLabel, &s.BattleLabel, &s.VolumeSlider}) {
    button->Dirty = true;
  }
}

}  // namespace

SidePanelState SidePanel;

void ResetSidePanel() {
  SidePanel = SidePanelState{};
}

PanelSize NeededPanelSize(int32_t dialWidth, int32_t dialHeight, double scale) {
  const PanelSize dial = ScaledDialSize(dialWidth, dialHeight, scale);
  return {dial.Width + RoundHalfEven(kFpsBoxRight * scale),
          dial.Height + RoundHalfEven(kScoreLabelBottom * scale)};
}

void RebuildSidePanel(int32_t width, int32_t height, double scale) {
  SidePanelState& s = SidePanel;
  s.Scale = scale;
  const Bitmap& read = s.SpeedDial;
  const PanelSize dial = ScaledDialSize(read.Width, read.Height, scale);
  if (dial.Width == read.Width && dial.Height == read.Height) {
    s.Dial.Assign(read);
  } else {
    s.Dial.Init(dial.Width, dial.Height, 4);
    if (read.BytesPerPixel == 4 && s.Dial.Width == dial.Width) {
      StretchPixels(read.Bits.data(), read.Width, read.Height, s.Dial.Bits.data(), dial.Width,
                    dial.Height, 4);
    }
  }
  s.Picture.Done();
  s.Picture.Init(width, height, 4);
  s.Dial.Draw(s.Picture, 0, 0);
}

int32_t PanelPixels(int32_t designed) {
  return RoundHalfEven(designed * SidePanel.Scale);
}

void SetPanelRects(const PanelRect& hitArea) {
  SidePanelState& s = SidePanel;
  const int32_t w = s.Dial.Width;
  const int32_t h = s.Dial.Height;
  s.PlayerLabel.Rect = {0, h + PanelPixels(kPlayerLabelTop), w,
                        h + PanelPixels(kPlayerLabelBottom)};
  s.VolumeSlider.Rect = {0, h + PanelPixels(kSliderTop), w, h + PanelPixels(kSliderBottom)};
  s.HealthBar = {0, h, w - 1, h + PanelPixels(kHealthBarHeight)};
  s.HelpButton.Rect = Moved(Scaled(kHelpPlace), w, h);
  s.AboutButton.Rect = Moved(Scaled(kAboutPlace), w, h);
  s.ScoreLabel.Rect = Moved(Scaled(kScoreLabelPlace), 0, h);
  s.BattleLabel.Rect = Moved(Scaled(kBattleLabelPlace), 0, h);
  s.HitArea = hitArea;
  MarkAllDirty();
}

void SetFpsBoxCaption(const std::string& caption) {
  SidePanel.FpsBox.Caption = caption;
  SidePanel.FpsBox.Dirty = true;
}

void DrawMenuPanel(const MenuPanelInput& input, Bitmap& window, int32_t x, int32_t y) {
  Bitmap& panel = SidePanel.Picture;
  // A damaged ship redraws everything at every update.
  if (input.HudHealth > 0 && input.HudHealth < 100) {
    FillPanelRect(panel, {0, 0, panel.Width, panel.Height}, 0);
    MarkAllDirty();
  }
  SidePanel.Dial.Draw(panel, 0, 0);
  DrawSpeedNeedle(input);
  DrawScoreLabel(input);
  DrawBattleLabel();
  DrawHealthBar(input);
  DrawPlayerLabel(input);
  DrawVolumeSlider();
  DrawButtons();
  panel.Draw(window, x, y);
}

}  // namespace vnr5
