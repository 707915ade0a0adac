// GIF pictures as textures read them: the first frame on its screen, stretched onto the picture.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vnr5::fuzz::DecodeAndPlace(vnr5::DecodeGif, data, size, {vnr5::BitmapGroup::Document});
  return 0;
}
