// The player's actions carried out, and the keys, pad and pointer that give them.
#include "shell/controls.h"

#include "input/input_state.h"
#include "input/key_routing.h"
#include "input/mouse_flight.h"
#include "shell/battle_inputs.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/panel_clicks.h"
#include "shell/replay_controls.h"
#include "shell/replay_playback.h"
#include "shell/settings.h"
#include "shell/side_panel.h"
#include "shell/start_game.h"
#include "world/flight.h"
#include "world/game_state.h"

namespace vnr5 {

namespace {

// The turn key (1..6) of a turn action.
int32_t TurnKeyOf(ControlAction action) {
  // The turn actions come first, in the turn keys' order.
  static_assert(static_cast<int>(ControlAction::TurnLeft) + 1 == kTurnLeft &&
                static_cast<int>(ControlAction::RollRight) + 1 == kRollRight &&
                kTurnActionCount == kTurnKeyCount);
  return static_cast<int32_t>(action) + 1;
}

bool IsWindowAction(ControlAction action) {
  return action == ControlAction::Help || action == ControlAction::FullScreen ||
         action == ControlAction::Controls;
}

void Take(BattleInputKind kind) {
  TakeBattleInput({kind, 0, 0});
}

void TakeTurn(int32_t key, float share) {
  TakeBattleInput({BattleInputKind::Turn, key, share});
}

void TakeGun(bool held) {
  TakeBattleInput({BattleInputKind::Gun, 0, held ? 1.0f : 0.0f});
}

// Enter starts the waiting game, fires in a running one and starts the next after the end. The
// waiting world is placed afresh as every other battle is, so a numbered battle started with
// Enter is the one the N and S keys, the buttons and the tool start.
void EnterStep(ShellHost& host) {
  switch (Game.GameMode) {
    case kModeRunning:
      Take(BattleInputKind::Rocket);
      return;
    case kModeWaiting:
    case kModeEnded:
      Game.GameResult = kResultOpen;
      Game.GameMode = kModeWaiting;
      StartNewGame(Game.ShowMode, kModeRunning, host);
      break;
    default:
      break;
  }
  // The new battle's ship, like every ship a key acts on, lines its velocity up with its nose.
  Take(BattleInputKind::Realign);
}

// A key bound to no action. The test keys act only with TESTKEYS on: a slip from A must not wreck
// the battle. True when the key is kept from the window.
bool UnboundKeyDown(const KeyId& key, ShellHost& host) {
  switch (key.Code) {
    case kKeyEscape:
      if (Shell.VisibleMemo == ShellMemo::Help) {
        HideMemos(host);
        SidePanel.HelpButton.Dirty = true;
      }
      return false;
    case kKeyClear:
      Take(BattleInputKind::Realign);
      return true;
    case 'Q':
      if (!Settings.TestKeys) return false;
      Take(BattleInputKind::Repair);
      return false;
    case 'D':
    case 'E':
    case 'F':
      if (!Settings.TestKeys) return false;
      Take(key.Code == 'D'   ? BattleInputKind::DestroyAll
           : key.Code == 'E' ? BattleInputKind::Wrecks
                             : BattleInputKind::Fire);
      return true;
    default:
      return false;
  }
}

void ApplyPadChange(const PadChange& change, ShellHost& host) {
  if (IsTurnAction(change.Action)) {
    TakeTurn(TurnKeyOf(change.Action), change.Share);
  } else if (change.Share > 0) {
    ActionDown(change.Action, false, host);
  } else {
    ActionUp(change.Action);
  }
}

void ApplyPadChanges(const std::vector<PadChange>& changes, ShellHost& host) {
  for (const PadChange& change : changes) ApplyPadChange(change, host);
}

}  // namespace

bool KeyDown(const PressedKey& key, bool autoRepeat, bool system, ShellHost& host) {
  const std::optional<ControlAction> action = ActionOfKey(Input.Bindings, key);
  if (system) return action && IsWindowAction(*action);
  if (ReplayPlaying() && ReplayKeyDown(key.Key, action)) return true;
  if (action) return ActionDown(*action, autoRepeat, host);
  return UnboundKeyDown(key.Key, host);
}

bool KeyUp(const PressedKey& key, bool system, ShellHost&) {
  const std::optional<ControlAction> action = ActionOfKey(Input.Bindings, key);
  if (!action) return false;
  if (system) return IsWindowAction(*action);
  return ActionUp(*action);
}

bool ActionDown(ControlAction action, bool autoRepeat, ShellHost& host) {
  switch (action) {
    case ControlAction::TurnLeft:
    case ControlAction::TurnRight:
    case ControlAction::NoseDown:
    case ControlAction::NoseUp:
    case ControlAction::RollLeft:
    case ControlAction::RollRight:
      TakeTurn(TurnKeyOf(action), 1);
      return false;
    case ControlAction::Gun:
      TakeGun(true);
      return false;
    case ControlAction::Faster:
      Take(BattleInputKind::Faster);
      return true;
    case ControlAction::Slower:
      Take(BattleInputKind::Slower);
      return true;
    case ControlAction::Rocket:
      Take(BattleInputKind::Rocket);
      return true;
    case ControlAction::Enter:
      // Enter held on would start the battle and then fire into it.
      if (autoRepeat) return false;
      EnterStep(host);
      return true;
    case ControlAction::Pause:
      if (ReplayPlaying()) {
        ToggleReplayPause();
      } else {
        Take(BattleInputKind::Pause);
      }
      return false;
    case ControlAction::Aids:
      Settings.Assist = Settings.Assist == 0 ? 1 : 0;
      return false;
    case ControlAction::NewPlay:
      StartNewGame(false, kModeRunning, host);
      return false;
    case ControlAction::NewShow:
      StartNewGame(true, kModeRunning, host);
      return false;
    case ControlAction::GameList:
      OpenGameList(host);
      return false;
    case ControlAction::Replays:
      OpenReplays(host);
      return false;
    case ControlAction::Help:
      if (!autoRepeat) ToggleHelp(host);
      return true;
    case ControlAction::FullScreen:
      if (!autoRepeat) host.ToggleFullScreen();
      return true;
    case ControlAction::Controls:
      if (!autoRepeat) host.ShowControls();
      return true;
    case ControlAction::Count:
      break;
  }
  return false;
}

bool ActionUp(ControlAction action) {
  if (IsTurnAction(action)) TakeTurn(TurnKeyOf(action), 0);
  if (action == ControlAction::Gun) TakeGun(false);
  return IsWindowAction(action);
}

void WindowKeyDown(const PressedKey& key, bool autoRepeat, ShellHost& host) {
  // Any key puts the card away, and does nothing else.
  if (Shell.VisibleMemo == ShellMemo::HowToPlay) {
    if (!autoRepeat) HideMemos(host);
    return;
  }
  // The game's keys are off under a memo; the Help key still steps on to the card.
  if (Shell.VisibleMemo == ShellMemo::Help &&
      ActionOfKey(Input.Bindings, key) == ControlAction::Help) {
    if (!autoRepeat) ToggleHelp(host);
    return;
  }
  if (key.Key.Code == kKeyEscape) HideMemos(host);
}

void SteerByPad(const PadState& pad, ShellHost& host) {
  ApplyPadChanges(Input.Pad.Update(Input.Bindings, pad), host);
}

void ForgetPad() {
  Input.Pad.Forget();
}

bool MouseFlies(bool windowActive, bool pointerMovable) {
  return Input.Bindings.MouseFlight && windowActive && pointerMovable && Shell.IdleHooksInstalled &&
         Shell.VisibleMemo == ShellMemo::None && Game.GameMode == kModeRunning &&
         Game.GameResult == kResultOpen && !FrameLoop.Paused && !ReplayPlaying();
}

void SteerByPointer(int dx, int dy, ShellHost& host) {
  const PadState stick = MouseStick(dx, dy, Input.Bindings.MouseSensitivity);
  ApplyPadChanges(Input.Pointer.Update(MouseStickBindings(), stick), host);
}

void LetGoOfPointer(ShellHost& host) {
  ApplyPadChanges(Input.Pointer.Update(MouseStickBindings(), PadState{}), host);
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
  if (Game.GameMode != kModeRunning || Game.GameResult != kResultOpen || FrameLoop.Paused) return;
  if (ReplayPlaying()) {
    ToggleReplayPause();
  } else {
    Take(BattleInputKind::Pause);
  }
}

void ClearHeldKeys() {
  Take(BattleInputKind::LetGo);
  // The button's release may go to another window too; the thumb must not follow a free mouse.
  PanelClicks.DraggingVolume = false;
}

}  // namespace vnr5
