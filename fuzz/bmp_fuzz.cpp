// BMP pictures as textures and documents read them, and as the shell reads its panel pictures.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vnr5::BitmapGroup;
  vnr5::fuzz::DecodeAndPlace(vnr5::DecodeBmp, data, size,
                             {BitmapGroup::Document, BitmapGroup::Shell});
  return 0;
}
