// The gamepad under the player's bindings: each read of the pad becomes presses and releases of
// the actions bound to its buttons and axis halves, as keys would give them. An axis half counts
// beyond its dead zone and gives the share of the rest of its travel, which the turns take in
// proportion (a stick held all the way turns as the held key does). A pad that goes away, or
// reads while the window is not in front, lets go of everything it held.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "input/pad_state.h"
#include "shell/shell_host.h"
#include "ui/control_bindings.h"

namespace vnr5 {

struct PadChange {
  ControlAction Action;
  // 0 lets go; above 0 the action is held, by that share of a full turn for the turns.
  float Share;
};

class PadRouter {
 public:
  // What changed since the last read: presses, releases, and new shares of held turns.
  std::vector<PadChange> Update(const ControlBindings& bindings, const PadState& pad);
  // Everything held is let go (the window lost the focus and let go of it itself).
  void Forget() { held_ = {}; }

 private:
  std::array<float, kControlActionCount> held_{};
};

// The share of an input: a button 0 or 1; an axis half beyond the dead zone scaled to 0..1.
float PadShare(const ControlBindings& bindings, const PadState& pad, std::string_view input);

// Carries a change out as the action's keys would: a turn is held by its share, the other game
// actions reach the game's filter as their original key pressed or let go, and the window's own
// actions are passed to `windowAction` when pressed.
void ApplyPadChange(const PadChange& change, ShellHost& host,
                    const std::function<void(ControlAction)>& windowAction);

// The input a player binds by pressing it: the first button down, else the first axis half pushed
// past half way; empty for none.
std::string PushedPadInput(const PadState& pad);

// Whether the action turns the ship, and the turn key it holds (1..6).
bool IsTurnAction(ControlAction action);
int32_t TurnKeyOf(ControlAction action);

}  // namespace vnr5
