// Running the game without a window.
#include "shell/headless_game.h"

#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/prepare_game.h"
#include "shell/program_state.h"
#include "shell/render_scale.h"
#include "shell/settings.h"
#include "world/game_state.h"
#include "world/needed_models.h"

namespace vnr5 {

namespace {

// Longer than the pacing ever waits, so every idle call of a running battle is a frame.
constexpr uint32_t kClockStepMs = 1000;

// The Easy button's level and the Game List's number.
void ChooseBattle(const HeadlessOptions& options) {
  Game.Level = options.Level;
  if (options.Game != 0) {
    Game.GameNumber = options.Game;
    Game.RandomGame = false;
  }
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : clock_(options.FrameRate > 0 ? SteppingClock(1000, static_cast<uint32_t>(options.FrameRate))
                                   : SteppingClock(kClockStepMs)) {
  SetGameClock(&clock_);
  StartUpOptions startUp;
  startUp.Graphics = options.Graphics;
  startUp.Sound = options.Sound;
  startUp.ClientWidth = options.ClientWidth;
  startUp.ClientHeight = options.ClientHeight;
  ready_ = StartUp(startUp);
  if (!ready_) return;
  // The clock steps a second per frame here, which says nothing of the machine: the views are
  // rendered at the main view's own size.
  Settings.RenderScale = kFullRenderScale;
  ApplyRenderScale();
  if (options.FrameRate > 0) Settings.ForceFramesPerSecond = options.FrameRate;
  ChooseBattle(options);
  PrepareGame();
  // A model file the game needs has been reported; the battle would not be the game's.
  ready_ = NeededModels.Failures.empty();
  if (!ready_) return;
  NewGame(options.Show, kModeRunning);
}

HeadlessGame::~HeadlessGame() {
  ShutDown();
  // The next game in this process starts from a fresh program's state, its clock included.
  ResetProgramState();
}

void HeadlessGame::Idle() {
  bool done = true;
  AppIdle(done);
}

void HeadlessGame::NextBattle(const HeadlessOptions& options) {
  ChooseBattle(options);
  NewGame(options.Show, kModeRunning);
}

}  // namespace vnr5
