// The viewer's controls while a replay is on the screen: the Pause action stops and goes on,
// Right (or ".") steps one frame while paused, Up and Down (or "+" and "-") change the speed
// between x0.25 and x4, Home starts the replay again. The Replays dialog chooses a replay; it is
// played when the window comes back from the dialog, as every battle starts afresh then.
#pragma once

#include <string>

#include "input/actions.h"
#include "input/keys.h"
#include "shell/shell_host.h"

namespace vnr5 {

// A key pressed while a replay is on the screen, and the action it is bound to: true when it
// was one of the viewer's and acted.
bool ReplayKeyDown(const KeyId& key, std::optional<ControlAction> action);
// The Pause action while a replay is on the screen: the viewer's pause.
void ToggleReplayPause();
// The Replays dialog with the hooks removed; the replay it chooses waits for the window.
void OpenReplays(ShellHost& host);
// The replay to play once the window has prepared its next battle: --replay FILE.
void PlayReplayWhenReady(const std::string& file);
// The replay waiting to be played (from the dialog or the command line), read and played; a file
// that cannot be read or played is told instead. Nothing when none waits.
void PlayWaitingReplay();
// The panel's words for the replay on the screen: "Replay 01:23", with the speed when it is not
// x1; empty without one.
std::string ReplayCaption();

}  // namespace vnr5
