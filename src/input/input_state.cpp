// The input model's state.
#include "input/input_state.h"

namespace vnr5 {

InputState Input;

void ResetInput() {
  Input = InputState();
}

}  // namespace vnr5
