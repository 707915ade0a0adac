// The frame routine.
#include "shell/frame_loop.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/camera.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "framework/clock.h"
#include "framework/game_folders.h"
#include "framework/picture_codecs.h"
#include "shell/cameras.h"
#include "shell/frame_sound.h"
#include "shell/game_flow.h"
#include "shell/map_counters.h"
#include "shell/pilot_aids.h"
#include "shell/render_scale.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/status_text.h"
#include "shell/view_layout.h"
#include "world/body.h"
#include "world/game_state.h"
#include "world/sound_events.h"
#include "world/world_list.h"
#include "world/world_map.h"

namespace vnr5 {

FrameLoopState FrameLoop;

void ResetFrameLoop() {
  FrameLoop = FrameLoopState();
}

namespace {

// The map's mark of where the main camera is.
constexpr int32_t kCameraDotColor = 0xFFFF00;

MenuPanelInput PanelInput() {
  MenuPanelInput input;
  input.HudHealth = FrameLoop.HudHealth;
  input.HudSpeed = FrameLoop.HudSpeed;
  input.HudTarget = FrameLoop.HudTarget;
  input.HudAimOk = FrameLoop.HudAimOk;
  input.ScoreText = FrameLoop.ScoreText;
  input.CurrentName = FrameLoop.CurrentName;
  return input;
}

void EndCountdown() {
  // A replay ends where its recording ended.
  if (ReplayPlaying() || Game.EndCountdown <= 0) return;
  if (--Game.EndCountdown > 0) return;
  // The mode alone changes here: a new mode through SetMode would clear the recording before
  // the won battle's track is written from it.
  Game.GameMode = kModeEnded;
  WriteWonGameTrack(FrameLoop.ElapsedMs);
  FinishRecording();
}

void ShowMenu(bool& done) {
  ViewLayoutState& l = Layout;
  DrawMenuPanel(PanelInput(), l.BackSurface, l.SidePanelX, l.SidePanelY);
  DrawStatusText(l.BackSurface, l.Sizes.MainWidth, l.Sizes.MainHeight);
  SilenceSounds(l.MapPanel);
  l.MapPanel.Draw(l.BackSurface, l.MapX, l.MapY);
  done = false;
}

void StepWorld() {
  World.Step(Cameras.MainCamera);
  FrameLoop.ScoreText = std::to_string(Game.FriendsAlive) + ":" + std::to_string(Game.EnemiesAlive);
  DrawMapBox(Layout.MapPanel);
  FrameLoop.HudHealth = 0;
  FrameLoop.HudTarget = 0;
  FrameLoop.HudAimOk = false;
  FrameLoop.HudSpeed = 0;
  ++FrameLoop.FpsFrames;
  const int32_t seconds = FrameLoop.ElapsedSec - FrameLoop.FpsMark;
  if (seconds > 0) {
    FrameLoop.MeasuredFps = FrameLoop.FpsFrames / seconds;
    SetFpsBoxCaption(std::to_string(FrameLoop.MeasuredFps) + " fps");
    FrameLoop.FpsMark = FrameLoop.ElapsedSec;
    FrameLoop.FpsFrames = 0;
    MeasuredFrameRate(FrameLoop.MeasuredFps);
  }
}

// Panel values, listener, projections and both cameras from the viewed body.
void FollowViewed(const Body& viewed) {
  FrameLoop.HudHealth = viewed.Health;
  FrameLoop.HudTarget = viewed.Target;
  FrameLoop.HudAimOk = viewed.AimOk;
  FrameLoop.HudSpeed = viewed.Speed;
  SoundEvents.ListenerPos = viewed.Position;
  const double aspect = static_cast<double>(Layout.Sizes.MainWidth) / Layout.Sizes.MainHeight;
  const bool show = Game.ShowView;
  Graphics.MainProjection = PerspectiveFovLH(show ? kShowMainFieldOfView : kPlayFieldOfView, aspect,
                                             kNearPlane, kFarPlane);
  Graphics.SecondProjection = PerspectiveFovLH(show ? kShowSecondFieldOfView : kPlayFieldOfView,
                                               aspect, kNearPlane, kFarPlane);
  FollowViewedBody(viewed);
  SoundEvents.ListenerAxes =
      MatFromTransform(show ? Cameras.SecondCamera.View : Cameras.MainCamera.View);
}

// The bodies, then the pilot aids of the view when they are on.
std::function<void()> DrawWorldInto(AidView where, const Mat4& view, const Mat4& projection) {
  return [where, view, projection] {
    World.Draw();
    if (Settings.Assist != 0) DrawPilotAids(where, view, projection);
  };
}

// Both views in the order of the game's kind, the fire billboards turned between them: the view
// rendered first shows them as they faced the second camera in the previous frame.
void RenderViews() {
  const ViewLayoutState& l = Layout;
  const Camera& main = Cameras.MainCamera;
  const Camera& second = Cameras.SecondCamera;
  if (!Game.ShowView) {
    RenderView(l.MainRect, main.View, l.MainOffsetX, l.MainOffsetY, Graphics.MainProjection,
               DrawWorldInto(AidView::Main, main.View, Graphics.MainProjection));
    TurnFiresToSecondCamera();
    RenderView(l.SecondRect, second.View, l.SecondOffsetX, l.SecondOffsetY,
               Graphics.SecondProjection,
               DrawWorldInto(AidView::Second, second.View, Graphics.SecondProjection));
  } else {
    RenderView(l.SecondRect, main.View, l.SecondOffsetX, l.SecondOffsetY, Graphics.MainProjection,
               DrawWorldInto(AidView::Second, main.View, Graphics.MainProjection));
    TurnFiresToSecondCamera();
    RenderView(l.MainRect, second.View, l.MainOffsetX, l.MainOffsetY, Graphics.SecondProjection,
               DrawWorldInto(AidView::Main, second.View, Graphics.SecondProjection));
  }
}

void DrawMapMarkers() {
  Bitmap& map = Layout.MapPanel;
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    if (const Body* body = World.At(s)) {
      DrawBodyMarker(map, body->Position, static_cast<int32_t>(body->Colour));
    }
  }
  for (int32_t s = 1; s <= World.SlotCount; ++s) {
    if (const Body* body = World.At(s)) {
      DrawMapDot(map, body->Position, static_cast<int32_t>(body->Colour));
    }
  }
  DrawMapDot(map, Cameras.MainCamera.Eye, kCameraDotColor);
}

// The window shrunk into the capture picture and saved; a failed write skips the frame.
void CaptureFrame() {
  const Bitmap& window = Layout.BackSurface;
  Bitmap& capture = Layout.CaptureBitmap;
  if (capture.Width <= 0 || capture.Height <= 0 || window.BytesPerPixel != 4) return;
  StretchPixels(window.Bits.data(), window.Width, window.Height, capture.Bits.data(), capture.Width,
                capture.Height, 4);
  capture.SaveToFile(CaptureFileName(FrameLoop.FrameNumber));
}

}  // namespace

int32_t FrameThresholdMs(int32_t forcedRate) {
  const int32_t rate = std::clamp(forcedRate, kMinFrameRate, kMaxFrameRate);
  return 1000 / (rate * 120 / 100);
}

bool CapturesPictures() {
  // The video is made from the battle's replay: without replays V keeps to the pictures.
  return Settings.VideoCapture && (Settings.CaptureVideo == 0 || ReplayRecorder.Folder.empty());
}

std::string CaptureFileName(int32_t frameNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "%s/G%05d.BMP", kCaptureFolder, static_cast<int>(frameNumber));
  return SavesFile(name);
}

void StartFrameCounters() {
  FrameLoop.GameStartTick = GameClock().TickMs();
  FrameLoop.LastFrameTick = FrameLoop.GameStartTick;
  FrameLoop.FrameNumber = 0;
  FrameLoop.FpsMark = 0;
}

void AppIdle(bool& done) {
  EndCountdown();
  if (Game.GameMode != kModeRunning) {
    ShowMenu(done);
    return;
  }
  if (!Game.GameRunning) {
    done = false;
    return;
  }
  const uint32_t now = GameClock().TickMs();
  const int64_t sinceLast = static_cast<uint32_t>(now - FrameLoop.LastFrameTick);
  const bool replay = ReplayPlaying();
  const int32_t threshold =
      replay ? ReplayFrameThresholdMs() : FrameThresholdMs(Settings.ForceFramesPerSecond);
  if (sinceLast <= threshold) return;
  bool paused = FrameLoop.Paused;
  if (paused && replay && ReplayPlayback.StepOnce) {
    ReplayPlayback.StepOnce = false;
    paused = false;
  }
  // A paused battle's clock stands with it: the time paused is no battle time.
  if (paused) FrameLoop.GameStartTick += static_cast<uint32_t>(sinceLast);
  FrameLoop.ElapsedMs = static_cast<int32_t>(now - FrameLoop.GameStartTick);
  // A replay's frames keep the times they had; a recording keeps them for it.
  if (!paused && replay) paused = !PlayFrameStart(FrameLoop.ElapsedMs);
  if (!paused && !replay) RecordFrameStart(FrameLoop.ElapsedMs);
  FrameLoop.ElapsedSec = FrameLoop.ElapsedMs / 1000;

  // Sounds of the world step are heard from the origin; those of keys between frames from
  // where the viewed body was at the last frame.
  SoundEvents.ListenerPos = {0, 0, 0};
  if (!paused) StepWorld();
  // The viewed body is looked up after the step, which may have replaced it. The chase cameras
  // would go on closing in on it: paused, they stand where they are.
  const Body* viewed = World.At(PlayerIndex);
  if (viewed && viewed->Dead == 0 && !paused) FollowViewed(*viewed);
  RenderViews();
  if (FrameLoop.Paused) {
    DrawPauseText(Layout.BackSurface, Layout.MainOffsetX, Layout.MainOffsetY,
                  Layout.Sizes.MainWidth, Layout.Sizes.MainHeight);
  }
  DrawMapMarkers();
  ViewLayoutState& l = Layout;
  DrawMenuPanel(PanelInput(), l.BackSurface, l.SidePanelX, l.SidePanelY);
  DrawPlayingSoundCount(l.MapPanel);
  if (!paused) ++FrameLoop.FrameNumber;
  DrawFrameCounters(l.MapPanel, FrameLoop.FrameNumber, FrameLoop.ElapsedMs);
  l.MapPanel.Draw(l.BackSurface, l.MapX, l.MapY);
  if (!paused && replay) PlayFrameEnd();
  if (!paused && !replay) RecordFrameEnd();
  // A paused frame is the last one again.
  if (CapturesPictures() && !paused && !replay) CaptureFrame();
  FrameLoop.LastFrameTick = now;
}

}  // namespace vnr5
