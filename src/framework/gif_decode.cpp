// GIF decoding through giflib: the first frame only, placed on the logical screen. Pixels the
// frame does not cover, and its transparent colour, stay black (zero), as on a freshly cleared
// picture. The file is read from memory, so giflib never touches the file system.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

struct MemoryReader {
  const uint8_t* Data;
  std::size_t Size;
  std::size_t Position;
};

int ReadMemory(GifFileType* gif, GifByteType* destination, int count) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t n =
      std::min(static_cast<std::size_t>(std::max(count, 0)), reader->Size - reader->Position);
  if (n > 0) std::memcpy(destination, reader->Data + reader->Position, n);
  reader->Position += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

std::string GifError(int code) {
  if (code == D_GIF_ERR_READ_FAILED) return "file truncated";
  const char* text = GifErrorString(code);
  return text ? text : "error " + std::to_string(code);
}

// The fewest bytes of LZW data that can hold `pixels` pixels. A code is at most 12 bits and
// stands for a string of at most 4096 pixels, as the code table has no more entries than that.
int64_t LeastLzwBytes(int64_t pixels) {
  constexpr int64_t kLongestString = 4096;
  constexpr int64_t kWidestCode = 12;
  return (pixels * kWidestCode + kLongestString * 8 - 1) / (kLongestString * 8);
}

bool Fail(DecodedPicture& picture, std::string& error, const std::string& why) {
  picture = DecodedPicture{};
  error = "GIF: " + why;
  return false;
}

}  // namespace

bool DecodeGif(const uint8_t* data, std::size_t size, DecodedPicture& picture, std::string& error) {
  picture = DecodedPicture{};
  MemoryReader reader{data, size, 0};
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadMemory, &code));
  if (!gif) return Fail(picture, error, GifError(code));
  // The logical screen is judged before anything else is read.
  std::string why;
  if (!PictureSizeAllowed(gif->SWidth, gif->SHeight, why)) return Fail(picture, error, why);

  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
      return Fail(picture, error, GifError(gif->Error));
    }
    if (record == TERMINATE_RECORD_TYPE) return Fail(picture, error, "no picture in the file");
    if (record == EXTENSION_RECORD_TYPE) {
      int extensionCode = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &extensionCode, &block) == GIF_ERROR) {
        return Fail(picture, error, GifError(gif->Error));
      }
      if (extensionCode == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock control{};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
          transparent = control.TransparentColor;
        }
      }
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
          return Fail(picture, error, GifError(gif->Error));
        }
      }
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return Fail(picture, error, GifError(gif->Error));

  const GifImageDesc& frame = gif->Image;
  // A screen of size 0 (some writers leave it out) takes the frame's extent.
  const int32_t width = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
  const int32_t height = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
  if (!PictureSizeAllowed(width, height, why) ||
      !PictureSizeAllowed(frame.Width, frame.Height, why)) {
    return Fail(picture, error, why);
  }
  if (frame.Width <= 0 || frame.Height <= 0) return Fail(picture, error, "empty first frame");
  // The picture costs its screen, which may be far larger than the first frame (a 1 x 1 frame on
  // a 4096 x 4096 screen). The data left must be able to fill the larger of the two, as a GIF
  // whose frame covers its screen must, so the work stays in proportion to the file.
  const int64_t framePixels = int64_t{frame.Width} * frame.Height;
  const bool screenLarger = int64_t{width} * height > framePixels;
  const int64_t needed = LeastLzwBytes(screenLarger ? int64_t{width} * height : framePixels);
  const auto left = static_cast<int64_t>(reader.Size - reader.Position);
  if (left < needed) {
    const std::string what =
        screenLarger ? "a picture of " + std::to_string(width) + " x " + std::to_string(height)
                     : "a first frame of " + std::to_string(frame.Width) + " x " +
                           std::to_string(frame.Height);
    return Fail(picture, error,
                "the file is too short for " + what + " (" + std::to_string(left) +
                    " bytes left, at least " + std::to_string(needed) + " needed)");
  }
  const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (colors == nullptr || colors->Colors == nullptr) {
    return Fail(picture, error, "no colour table for the first frame");
  }

  picture.Width = width;
  picture.Height = height;
  picture.Pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  // Rows in the order they are stored: four passes when interlaced.
  std::vector<int32_t> rows;
  if (frame.Interlace) {
    constexpr int32_t kStart[] = {0, 4, 2, 1};
    constexpr int32_t kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int32_t y = kStart[pass]; y < frame.Height; y += kStep[pass]) rows.push_back(y);
    }
  } else {
    for (int32_t y = 0; y < frame.Height; ++y) rows.push_back(y);
  }
  for (int32_t frameRow : rows) {
    if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
      return Fail(picture, error, GifError(gif->Error));
    }
    const int32_t y = frame.Top + frameRow;
    if (y < 0 || y >= height) continue;
    // Rows are stored bottom row first.
    uint8_t* out = picture.Pixels.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
    for (int32_t i = 0; i < frame.Width; ++i) {
      const int32_t x = frame.Left + i;
      const int index = line[static_cast<std::size_t>(i)];
      if (x < 0 || x >= width || index == transparent || index >= colors->ColorCount) continue;
      const GifColorType& color = colors->Colors[index];
      out[x * 4 + 0] = color.Blue;
      out[x * 4 + 1] = color.Green;
      out[x * 4 + 2] = color.Red;
    }
  }
  return true;
}

}  // namespace vnr5
