// Model files as the game loads them, with their texture names resolved against the current
// folder (scripts/fuzz runs this target in a folder of small textures under the game's names)
// and a device that accepts every texture. The stream holds as many bytes as the input rather
// than the 9 MB the game gives every model: the reader sees the same bytes, and zeroing 9 MB
// would take most of each run.
#include "engine/gfx_null_device.h"
#include "engine/graphics_state.h"
#include "engine/random.h"
#include "engine/textures.h"
#include "framework/byte_stream.h"
#include "fuzz_support.h"
#include "world/body.h"
#include "world/particle_counts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  static NullGfxDevice device;
  fuzz::SilenceMessages();
  ResetTextures();
  ResetGraphics();
  ResetRandom();
  ResetEmitterParticles();
  Graphics.Device = &device;
  ByteStream stream;
  stream.Init(static_cast<int32_t>(size));
  stream.LoadFile(fuzz::WriteInput("MODEL.DES", data, size));
  Body body;
  if (stream.ErrorCode == kStreamOk) body.LoadFromStream(stream);
  return 0;
}
