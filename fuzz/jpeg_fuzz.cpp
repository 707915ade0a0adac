// JPEG pictures as textures read them, stretched onto the picture.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vnr5::fuzz::DecodeAndPlace(vnr5::DecodeJpeg, data, size, {vnr5::BitmapGroup::Document});
  return 0;
}
