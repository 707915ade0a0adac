// The Qt canvas: text drawn with QPainter onto fast bitmaps and measured with QFontMetrics, and
// the installer that makes it the canvas of the core (with a QGuiApplication when none exists).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/canvas.h"

class QGuiApplication;

namespace vnr5 {

// A rectangle of a picture, top row first.
struct TextBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

class QtCanvas final : public CanvasDevice {
 public:
  // Needs a QGuiApplication; without one both operations do nothing.
  void TextOut(Bitmap& target, int32_t x, int32_t y, const TextFont& font, int32_t background,
               int32_t textColor, std::string_view text) override;
  TextExtent TextSize(const TextFont& font, std::string_view text) override;

 private:
  // A recent drawing: what it was asked, the rectangle it could touch (empty when none), and that
  // rectangle's pixels before and after.
  struct TextDrawing {
    std::string Key;
    TextBox Box;
    std::vector<uint32_t> Before;
    std::vector<uint32_t> After;
  };
  std::array<TextDrawing, 32> recent_;
  std::size_t next_ = 0;
  // The pixels under a drawing asked again, compared with those it had before.
  std::vector<uint32_t> under_;
};

// While it lives, a QtCanvas is the installed canvas. It creates a QGuiApplication when the
// process has none (on the "offscreen" platform when there is no display and QT_QPA_PLATFORM is
// not set), and destroys only what it created.
class QtCanvasInstaller {
 public:
  QtCanvasInstaller();
  ~QtCanvasInstaller();
  QtCanvasInstaller(const QtCanvasInstaller&) = delete;
  QtCanvasInstaller& operator=(const QtCanvasInstaller&) = delete;

  QtCanvas& Canvas() { return canvas_; }

 private:
  // QGuiApplication keeps references to these for its whole life.
  int argc_ = 1;
  char name_[5] = "vnr5";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
  QtCanvas canvas_;
};

}  // namespace vnr5
