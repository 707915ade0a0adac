// A new game as the keys and the menu buttons start one: a Play game belongs to the logged-on
// player, who is asked for when nobody is logged on.
#pragma once

#include <cstdint>

#include "shell/shell_host.h"

namespace vnr5 {

// NewGame (mode 1 waiting, 2 running) after settling who plays. A running Play game with nobody
// logged on opens the Player List; if still nobody is logged on, the game is a Show game. A
// running Play game of a logged-on player keeps its result to record and puts the player's title
// in the caption.
void StartNewGame(bool show, int32_t mode, ShellHost& host);
// The caption names who plays: the logged-on player's short rank title and name, or the game's
// name when nobody is logged on.
void ShowPlayerInCaption(ShellHost& host);

}  // namespace vnr5
