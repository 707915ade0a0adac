// A canvas with fixed glyph metrics that records every call, so tests can check where text goes.
// A character is half its size wide (six tenths in "Courier New"), a line as high as its size,
// where the size is the font's pixel height or else its point size; drawing paints the text's
// box in the text colour.
#pragma once

#include <string>
#include <vector>

#include "framework/canvas.h"

namespace vnr5::testing {

class FakeCanvas final : public CanvasDevice {
 public:
  struct Call {
    int32_t X = 0;
    int32_t Y = 0;
    TextFont Font;
    int32_t Background = 0;
    int32_t TextColor = 0;
    std::string Text;
  };
  struct Measure {
    TextFont Font;
    std::string Text;
  };

  FakeCanvas() { InstallCanvas(this); }
  ~FakeCanvas() override { InstallCanvas(nullptr); }
  FakeCanvas(const FakeCanvas&) = delete;
  FakeCanvas& operator=(const FakeCanvas&) = delete;

  static TextExtent Extent(const TextFont& font, std::string_view text) {
    const int32_t size = font.PixelHeight > 0 ? font.PixelHeight : font.PointSize;
    const int32_t glyph = font.Face == "Courier New" ? size * 6 / 10 : size / 2;
    return {glyph * static_cast<int32_t>(text.size()), size};
  }

  void TextOut(Bitmap& target, int32_t x, int32_t y, const TextFont& font, int32_t background,
               int32_t textColor, std::string_view text) override {
    Drawn.push_back({x, y, font, background, textColor, std::string(text)});
    const TextExtent box = Extent(font, text);
    for (int32_t row = y; row < y + box.Height; ++row) {
      for (int32_t column = x; column < x + box.Width; ++column) {
        target.SetPixel(column, row, textColor);
      }
    }
  }

  TextExtent TextSize(const TextFont& font, std::string_view text) override {
    Measured.push_back({font, std::string(text)});
    return Extent(font, text);
  }

  // The drawn call with this text, or nullptr.
  const Call* Find(std::string_view text) const {
    for (const Call& call : Drawn) {
      if (call.Text == text) return &call;
    }
    return nullptr;
  }

  std::vector<Call> Drawn;
  std::vector<Measure> Measured;
};

}  // namespace vnr5::testing
