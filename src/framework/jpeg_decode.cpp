// Jpeg decoding (to come).
#include "framework/picture_codecs.h"

namespace vnr5 {

bool DecodeJpeg(const uint8_t*, std::size_t, DecodedPicture& picture, std::string& error) {
  picture = DecodedPicture{};
  error = "JPEG decoding is not available yet";
  return false;
}

}  // namespace vnr5
