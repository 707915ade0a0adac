// The input model's state: the player's bindings in use and what the pad and the pointer hold.
// The window sets the bindings from the file at its start and from the Controls dialog; every
// other run keeps the defaults.
#pragma once

#include "input/bindings.h"
#include "input/pad_routing.h"

namespace vnr5 {

struct InputState {
  ControlBindings Bindings = DefaultBindings();
  // The actions the pad holds, and the turns the pointer holds in mouse flight.
  PadRouter Pad;
  PadRouter Pointer;
};
extern InputState Input;
void ResetInput();

}  // namespace vnr5
