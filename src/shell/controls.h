// The game's controls: keys pressed and let go at the window, the pad's reads and the pointer's
// motion in mouse flight, each turned into the player's actions under the bindings in use
// (Input.Bindings) and carried out here. What reaches the battle goes through TakeBattleInput
// (shell/battle_inputs.h): held turns and the gun set the steering flags the world step reads for
// the player's ship, the other actions act at once. While a replay plays, the viewer's keys act
// instead (shell/replay_controls.h).
#pragma once

#include "input/actions.h"
#include "input/keys.h"
#include "input/pad_state.h"
#include "shell/shell_host.h"

namespace vnr5 {

// A key pressed at the window while Shell.IdleHooksInstalled: its action under the bindings, or
// for a key bound to none Esc (hides Help), the numeric pad's 5 without Num Lock (points the
// velocity along the nose) and, with TESTKEYS on, the test keys Q, D, E and F. `autoRepeat` when
// the keyboard repeats it; `system` when pressed with Alt: then nothing acts. True when the game
// keeps the key from the window.
bool KeyDown(const PressedKey& key, bool autoRepeat, bool system, ShellHost& host);
// A key let go: a held action is let go. True when the game keeps the key from the window.
bool KeyUp(const PressedKey& key, bool system, ShellHost& host);
// An action pressed, by its key or the pad; the window's own actions (Help, full screen, the
// Controls dialog) act once per press, never repeated. True when the window must not see the
// action's key.
bool ActionDown(ControlAction action, bool autoRepeat, ShellHost& host);
// An action let go: the turns and the gun stop. True when the window must not see the key.
bool ActionUp(ControlAction action);
// A key that reaches the window itself, with a memo up or passed on by KeyDown: any key puts the
// How-to-play card away, the Help key steps from Help on to the card, Esc hides the memos.
void WindowKeyDown(const PressedKey& key, bool autoRepeat, ShellHost& host);

// A read of the pad, while the window is in front: the actions bound to its inputs pressed and let
// go as their keys would be, the turns held by the stick's share.
void SteerByPad(const PadState& pad, ShellHost& host);
// Whatever the pad held counts as let go: the focus moved away and the window let go of it.
void ForgetPad();
// Whether the mouse steers now: switched on, the window in front, the platform able to move the
// pointer, a battle running and not decided, not paused, no memo and the game's hooks in place.
bool MouseFlies(bool windowActive, bool pointerMovable);
// The pointer's motion over one frame of mouse flight, in pixels (down positive): the turns.
void SteerByPointer(int dx, int dy, ShellHost& host);
// Mouse flight ends: the turns the pointer held stop.
void LetGoOfPointer(ShellHost& host);

// The Help action: the Help memo shown; pressed again, the How-to-play card in its place; pressed
// once more, nothing shown.
void ToggleHelp(ShellHost& host);
// A running battle not yet won or lost stands still with the "Pause" text; P lets it go on.
// Nothing otherwise.
void PauseRunningBattle();
// Lets go of every steering key, the fire key and the slider's thumb, as when the window loses
// the focus and their releases would never arrive.
void ClearHeldKeys();

}  // namespace vnr5
