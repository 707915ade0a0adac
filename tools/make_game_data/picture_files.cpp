// Picture file writers. JPEG and GIF are encoded in memory and then written, so a failing disk is
// reported like any other write error; the GIF is one 256-colour frame.
#include "picture_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <gif_lib.h>
// clang-format on

#include "framework/bitmap.h"

namespace vnr5::data {

namespace {

// Converts painted pictures to encoded files, turning float components to bytes where a format
// needs them. The JPEG and GIF writers fill a memory buffer and hand it to WriteFileBytes, while
// the BMP writer fills the game's Bitmap and lets that save itself. Error messages start with the
// path, so a caller can show them unchanged.
uint8_t Byte(float component) {
  return static_cast<uint8_t>(std::lround(Clamp01(component) * 255));
}

// giflib's output callback: the encoder's bytes go into the vector given as user data.
int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  // The vector is the one WriteGif passes to EGifOpen; returning the full length tells giflib that
  // the write succeeded.
  auto& bytes = *static_cast<std::vector<uint8_t>*>(gif->UserData);
  bytes.insert(bytes.end(), data, data + length);
  return length;
}

}  // namespace

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so a late write error is seen by the check below, as is a failed
  // open.
  out.close();
  if (!out) error = path + ": cannot write the file";
  return static_cast<bool>(out);
}

bool WriteBmp(const Picture& picture, const std::string& path, std::string& error) {
  Bitmap bitmap(BitmapGroup::Shell);
  bitmap.Init(picture.Width, picture.Height, 3);
  // A width that Init did not keep is reported before any pixel is set.
  if (bitmap.Width != picture.Width) {
    error = path + ": width " + std::to_string(picture.Width) + " is not a multiple of 4";
    return false;
  }
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const Rgb c = picture.Get(x, y);
      // Red goes in the low byte, the reverse of FromHex: pure red is 0x0000FF.
      bitmap.SetPixel(x, y, Byte(c.R) | Byte(c.G) << 8 | Byte(c.B) << 16);
    }
  }
  if (!bitmap.SaveToFile(path)) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

bool WriteJpeg(const Picture& picture, const std::string& path, int quality, std::string& error) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before the compressor is created.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // A null buffer makes libjpeg allocate and grow its own, which the caller then has to free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.Width);
  info.image_height = static_cast<JDIMENSION>(picture.Height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space and reset the quality, hence this order.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<std::size_t>(picture.Width * 3));
  while (info.next_scanline < info.image_height) {
    // Rows are packed without padding, and next_scanline advances with each written row.
    const auto offset = static_cast<std::size_t>(info.next_scanline) * row.size();
    std::copy_n(picture.Pixels.begin() + static_cast<std::ptrdiff_t>(offset), row.size(),
                row.begin());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Buffer and size are final only after this call.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
  return WriteFileBytes(path, std::vector<uint8_t>(buffer, buffer + size), error);
}

bool WriteGif(const IndexedPicture& picture, const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &code);
  if (gif == nullptr) {
    error = path + ": " + GifErrorString(code);
    return false;
  }
  GifColorType colours[256];
  for (int i = 0; i < 256; ++i) {
    const Rgb c = picture.Palette[static_cast<std::size_t>(i)];
    colours[i] = {Byte(c.R), Byte(c.G), Byte(c.B)};
  }
  ColorMapObject* map = GifMakeMapObject(256, colours);
  // The chain stops at the first failure; the image has no local map and uses the screen's.
  bool ok = map != nullptr &&
            EGifPutScreenDesc(gif, picture.Width, picture.Height, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, picture.Width, picture.Height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> line(static_cast<std::size_t>(picture.Width));
  for (int y = 0; ok && y < picture.Height; ++y) {
    std::copy_n(picture.Indices.begin() + static_cast<std::ptrdiff_t>(y * picture.Width),
                picture.Width, line.begin());
    ok = EGifPutLine(gif, line.data(), picture.Width) == GIF_OK;
  }
  // The error is read before closing, because closing frees gif.
  if (!ok) error = path + ": " + GifErrorString(gif->Error);
  GifFreeMapObject(map);
  // Closing runs even after a failure and emits the last bytes; an earlier error message is kept.
  if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
    error = path + ": " + GifErrorString(code);
    ok = false;
  }
  return ok && WriteFileBytes(path, bytes, error);
}

}  // namespace vnr5::data
