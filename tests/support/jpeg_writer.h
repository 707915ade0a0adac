// Writes a small single-colour JPEG file for tests, through libjpeg's own compressor.
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vnr5::testing {

// Fills one row with the colour and hands that same row to the compressor for every scanline,
// returning false when the file cannot be opened or closed.
inline bool WriteJpeg(const std::string& path, int width, int height, uint8_t red, uint8_t green,
                      uint8_t blue) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are picked from in_color_space, so that is set first; a quality chosen before
  // this call would be overwritten.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (std::size_t i = 0; i < row.size(); i += 3) {
    row[i] = red;
    row[i + 1] = green;
    row[i + 2] = blue;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  return std::fclose(file) == 0;
}

}  // namespace vnr5::testing
