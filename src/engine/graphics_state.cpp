// The global graphics state.
#include "engine/graphics_state.h"

namespace vnr5 {

GraphicsState Graphics;

void ResetGraphics() {
  Graphics = GraphicsState();
}

}  // namespace vnr5
