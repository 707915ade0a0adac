// What the fuzz targets share: a private folder for the files a reader opens by name, the input
// written there, quiet messages, and a picture decoded and placed as the game loads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "framework/bitmap.h"
#include "framework/picture_codecs.h"

namespace vnr5::fuzz {

// Writes the input as the file `name` in a folder of this run's own (removed when the program
// ends) and returns its path.
std::string WriteInput(const std::string& name, const uint8_t* data, std::size_t size);
// The path of `name` in that folder.
std::string ScratchFile(const std::string& name);

// Messages for the user go nowhere, and the ones told once are forgotten: a reader that tells a
// damaged file does so on every input.
void SilenceMessages();

using PictureDecoder = bool (*)(const uint8_t*, std::size_t, DecodedPicture&, std::string&);
// Decodes the bytes and, when they decode, places the picture on a Bitmap of each group as
// Bitmap::LoadFromFile does.
void DecodeAndPlace(PictureDecoder decode, const uint8_t* data, std::size_t size,
                    std::initializer_list<BitmapGroup> groups);

}  // namespace vnr5::fuzz
