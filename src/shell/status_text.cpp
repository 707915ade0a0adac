// The status texts, measured through the installed canvas and centred on the main view.
#include "shell/status_text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "framework/canvas.h"
#include "framework/numbers.h"
#include "shell/settings.h"
#include "shell/shell_config.h"
#include "shell/view_layout.h"
#include "world/game_state.h"

namespace vnr5 {

namespace {

constexpr int32_t kDrawPoints = 30;
constexpr int32_t kMeasurePixels = 30;
constexpr TextStyle kBold{.Bold = true};
// The loss, start and pause texts are measured in this proportional face. The win screen is
// measured in the fixed-pitch one below, so there a line's width depends on its number of letters
// alone.
constexpr char kMeasureFace[] = "Arial";
constexpr char kWinMeasureFace[] = "Courier New";

constexpr int32_t kStartColor = 0x906040;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr char kPressEnter[] = "Press Enter";

// Rows: "Press Enter" below the loss text; the medal's top; the win text and its "Press Enter"
// at the medal's height plus these.
constexpr int32_t kPressEnterBelow = 50;
constexpr int32_t kMedalTop = 150;
constexpr int32_t kWinTextBelowMedal = 170;
constexpr int32_t kWinPressBelowMedal = 210;
// The battle's summary with the pilot aids on: smaller lines below "Press Enter".
constexpr int32_t kSummaryPoints = 14;
constexpr int32_t kSummaryBelowPress = 50;
constexpr int32_t kSummaryLineHeight = 24;

// Sizes and places grow with the layout's panel scale.
int32_t Scaled(int32_t designed) {
  // At a panel scale of 1.5 a designed 30 becomes 45. PanelScaleFor never goes below 1, so a
  // laid-out window never shrinks the texts.
  return RoundHalfEven(designed * Layout.PanelScale);
}

// The width serves for centring, not for clipping: the font is sized by pixel height here, while
// Write passes the same number as a point size.
int32_t MeasuredWidth(const char* face, std::string_view text) {
  const TextFont font{.Face = face, .Style = kBold, .PixelHeight = Scaled(kMeasurePixels)};
  return InstalledCanvas().TextSize(font, text).Width;
}

// Behind the glyphs: black, or with kSeeThrough the pixels already there.
constexpr int32_t kBlack = 0;
// Negative, so it cannot be mistaken for a colour between 0 and 0xFFFFFF.
constexpr int32_t kSeeThrough = -1;

void Write(Bitmap& picture, int32_t x, int32_t y, int32_t color, std::string_view text,
           int32_t background = kBlack) {
  picture.TextOut(x, y, Scaled(kDrawPoints), kBold, background, color, text);
}

// Smaller lines centred from row `top` down.
void WriteLines(Bitmap& picture, int32_t mainWidth, int32_t top, int32_t color,
                const std::vector<std::string>& lines) {
  // Measured at the very point size and style the lines are drawn in, so they need no padding
  // letters as the large texts do. A line wider than the view gets a negative x and starts left of
  // the picture.
  const int32_t points = Scaled(kSummaryPoints);
  const TextFont font{.Face = "", .PointSize = points, .Style = kBold, .PixelHeight = 0};
  for (const std::string& line : lines) {
    const int32_t width = InstalledCanvas().TextSize(font, line).Width;
    picture.TextOut((mainWidth - width) / 2, top, points, kBold, kBlack, color, line);
    top += Scaled(kSummaryLineHeight);
  }
}

// Reached at every redraw of a finished game. Recording happens once because the callback clears
// Game.ResultPending; a callback that left it set would record the same game again at the next
// redraw.
void RecordPendingResult() {
  if (Game.ResultPending && !Game.ShowMode && StatusText.RecordResult) StatusText.RecordResult();
}

// BattleSummary leaves the line out for LossCause::None, so the empty text does not show up as a
// blank row.
std::string CauseText(LossCause cause) {
  switch (cause) {
    case LossCause::Rammed:
      return "Rammed by an enemy";
    case LossCause::Rocket:
      return "Hit by a rocket";
    case LossCause::Gun:
      return "Shot down";
    case LossCause::None:
      break;
  }
  return "";
}

const Bitmap& Medal() {
  if (!StatusText.MedalLoaded) {
    StatusText.Medal.LoadFromFile(kMedalFileName);
    // Set whether or not the file could be read, so a missing medal is looked for once and not at
    // every redraw.
    StatusText.MedalLoaded = true;
  }
  return StatusText.Medal;
}

}  // namespace

StatusTextState StatusText;

void ResetStatusText() {
  // Drops the RecordResult callback and the MissingSide lines along with the pictures. The
  // callback has to be installed again afterwards, or finished games stay unrecorded.
  StatusText = StatusTextState{};
}

std::vector<std::string> BattleSummary() {
  std::vector<std::string> lines;
  if (Game.GameResult == kResultOpen) return lines;
  if (Game.GameResult == kResultLost && Game.Cause != LossCause::None) {
    lines.push_back(CauseText(Game.Cause));
  }
  // With 10 enemies and 3 alive this gives 7 of 10. Should more be alive than were counted, the
  // line says 0 and not a negative number.
  const int32_t down = std::max(Game.EnemyCount - Game.EnemiesAlive, 0);
  lines.push_back("Enemies down: " + std::to_string(down) + " of " +
                  std::to_string(Game.EnemyCount));
  const int32_t rate = std::clamp(Settings.ForceFramesPerSecond, kMinFrameRate, kMaxFrameRate);
  // Battle time is counted in steps, not by the clock. At a rate of 30, 5430 steps are 181
  // seconds, written "3:01"; a part of a second is dropped.
  const int32_t seconds = Game.BattleSteps / rate;
  char time[32];
  std::snprintf(time, sizeof time, "Time: %d:%02d", static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  lines.emplace_back(time);
  if (NumberedBattle()) lines.push_back("Battle " + std::to_string(Game.GameNumber));
  return lines;
}

// Picks the text by Game.GameResult: open, lost, and anything else counts as won. All is composed
// on StatusText.Picture and reaches the window in one copy at the end.
void DrawStatusText(Bitmap& window, int32_t mainWidth, int32_t mainHeight) {
  const int32_t mw = mainWidth;
  Bitmap& picture = StatusText.Picture;
  // No other step here clears the picture, so the black ground and the removal of the previous
  // text rest on this call. It also follows a changed view size.
  picture.Init(mw, mainHeight, 4);
  // The top row of a line centred in the view: a height of 600 at scale 1 gives 285.
  const int32_t middle = (mainHeight - Scaled(kMeasurePixels)) / 2;
  if (Game.GameResult == kResultOpen && !StatusText.MissingSide.empty()) {
    // Enter could only be refused: the text says why instead.
    constexpr char kNoBattle[] = "No battle";
    Write(picture, (mw - MeasuredWidth(kMeasureFace, kNoBattle)) / 2, middle, kStartColor,
          kNoBattle);
    WriteLines(picture, mw, middle + Scaled(kPressEnterBelow), kStartColor, StatusText.MissingSide);
  } else if (Game.GameResult == kResultOpen) {
    const char* text = Game.ShowMode ? "Enter = Show" : "Enter = Start";
    Write(picture, (mw - MeasuredWidth(kMeasureFace, text)) / 2, middle, kStartColor, text);
  } else if (Game.GameResult == kResultLost) {
    // The three extra letters move the start left by half their width, which offsets the wider
    // drawn text.
    Write(picture, (mw - MeasuredWidth(kMeasureFace, "LoseWWW")) / 2, middle, kStartColor, "Lose");
    Write(picture, (mw - MeasuredWidth(kMeasureFace, kPressEnter)) / 2,
          middle + Scaled(kPressEnterBelow), kStartColor, kPressEnter);
    RecordPendingResult();
    if (Settings.Assist != 0) {
      // The two distances are added before scaling, so they are rounded once. At scale 1 the
      // summary starts 100 rows below the middle text.
      WriteLines(picture, mw, middle + Scaled(kPressEnterBelow + kSummaryBelowPress), kStartColor,
                 BattleSummary());
    }
  } else {
    // Must come before the win text is built: the callback sets Game.LastPoints, and the text
    // would otherwise show the points of an earlier game.
    RecordPendingResult();
    const Bitmap& medal = Medal();
    // The medal is drawn unscaled, so its plain height is added to the scaled rows. At scale 1 a
    // medal 100 pixels high covers rows 150 to 249, "Win" starts at 270, "Press Enter" at 310 and
    // the summary at 360.
    medal.Draw(picture, (mw - medal.Width) / 2, Scaled(kMedalTop));
    const std::string text = "Win " + std::to_string(Game.LastPoints);
    Write(picture, (mw - MeasuredWidth(kWinMeasureFace, text + "WW")) / 2,
          medal.Height + Scaled(kWinTextBelowMedal), kWhite, text);
    Write(picture, (mw - MeasuredWidth(kWinMeasureFace, kPressEnter)) / 2,
          medal.Height + Scaled(kWinPressBelowMedal), kWhite, kPressEnter);
    if (Settings.Assist != 0) {
      WriteLines(picture, mw, medal.Height + Scaled(kWinPressBelowMedal + kSummaryBelowPress),
                 kWhite, BattleSummary());
    }
  }
  picture.Draw(window, 0, 0);
}

void DrawPauseText(Bitmap& window, int32_t left, int32_t top, int32_t mainWidth,
                   int32_t mainHeight) {
  // Written straight on the window and not through StatusText.Picture, since the battle has to
  // stay visible. In a view 600 high at scale 1 the text starts (300 - 30) / 2 = 135 rows down,
  // which puts its middle at 150.
  constexpr char kPause[] = "Pause";
  // A quarter down the view: the chase camera keeps the ship in the middle.
  Write(window, left + (mainWidth - MeasuredWidth(kMeasureFace, kPause)) / 2,
        top + (mainHeight / 2 - Scaled(kMeasurePixels)) / 2, kStartColor, kPause, kSeeThrough);
}

}  // namespace vnr5
