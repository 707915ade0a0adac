// One reset for the whole game: every state record, changed, comes back to a fresh program's.
#include "shell/program_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "audio/sound_player.h"
#include "audio/tone_player.h"
#include "documents/drawing_documents.h"
#include "effects/flame_frames.h"
#include "effects/smoke.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/textures.h"
#include "engine/world_box.h"
#include "framework/canvas.h"
#include "framework/clock.h"
#include "framework/errors.h"
#include "framework/file_lock.h"
#include "framework/file_replace.h"
#include "framework/game_folders.h"
#include "framework/hard_stack.h"
#include "framework/message_box.h"
#include "input/input_state.h"
#include "records/championship_table.h"
#include "records/game_list.h"
#include "records/password.h"
#include "shell/cameras.h"
#include "shell/frame_loop.h"
#include "shell/panel_clicks.h"
#include "shell/render_scale.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/shell_host.h"
#include "shell/side_panel.h"
#include "shell/status_text.h"
#include "shell/view_layout.h"
#include "support/fake_canvas.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/particle_counts.h"
#include "world/pilot_tuning.h"
#include "world/sound_events.h"
#include "world/weapons.h"
#include "world/world_list.h"
#include "world/world_map.h"

namespace vnr5 {
namespace {

// Checks ResetProgramState against a table of global state records. Each row pairs a function that
// changes its record with one that tells whether the record is as in a fresh program. All rows are
// changed and seen to be changed, then one reset runs, and all rows must be fresh again. The tone
// player, clock and canvas are locals whose addresses get installed in globals, so their rows test
// whether the reset lets go of those addresses.
class SilentTones final : public TonePlayer {
 public:
  // Reports success without making a sound. The test needs an object with an address of its own to
  // install, not its tones.
  SoundStatus PlayTone(int, double, double, double, const ToneSettings&) override {
    return kSoundOk;
  }
};

// The two functions work as a pair: fresh must return false after change and true after the reset.
// So change has to pick a value that differs from the fresh one, such as 50 for a rate that starts
// at 24.
struct Record {
  const char* name;
  std::function<void()> change;
  std::function<bool()> fresh;
};

TEST(ProgramState, OneResetBringsEveryRecordBackToAFreshProgramsState) {
  // These locals are declared ahead of the table because its lambdas hold references to them, and
  // they must live until the last check has run.
  SilentTones tones;
  SteppingClock clock(1);
  testing::FakeCanvas canvas;  // installs itself; the reset must forget it
  // Copied before any row runs, because the WorldBox row overwrites Min.x. Its check compares both
  // corners with this copy instead of with numbers written out here.
  const Box startBox = WorldBox;
  // The loops see just what is listed here, so a new state record needs its own row. Several fresh
  // values are not zero, such as MainOffsetX at 1, EffectScale at 1 and SoundOn at true, so a
  // reset that merely cleared memory would fail. The Canvases row changes nothing itself, since
  // building the canvas above has already installed it.
  const Record records[] = {
      {"Shell", [] { Shell.IdleHooksInstalled = false; }, [] { return Shell.IdleHooksInstalled; }},
      {"FrameLoop", [] { FrameLoop.ElapsedMs = 5; }, [] { return FrameLoop.ElapsedMs == 0; }},
      {"StatusText", [] { StatusText.MedalLoaded = true; }, [] { return !StatusText.MedalLoaded; }},
      {"SidePanel", [] { SidePanel.ShowButton.Caption = "Show"; },
       [] { return SidePanel.ShowButton.Caption.empty(); }},
      {"PanelClicks", [] { PanelClicks.DraggingVolume = true; },
       [] { return !PanelClicks.DraggingVolume; }},
      {"Layout", [] { Layout.MainOffsetX = 7; }, [] { return Layout.MainOffsetX == 1; }},
      {"RenderScale", [] { RenderScale.Automatic.Percent = kLeastRenderScale; },
       [] { return RenderScale.Automatic == AutomaticRenderScale(); }},
      {"Cameras", [] { Cameras.MainCamera.Distance = 3; },
       [] { return Cameras.MainCamera.Distance == 0; }},
      {"ReplayRecorder", [] { ReplayRecorder.Folder = "replays"; },
       [] { return ReplayRecorder.Folder.empty(); }},
      {"ReplayPlayback", [] { ReplayPlayback.Stage = ReplayStage::Ended; },
       [] { return ReplayPlayback.Stage == ReplayStage::None; }},
      {"Settings", [] { Settings.ForceFramesPerSecond = 50; },
       [] { return Settings.ForceFramesPerSecond == 24; }},
      {"World", [] { World.SlotCount = kSlotCount; }, [] { return World.SlotCount == 0; }},
      {"Weapons", [] { Weapons.FireKeyHeld = true; }, [] { return !Weapons.FireKeyHeld; }},
      {"WorldMap", [] { WorldMap.Scale = 2; }, [] { return WorldMap.Scale == 0; }},
      {"TurnKeys", [] { TurnKeys.Held[0] = true; }, [] { return !TurnKeys.Held[0]; }},
      {"SoundEvents", [] { SoundEvents.SoundOn = false; }, [] { return SoundEvents.SoundOn; }},
      {"ModelTemplates", [] { ModelTemplates.WreckTemplate.Name = "WRECK"; },
       [] { return ModelTemplates.WreckTemplate.Name.empty(); }},
      {"NeededModels", [] { NeededModels.Failures["SHIP2.DES"] = "is missing"; },
       [] { return NeededModels.Failures.empty(); }},
      {"EmitterParticles", [] { EmitterParticles.Gun = 99; },
       [] { return EmitterParticles == ParticleCounts(); }},
      {"PilotTuning", [] { InitPilotTuning(); }, [] { return PilotTuning.Rows[0].TopSpeed == 0; }},
      {"Game", [] { Game.Level = GameLevel::Cadet; },
       [] { return Game.Level == GameLevel::Normal; }},
      {"Championship", [] { Championship.Table = std::make_unique<ChampionshipTable>(); },
       [] { return !Championship.Table; }},
      {"GameList", [] { GameList.ShowGameMode = kShowSelected; },
       [] { return GameList.ShowGameMode == kShowNotChosen; }},
      {"Passwords",
       [] {
         // The check looks at Passes alone, so the 1 here has to differ from the passes in
         // kLogOnCost.
         Passwords.Cost = {1, 8192};
       },
       [] { return Passwords.Cost.Passes == kLogOnCost.Passes; }},
      {"Input", [] { Input.Bindings.MouseFlight = true; },
       [] { return !Input.Bindings.MouseFlight; }},
      {"Sound", [] { Sound.Recording.emplace_back(); }, [] { return Sound.Recording.empty(); }},
      {"TonePlayers", [&] { InstallTonePlayer(&tones); },
       [&] { return &InstalledTonePlayer() != &tones; }},
      {"FlameCache", [] { BuildFlameFrames(8, 8, 1); },
       [] { return FlameCache.FlameFrameCount == 0 && !FlameFrame(1); }},
      {"Particles", [] { Particles.EffectScale = 3; }, [] { return Particles.EffectScale == 1; }},
      {"Textures", [] { Textures.TextureCount = 2; }, [] { return Textures.TextureCount == 0; }},
      {"Graphics", [] { Graphics.ClearColor = 1; }, [] { return Graphics.ClearColor == 0; }},
      {"WorldBox", [] { WorldBox.Min.x = 0; },
       [&] { return WorldBox.Min == startBox.Min && WorldBox.Max == startBox.Max; }},
      {"Random", [] { Random.Seed = 9; }, [] { return Random.Seed == 0; }},
      {"Documents", [] { Documents.Saved.emplace_back(); }, [] { return Documents.Saved.empty(); }},
      {"FileReplace", [] { FileReplace.InjectedWriteError = 28; },
       [] { return FileReplace.InjectedWriteError == 0; }},
      {"FileLocks", [] { FileLocks.GiveUpAfterMs = 1; },
       [] { return FileLocks.GiveUpAfterMs == kMostLockWaitMs; }},
      {"GameFolders", [] { GameFolders.Saves = "/saves"; },
       [] { return GameFolders.Saves.empty(); }},
      {"Errors", [] { Errors.ErrorLatched = true; }, [] { return !Errors.ErrorLatched; }},
      {"Application", [] { Application.TerminateRequested = true; },
       [] { return !Application.TerminateRequested; }},
      {"Tracked", [] { Tracked.TrackedBytes = 100; }, [] { return Tracked.TrackedBytes == 0; }},
      {"Canvases", [] {}, [&] { return &InstalledCanvas() != &canvas; }},
      {"Clocks", [&] { SetGameClock(&clock); }, [&] { return &GameClock() != &clock; }},
  };
  // All changes are made before the first check, so one reset has to undo them together, and a
  // change that undid an earlier row's would show up in the next loop.
  for (const Record& record : records) record.change();
  // Proves that each change can be seen. Without this loop, a row whose change did nothing would
  // pass the last loop even if the reset skipped its record.
  for (const Record& record : records) EXPECT_FALSE(record.fresh()) << record.name << " unchanged";
  ResetProgramState();
  // By now the installed tone player, canvas and clock must be others than the locals above, which
  // end with this test. The name tells which record was left behind.
  for (const Record& record : records) EXPECT_TRUE(record.fresh()) << record.name;
}

}  // namespace
}  // namespace vnr5
