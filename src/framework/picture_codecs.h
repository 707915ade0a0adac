// Picture files decoded into plain pixels (BMP of our own, JPEG through libjpeg-turbo, the first
// frame of a GIF through giflib) and the smooth stretch that puts them onto a Bitmap. Every
// decoder checks sizes before it allocates and turns any fault of the file into false and a
// message; none of them ever ends the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/framework_config.h"

namespace vnr5 {

// Whether a picture of the declared size may be decoded; when not, says why in `error`.
bool PictureSizeAllowed(int64_t width, int64_t height, std::string& error);

struct DecodedPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  // Width x Height pixels of 4 bytes (blue, green, red, 0), bottom row first, without padding:
  // the layout of a 4-byte Bitmap.
  std::vector<uint8_t> Pixels;
};

// Reads a whole picture file, refusing files larger than any picture we accept could need.
bool ReadPictureFile(const std::string& fileName, std::vector<uint8_t>& bytes, std::string& error);

// Each decoder fills `picture` and returns true, or leaves it empty (0 x 0), returns false and
// says why in `error`.
bool DecodeBmp(const uint8_t* data, std::size_t size, DecodedPicture& picture, std::string& error);
bool DecodeJpeg(const uint8_t* data, std::size_t size, DecodedPicture& picture, std::string& error);
bool DecodeGif(const uint8_t* data, std::size_t size, DecodedPicture& picture, std::string& error);

// Resamples a picture onto another size by area averaging: every target pixel is the mean of the
// source area it covers, weighted by the covered fraction of each source pixel, computed in exact
// integer arithmetic so every machine gets the same bytes. Rows of both are `bytesPerPixel` x
// their width bytes, in the same row order; every byte of a pixel is averaged on its own.
void StretchPixels(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                   uint8_t* target, int32_t targetWidth, int32_t targetHeight,
                   int32_t bytesPerPixel);

}  // namespace vnr5
