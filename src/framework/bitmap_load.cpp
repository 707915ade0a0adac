// Loading picture files into a Bitmap: the group and the file's extension choose the decoder, and
// the decoded picture is stretched onto a 4-byte picture of the group's rounded width.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "framework/bitmap.h"
#include "framework/file_handle.h"
#include "framework/file_names.h"
#include "framework/framework_config.h"
#include "framework/picture_codecs.h"

namespace vnr5 {

bool PictureSizeAllowed(int64_t width, int64_t height, std::string& error) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 0 || height < 0) {
    error = "negative picture size " + size;
    return false;
  }
  // The sides are tested first, so the product is formed only from sides within the limit and
  // cannot overflow. A side of 0 is allowed.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    error = "picture too large (" + size + "; at most " + std::to_string(kMaxPictureSide) +
            " pixels a side and " + std::to_string(kMaxPicturePixels) + " pixels in all)";
    return false;
  }
  return true;
}

bool ReadPictureFile(const std::string& fileName, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  // Cleared so that the message below cannot quote an error left by some earlier call.
  errno = 0;
  FileHandle file = OpenFile(fileName, "rb");
  if (!file) {
    error = "cannot open \"" + fileName + "\": " + std::strerror(errno);
    return false;
  }
  if (std::fseek(file.get(), 0, SEEK_END) != 0) {
    error = "cannot read \"" + fileName + "\": " + std::strerror(errno);
    return false;
  }
  const long length = std::ftell(file.get());
  if (length < 0) {
    error = "cannot read \"" + fileName + "\": " + std::strerror(errno);
    return false;
  }
  // Tested before the resize, so an oversized file costs no memory.
  if (static_cast<uint64_t>(length) > kMaxPictureFileBytes) {
    error =
        "\"" + fileName + "\" is too large for a picture (" + std::to_string(length) + " bytes)";
    return false;
  }
  std::rewind(file.get());
  bytes.resize(static_cast<std::size_t>(length));
  // A short read counts as failure and leaves no partial data behind. An empty file reads 0 of 0
  // bytes and succeeds here; it is left to the decoder to refuse it, as DecodeBmp does for being
  // too short.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    bytes.clear();
    error = "cannot read \"" + fileName + "\"";
    return false;
  }
  return true;
}

bool Bitmap::LoadFromFile(const std::string& fileName, std::string* error) {
  using Decoder = bool (*)(const uint8_t*, std::size_t, DecodedPicture&, std::string&);
  Decoder decode = DecodeBmp;
  std::string why;
  if (Group == BitmapGroup::Document) {
    // The document group reads by extension; the shell (and the flame group, which loads no
    // pictures of its own) read every file as BMP.
    switch (FileKind(fileName)) {
      case kFileKindJpeg:
        decode = DecodeJpeg;
        break;
      case kFileKindBmp:
        decode = DecodeBmp;
        break;
      case kFileKindGif:
        decode = DecodeGif;
        break;
      default:
        // A null decoder stops the && below before ReadPictureFile, so a file of another kind is
        // not even opened.
        decode = nullptr;
        why = "\"" + fileName + "\" is not a picture kind that loads (JPG, BMP or GIF)";
        break;
    }
  }
  DecodedPicture picture;
  std::vector<uint8_t> bytes;
  bool ok = decode != nullptr && ReadPictureFile(fileName, bytes, why);
  if (ok) {
    ok = decode(bytes.data(), bytes.size(), picture, why);
    // Only decoder messages get the file name put in front; those of ReadPictureFile already
    // contain it.
    if (!ok) why = "\"" + fileName + "\": " + why;
  }
  // Frees the file's bytes before TakePicture allocates the final picture, so the two are not held
  // together.
  bytes = {};
  if (!ok) {
    // The previous picture is dropped as well, so after a failed load no old pixels can be taken
    // for the new file.
    Init(0, 0, 4);
    if (error) *error = why;
    return false;
  }
  TakePicture(picture);
  if (error) error->clear();
  return true;
}

void Bitmap::TakePicture(DecodedPicture& picture) {
  Init(picture.Width, picture.Height, 4);
  // Init may have rounded the width. A Document picture 102 wide keeps its size and its pixels are
  // moved without stretching; one 103 wide is squeezed into 102 columns. The move relies on Pixels
  // holding exactly Width x Height x 4 bytes, as DecodeBmp provides, to agree with SizeBytes.
  if (Width == picture.Width && Height == picture.Height) {
    Bits = std::move(picture.Pixels);
  } else {
    StretchPixels(picture.Pixels.data(), picture.Width, picture.Height, Bits.data(), Width, Height,
                  4);
  }
  // Resets the sizes too, so the caller is not left with a width and height whose pixels have been
  // moved away.
  picture = DecodedPicture{};
}

}  // namespace vnr5
