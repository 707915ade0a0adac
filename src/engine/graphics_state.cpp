// The global graphics state.
#include "engine/graphics_state.h"

namespace vnr5 {

GraphicsState Graphics;

void ResetGraphics() {
  Graphics = GraphicsState();
}

uint32_t BufferUsage() {
  return Graphics.HardwareVertexProcessing ? kGfxUsageWriteOnly : kGfxUsageSoftwareProcessing;
}

uint32_t BufferPool() {
  return Graphics.HardwareVertexProcessing ? kGfxPoolDefault : kGfxPoolSystemMemory;
}

}  // namespace vnr5
