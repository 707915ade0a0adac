// Writing pictures in the three formats the game decodes: BMP (24 bits per pixel, through the
// game's own fast bitmap), JPEG and GIF, and plain bytes. Each returns false and says why in
// `error` on failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"
#include "textures.h"

namespace vnr5::data {

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool WriteBmp(const Picture& picture, const std::string& path, std::string& error);
bool WriteJpeg(const Picture& picture, const std::string& path, int quality, std::string& error);
bool WriteGif(const IndexedPicture& picture, const std::string& path, std::string& error);

}  // namespace vnr5::data
