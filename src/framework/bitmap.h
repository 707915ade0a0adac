// Bitmap: an off-screen picture whose pixel bytes are written directly. Rows are stored bottom-up
// without padding; 3- and 4-byte pixels hold blue, green, red (then a fourth byte). Colours are
// integers 0x00BBGGRR. Three groups of users share the class and differ in small ways, chosen
// when a picture is made: textures and documents, the shell's panels, and the flame effect.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vnr5 {

class ByteStream;
struct DecodedPicture;

enum class BitmapGroup {
  // Widths rounded to a multiple of 2; the fourth byte of 4-byte pixels is written and read as
  // bits 24..31 of the colour; loads BMP, JPEG and GIF files.
  Document,
  // Widths rounded to a multiple of 4; lines of more than 9999 steps are not drawn; loads BMP.
  Shell,
  // Widths rounded to a multiple of 4.
  Flame,
};

struct TextStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
};

class Bitmap {
 public:
  explicit Bitmap(BitmapGroup group = BitmapGroup::Document) : Group(group) {}

  BitmapGroup Group;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t SizeBytes = 0;
  int32_t BytesPerPixel = 0;
  // SizeBytes bytes, bottom row first.
  std::vector<uint8_t> Bits;
  bool Ready = false;

  // Clears the picture to zero at the group's rounded width. Negative sizes count as 0 and the
  // pixel size is kept to 1..4.
  void Init(int32_t width, int32_t height, int32_t bytesPerPixel);
  void Done();

  // Byte offset of pixel (x, y), y counted from the top; the caller checks the bounds.
  int32_t Offset(int32_t x, int32_t y) const {
    return (x + (Height - y - 1) * Width) * BytesPerPixel;
  }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }

  // Copies the whole picture to (x, y) of target, or the part (sourceX, sourceY, width, height);
  // pixels falling outside either picture are skipped. Both must have the same pixel size.
  void Draw(Bitmap& target, int32_t x, int32_t y) const;
  void DrawPart(Bitmap& target, int32_t x, int32_t y, int32_t width, int32_t height,
                int32_t sourceX, int32_t sourceY) const;

  void SetPixel(int32_t x, int32_t y, int32_t color);
  // The pixel as a colour (the byte itself for 1-byte pixels), or -1 outside.
  int32_t GetPixel(int32_t x, int32_t y) const;
  // Equal steps from (x1, y1) towards (x2, y2); the end point is never drawn.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);
  void HLine(int32_t x1, int32_t x2, int32_t y, int32_t color);
  // Clamps the corners into the picture (a rectangle beside it becomes a strip along the edge).
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);
  // As FillRect, writing all four bytes; only for 4-byte pictures.
  void FillRect32(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);
  void FillSquare(int32_t x, int32_t y, int32_t color, int32_t side);
  void Ellipse(int32_t cx, int32_t cy, bool filled, int32_t color, int32_t ry, int32_t rx);
  void Circle(int32_t cx, int32_t cy, int32_t color, int32_t r);
  void FlipVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // Text through the installed canvas (canvas.h); nothing on 1- and 2-byte pictures.
  void TextOut(int32_t x, int32_t y, int32_t pointSize, TextStyle style, int32_t background,
               int32_t textColor, std::string_view text);

  // Loads a picture file (the group decides which kinds) stretched onto the rounded width, 4 bytes
  // per pixel. A file that cannot be read or decoded leaves an empty 0 x 0 picture, returns false
  // and, when `error` is given, says why there.
  bool LoadFromFile(const std::string& fileName, std::string* error = nullptr);
  // Takes a decoded picture (its pixels are moved away), stretched onto the group's rounded width
  // with 4 bytes per pixel: the last step of LoadFromFile.
  void TakePicture(DecodedPicture& picture);
  // A BMP file with the 54-byte header, only for 3- and 4-byte pictures; false on a write error.
  bool SaveToFile(const std::string& fileName) const;
  // Width, height and pixel size (32-bit each), then the pixel bytes. A record larger than a
  // picture file may be (picture_codecs.h), or than what is left of the stream, leaves an empty
  // picture and sets the stream's ErrorCode to 1 without allocating anything.
  void LoadFromStream(ByteStream& stream);
  void Assign(const Bitmap& other);
  void CopyPixels(const Bitmap& other);

 private:
  // The width Init keeps: rounded down to the group's multiple, never negative.
  int32_t RoundedWidth(int32_t width) const;
  void WritePixel(int32_t offset, int32_t color, bool allFourBytes);
  void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color, bool allFourBytes);
  // Whether a figure reaching this far (and a pixel more) from (cx, cy) can touch the picture.
  bool Reaches(int32_t cx, int32_t cy, int32_t reachX, int32_t reachY) const;
};

}  // namespace vnr5
