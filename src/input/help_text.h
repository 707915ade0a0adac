// The Help memo's and the How-to-play card's lines, made from the player's bindings: they name
// the keys as they are bound now, never a fixed table.
#pragma once

#include <string>
#include <vector>

#include "input/bindings.h"

namespace vnr5 {

// The keys of an action as the player reads them ("Left or Num+4"), "no key" when it has none.
std::string KeysText(const ControlBindings& bindings, ControlAction action);
// Every action with its keys, one memo line each; text lines start with a space.
std::vector<std::string> HelpLines(const ControlBindings& bindings);
// The first-start card: what the battle is, the keys that fly and fight, the levels, Play and
// Show, and where the rest is.
std::vector<std::string> HowToPlayLines(const ControlBindings& bindings);

}  // namespace vnr5
