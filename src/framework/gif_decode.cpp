// Gif decoding (to come).
#include "framework/picture_codecs.h"

namespace vnr5 {

bool DecodeGif(const uint8_t*, std::size_t, DecodedPicture& picture, std::string& error) {
  picture = DecodedPicture{};
  error = "GIF decoding is not available yet";
  return false;
}

}  // namespace vnr5
