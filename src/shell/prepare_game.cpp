// Start-up and the preparation of every fresh world.
#include "shell/prepare_game.h"

#include "audio/sound_player.h"
#include "effects/flame_frames.h"
#include "engine/graphics_state.h"
#include "engine/renderer.h"
#include "framework/canvas.h"
#include "framework/game_folders.h"
#include "shell/cameras.h"
#include "shell/capture_folder.h"
#include "shell/devices.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/render_scale.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/view_layout.h"
#include "world/game_state.h"
#include "world/particle_counts.h"
#include "world/pilot_tuning.h"
#include "world/world_list.h"
#include "world/world_map.h"

namespace vnr5 {

// Takes the program from its parameters to a running core, builds each battle's world, and
// releases everything at the end. The parts share Settings, Layout, World and Game: settings
// decide the layout, and the layout sizes the devices, cameras and map. StartUp therefore has to
// run before PrepareGame, which may run again for every battle and leaves the game running in its
// waiting mode. ShutDown lets the world go before the devices.
bool StartUp(const StartUpOptions& options) {
  ReadCommandLine(options.Parameters, Settings);
  // The layout depends on whether the pilot aids are on.
  if (options.AtWindow) {
    LoadPlayerSettings(ConfigFile(kSettingsFileName), Settings);
  } else {
    LoadSettings(ConfigFile(kSettingsFileName), Settings);
  }
  Game.Level = Settings.Level;
  if (options.AtWindow && Settings.Replays != 0) ReplayRecorder.Folder = SavesFile(kReplaysFolder);
  LayoutViews(options.ClientWidth, options.ClientHeight);
  PrepareCaptureFolder(Settings);
  EmitterParticles = Settings.Particles;
  DevicePlatforms platforms;
  platforms.Graphics = options.Graphics;
  platforms.Sound = options.Sound;
  const bool devicesUp = InitDevices(platforms, Layout.Sizes.MainWidth, Layout.Sizes.MainHeight,
                                     Settings.ForceSoftwareVP != 0);
  // Has to follow InitDevices, because it returns at once while there is no device. The frame
  // starts at the main view's full size; at 50 percent, 800 x 600 becomes 400 x 300.
  ApplyRenderScale();
  World.Done();
  StartFrameCounters();
  InitPilotTuning();
  return devicesUp;
}

void PrepareGame() {
  // The battle on the screen, recorded or replayed, ends here.
  FinishRecording();
  StopPlayback();
  const ViewSizes& s = Layout.Sizes;
  ReseedGame();
  ResetSoundCaches();
  // The map gets half the panel's inner size each way: a SideWidth of 202 gives the panel 200 and
  // the map 100.
  SetupWorldMap((s.SideWidth - 2) / 2, (s.SecondHeight - 2) / 2);
  CreateCameras(s.MainWidth, s.MainHeight, &InstalledCanvas());
  LoadTemplates();
  InitPilotTuning();
  World.Init();
  CreateShips();
  Layout.MapPanel.Done();
  Layout.MapPanel.Init(s.SideWidth - 2, s.SecondHeight - 2, 4);
  BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
  Game.GameRunning = true;
  Game.GameMode = kModeWaiting;
}

void ShutDown() {
  FinishRecording();
  World.Done();
  FreeFlameFrames();
  ShutdownSound();
  ReleaseGraphicsDevice();
}

}  // namespace vnr5
