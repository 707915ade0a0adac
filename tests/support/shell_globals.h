// Puts every global of the game's units back to its start, so a shell test begins from a fresh
// program whatever the test before it left behind.
#pragma once

#include "audio/sound_player.h"
#include "effects/smoke.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "framework/message_box.h"
#include "shell/cameras.h"
#include "shell/frame_loop.h"
#include "shell/panel_clicks.h"
#include "shell/settings.h"
#include "shell/shell_host.h"
#include "shell/side_panel.h"
#include "shell/view_layout.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/model_templates.h"
#include "world/needed_models.h"
#include "world/sound_events.h"
#include "world/weapons.h"

namespace vnr5::testing {

inline void ResetShellGlobals() {
  ResetGameState();
  ResetRandom();
  ResetSettings();
  ResetEmitterParticles();
  ResetModelTemplates();
  ResetNeededModels();
  ResetSoundEvents();
  ResetSound();
  ResetFrameLoop();
  ResetViewLayout();
  ResetGraphics();
  ResetSidePanel();
  ResetCameras();
  ResetShell();
  ResetPanelClicks();
  ResetTurnKeys();
  ResetWeapons();
  ResetApplication();
}

}  // namespace vnr5::testing
