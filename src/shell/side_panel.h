// The side column's panel: the speed dial and its needle, the health bar, the player's name, the
// volume slider, the score, the battle's number and the menu buttons. Every element is placed
// relative to the speed-dial picture (W x H pixels) and redrawn only when dirty or when its state
// changed; the panel reaches the window as one block copy at every update. The panel is drawn at a
// scale: the dial stretched, every place, font and gap multiplied; at scale 1 it is the panel as
// designed.
#pragma once

#include <cstdint>
#include <string>

#include "framework/bitmap.h"
#include "shell/panel_buttons.h"

namespace vnr5 {

inline constexpr char kSpeedDialFileName[] = "kilometraj.bmp";
// Panel pictures are kept a multiple of this many pixels wide.
inline constexpr int32_t kPanelWidthMultiple = 4;
// The speed dial's scale runs from 0 at its left edge to this at its right edge.
inline constexpr double kSpeedDialMax = 330;
// The top of the volume slider's range.
inline constexpr double kSoundVolumeMax = 50;

// The frame loop's values for the panel. The panel reads the rest itself: the kind of game and
// the Easy level (Game), the Sound switch and the volume (SoundEvents).
struct MenuPanelInput {
  // The viewed body: health 0..100, speed on the dial's scale, the slot of its target (0 for
  // none) and whether the target lies in its aiming cone.
  double HudHealth = 0;
  double HudSpeed = 0;
  int32_t HudTarget = 0;
  bool HudAimOk = false;
  // Living friends and enemies, friends first: "1:10".
  std::string ScoreText;
  // The logged-on player's name; empty when nobody is logged on or no championship list exists.
  std::string CurrentName;
};

struct SidePanelState {
  // The speed-dial picture as read, and stretched to the panel's scale; the stretched one's size
  // places every element.
  Bitmap SpeedDial{BitmapGroup::Shell};
  Bitmap Dial{BitmapGroup::Shell};
  // Panel pixels per designed pixel.
  double Scale = 1;
  // The panel itself, 4 bytes per pixel.
  Bitmap Picture{BitmapGroup::Shell};
  PanelButton ShowButton;
  PanelButton PlayButton;
  PanelButton FpsBox;
  PanelButton SoundButton;
  PanelButton EasyButton;
  PanelButton PlayerLabel;
  PanelButton HelpButton;
  PanelButton AboutButton;
  PanelButton ScoreLabel;
  // "Battle N" while a numbered battle runs, with the pilot aids on; empty when not shown.
  PanelButton BattleLabel;
  // Rect and Dirty of the slider; BackColor keeps the track colour it was last drawn in.
  PanelButton VolumeSlider;
  // Where the slider's thumb was last drawn, for the mouse.
  PanelRect SliderThumb;
  PanelRect HealthBar;
  // The panel's area on the window, for the mouse.
  PanelRect HitArea;
};
extern SidePanelState SidePanel;
void ResetSidePanel();

// The least panel that holds every element placed at `scale` around a speed dial of the size
// given: the fps box reaches furthest right, the score label furthest down.
PanelSize NeededPanelSize(int32_t dialWidth, int32_t dialHeight, double scale);
// Re-creates the panel (width x height) for `scale`, stretches the speed dial to it and copies
// the dial to the panel's top-left corner.
void RebuildSidePanel(int32_t width, int32_t height, double scale);
// A length of the designed panel at the panel's scale.
int32_t PanelPixels(int32_t designed);
// Places the elements whose rectangles never change, keeps the panel's area on the window and
// marks every element dirty.
void SetPanelRects(const PanelRect& hitArea);
// The fps box's caption, drawn at the next update.
void SetFpsBoxCaption(const std::string& caption);
// Redraws what is due and copies the panel to (x, y) of the window.
void DrawMenuPanel(const MenuPanelInput& input, Bitmap& window, int32_t x, int32_t y);

}  // namespace vnr5
