// The message filter, the key table and the action codes.
#include "shell/controls.h"

#include <array>

#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/panel_clicks.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/start_game.h"
#include "world/body.h"
#include "world/flight.h"
#include "world/game_state.h"
#include "world/weapons.h"
#include "world/world_list.h"
#include "world/wrecks.h"

namespace vnr5 {

namespace {

// The steering flag of the fire key, after the six turn keys.
constexpr int32_t kGunFlag = kTurnKeyCount + 1;

struct SteeringKey {
  int32_t Key;
  int32_t Flag;  // turn key 1..6, or kGunFlag
};
constexpr std::array<SteeringKey, 13> kSteeringKeys = {{
    {kVkLeft, kTurnLeft},
    {kVkNumpad4, kTurnLeft},
    {kVkRight, kTurnRight},
    {kVkNumpad6, kTurnRight},
    {kVkUp, kNoseDown},
    {kVkNumpad8, kNoseDown},
    {kVkDown, kNoseUp},
    {kVkNumpad2, kNoseUp},
    {kVkPageUp, kRollLeft},
    {kVkNumpad9, kRollLeft},
    {kVkPageDown, kRollRight},
    {kVkNumpad3, kRollRight},
    {kVkControl, kGunFlag},
}};

struct ActionKey {
  int32_t Key;
  int32_t Action;
};
constexpr std::array<ActionKey, 8> kActionKeys = {{
    {kVkA, kActionFaster},
    {kVkZ, kActionSlower},
    {kVkSpace, kActionRocket},
    {kVkEnter, kActionEnter},
    {kVkClear, kActionClear},
    {kVkD, kActionDestroyAll},
    {kVkE, kActionWrecks},
    {kVkF, kActionFire},
}};

// The E key's burst of wreck pieces at the player's ship.
constexpr int32_t kBurstPieces = 52;
constexpr double kBurstPieceSize = 3.0;
// Health the Q key gives the player's ship.
constexpr int32_t kRepairedHealth = 30;

void SetSteering(int32_t key, bool held) {
  for (const SteeringKey& s : kSteeringKeys) {
    if (s.Key != key) continue;
    if (s.Flag == kGunFlag) {
      Weapons.FireKeyHeld = held;
    } else {
      SetTurnKey(s.Flag, held);
    }
  }
}

bool IsTestAction(int32_t action) {
  return action == kActionDestroyAll || action == kActionWrecks || action == kActionFire;
}

// The test keys' actions only with TESTKEYS on: a slip from A must not wreck the battle.
int32_t ActionOfKey(int32_t key) {
  for (const ActionKey& a : kActionKeys) {
    if (a.Key == key && (Settings.TestKeys || !IsTestAction(a.Action))) return a.Action;
  }
  return 0;
}

// Keys that act without an action code.
void CommandKey(int32_t key, ShellHost& host) {
  switch (key) {
    case kVkN:
      StartNewGame(false, kModeRunning, host);
      break;
    case kVkS:
      StartNewGame(true, kModeRunning, host);
      break;
    case kVkP:
      FrameLoop.Paused = !FrameLoop.Paused;
      break;
    case kVkI:
      Settings.Assist = Settings.Assist == 0 ? 1 : 0;
      break;
    case kVkQ:
      if (!Settings.TestKeys) break;
      if (Body* ship = World.At(PlayerIndex)) ship->Health = kRepairedHealth;
      break;
    case kVkEscape:
      if (Shell.VisibleMemo == ShellMemo::Help) {
        HideMemos(host);
        SidePanel.HelpButton.Dirty = true;
      }
      break;
    case kVkG:
      OpenGameList(host);
      break;
    default:
      break;
  }
}

void LaunchPlayerRocket() {
  if (Body* ship = World.At(PlayerIndex)) ship->LaunchRocket();
}

// Enter starts the waiting game, fires in a running one and starts the next after the end. The
// waiting world is placed afresh as every other battle is, so a numbered battle started with
// Enter is the one the N and S keys, the buttons and the tool start.
void EnterStep(ShellHost& host) {
  switch (Game.GameMode) {
    case kModeRunning:
      LaunchPlayerRocket();
      break;
    case kModeWaiting:
    case kModeEnded:
      Game.GameResult = kResultOpen;
      Game.GameMode = kModeWaiting;
      StartNewGame(Game.ShowMode, kModeRunning, host);
      break;
    default:
      break;
  }
}

// Every body turns into fire and is gone; the player's ship among them loses the game.
void DestroyAll() {
  for (int32_t slot = 1; slot <= World.SlotCount; ++slot) {
    Body* body = World.At(slot);
    if (!body) continue;
    body->BecomeFire();
    World.Remove(slot);
  }
}

}  // namespace

bool AppMessage(const AppMsg& msg, ShellHost& host) {
  int32_t action = 0;
  switch (msg.Kind) {
    case MessageKind::KeyDown:
      SetSteering(msg.Key, true);
      CommandKey(msg.Key, host);
      action = ActionOfKey(msg.Key);
      // Enter held on would start the battle and then fire into it.
      if (action == kActionEnter && msg.AutoRepeat) action = 0;
      break;
    case MessageKind::KeyUp:
      SetSteering(msg.Key, false);
      break;
    case MessageKind::LeftButtonDown:
      PanelButtonDown(msg.X, msg.Y, host);
      break;
    case MessageKind::MouseMove:
      PanelMouseMove(msg.ScreenX, host);
      break;
    case MessageKind::LeftButtonUp:
      PanelButtonUp(msg.ScreenX, host);
      break;
    default:
      break;
  }
  if (action != 0) DoGameAction(action, host);
  return action != 0;
}

void DoGameAction(int32_t code, ShellHost& host) {
  double speedStep = 0;
  switch (code) {
    case kActionFaster:
      speedStep = kSpeedKeyStep;
      break;
    case kActionSlower:
      speedStep = -kSpeedKeyStep;
      break;
    case kActionRocket:
      LaunchPlayerRocket();
      break;
    case kActionEnter:
      EnterStep(host);
      break;
    case kActionDestroyAll:
      DestroyAll();
      break;
    case kActionWrecks:
      SpawnWrecks(PlayerIndex, kBurstPieces, kBurstPieceSize);
      break;
    case kActionFire:
      SpawnFire(kSpawnFireNumber);
      break;
    default:
      break;
  }
  // The action may have emptied or refilled the player's slot.
  if (Body* ship = World.At(PlayerIndex)) {
    ship->RotateBy({0, 0, 0});
    ship->ChangeSpeed(speedStep);
  }
}

void FormKeyDown(int32_t key, ShellHost& host) {
  if (key == kVkEscape) HideMemos(host);
}

void ToggleHelp(ShellHost& host) {
  switch (Shell.VisibleMemo) {
    case ShellMemo::Help:
      ShowMemo(ShellMemo::HowToPlay, host);
      break;
    case ShellMemo::HowToPlay:
      HideMemos(host);
      break;
    default:
      ShowMemo(ShellMemo::Help, host);
      break;
  }
  SidePanel.HelpButton.Dirty = true;
}

void PauseRunningBattle() {
  // Once won or lost the battle only counts down to its end; a pause then would carry over to
  // the next battle.
  if (Game.GameMode == kModeRunning && Game.GameResult == kResultOpen) FrameLoop.Paused = true;
}

void ClearHeldKeys() {
  ResetTurnKeys();
  Weapons.FireKeyHeld = false;
  // The button's release may go to another window too; the thumb must not follow a free mouse.
  PanelClicks.DraggingVolume = false;
}

}  // namespace vnr5
