// Every state record of the game, reset in one place.
#include "shell/program_state.h"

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

// Puts the process back to its starting state by calling one function per unit, from the shell
// down through world, records, input, sound and effects to the engine, documents and framework. It
// keeps no state itself and reports nothing. A unit that gains a state record needs its call here,
// above the units its state was made from, or that state carries over into the next headless game
// or test.
void ResetProgramState() {
  // shell
  ResetShell();
  ResetFrameLoop();
  ResetStatusText();
  ResetSidePanel();
  ResetPanelClicks();
  ResetViewLayout();
  // Brings the automatic choice back to 100 percent with no scale remembered as too slow; the
  // device's frame is not resized by this.
  ResetRenderScale();
  ResetCameras();
  ResetReplayRecorder();
  ResetReplayPlayback();
  ResetSettings();
  // world
  ResetWorld();
  ResetWeapons();
  ResetWorldMap();
  ResetTurnKeys();
  ResetSoundEvents();
  ResetModelTemplates();
  ResetNeededModels();
  ResetEmitterParticles();
  ResetPilotTuning();
  ResetGameState();
  // records, input, audio, effects
  ResetChampionship();
  ResetGameList();
  ResetPasswords();
  ResetInput();
  ResetSound();
  ResetTonePlayer();
  // The same call ShutDown makes. It comes before the textures and graphics below are reset, as
  // effects stand above the engine in the order.
  FreeFlameFrames();
  ResetParticles();
  // engine
  ResetTextures();
  ResetGraphics();
  SetupWorldBox();
  ResetRandom();
  // documents
  ResetDocuments();
  // framework
  ResetFileReplace();
  ResetFileLocks();
  ResetGameFolders();
  ResetFrameworkErrors();
  ResetApplication();
  ResetTrackedMemory();
  ResetCanvas();
  ResetClock();
}

}  // namespace vnr5
