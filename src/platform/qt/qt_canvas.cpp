// QPainter text on fast bitmaps. The rectangle the text can touch is copied into a top-down
// QImage (Bitmap rows are bottom-up; both keep blue, green, red in memory order), painted, and
// copied back, so pixels outside it and the fourth byte of 4-byte pixels stay as they were.
#include "platform/qt/qt_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/qt/qt_text.h"

namespace vnr5 {

namespace {

// Larger fonts are drawn at this em (pixels): nothing the game draws comes near it, and a wild
// size must not ask for a huge glyph.
constexpr int kMaxPixelSize = 1000;

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Points to pixels as a 96-dpi desktop does: points x 96 / 72, halves rounded up.
int PointsToPixels(int32_t points) {
  return static_cast<int>((int64_t{points} * 96 + 36) / 72);
}

QFont MakeFont(const TextFont& font) {
  const bool defaultFace = font.Face.empty();
  QFont result(defaultFace ? QStringLiteral("Arial") : FromWestern(font.Face));
  const bool fixed =
      result.family().compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0;
  result.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
  int pixels = font.PixelHeight > 0 ? std::min(font.PixelHeight, kMaxPixelSize)
                                    : PointsToPixels(std::clamp(font.PointSize, 0, kMaxPixelSize));
  // A size of 0 (or less) takes the default face's default, 10 points.
  if (pixels <= 0) pixels = PointsToPixels(10);
  result.setPixelSize(pixels);
  result.setBold(font.Style.Bold);
  result.setItalic(font.Style.Italic);
  result.setUnderline(font.Style.Underline);
  result.setStrikeOut(font.Style.StrikeOut);
  return result;
}

// Metrics as the painter on a QImage will see them.
QFontMetrics Metrics(const QFont& font) {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return QFontMetrics(font, &device);
}

QColor ToColor(int32_t color) {
  return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

}  // namespace

namespace {

// Everything a drawing depends on besides the pixels under it, as one string to compare.
std::string DrawingKey(const Bitmap& target, int32_t x, int32_t y, const TextFont& font,
                       int32_t background, int32_t textColor, std::string_view text) {
  std::string key;
  for (const int64_t number :
       {int64_t{target.Width}, int64_t{target.Height}, int64_t{target.BytesPerPixel}, int64_t{x},
        int64_t{y}, int64_t{font.PointSize}, int64_t{font.PixelHeight},
        int64_t{font.Style.Bold} | int64_t{font.Style.Italic} << 1 |
            int64_t{font.Style.Underline} << 2 | int64_t{font.Style.StrikeOut} << 3,
        int64_t{background}, int64_t{textColor}, static_cast<int64_t>(font.Face.size())}) {
    key.append(std::to_string(number)).push_back(',');
  }
  key.append(font.Face).append(text);
  return key;
}

// The rectangle's pixels as 0xFFRRGGBB words, top row first.
void ReadBox(const Bitmap& target, const TextBox& box, std::vector<uint32_t>& words) {
  const int pixel = target.BytesPerPixel;
  words.resize(static_cast<std::size_t>(box.Width) * static_cast<std::size_t>(box.Height));
  for (int row = 0; row < box.Height; ++row) {
    const uint8_t* in = target.Bits.data() + target.Offset(box.Left, box.Top + row);
    uint32_t* out = words.data() + static_cast<std::size_t>(row) * box.Width;
    for (int i = 0; i < box.Width; ++i, in += pixel) {
      out[i] = 0xFF000000u | uint32_t{in[2]} << 16 | uint32_t{in[1]} << 8 | in[0];
    }
  }
}

// Writes the words back; the fourth byte of 4-byte pixels stays as it was.
void WriteBox(Bitmap& target, const TextBox& box, const std::vector<uint32_t>& words) {
  const int pixel = target.BytesPerPixel;
  for (int row = 0; row < box.Height; ++row) {
    uint8_t* out = target.Bits.data() + target.Offset(box.Left, box.Top + row);
    const uint32_t* in = words.data() + static_cast<std::size_t>(row) * box.Width;
    for (int i = 0; i < box.Width; ++i, out += pixel) {
      out[0] = static_cast<uint8_t>(in[i]);
      out[1] = static_cast<uint8_t>(in[i] >> 8);
      out[2] = static_cast<uint8_t>(in[i] >> 16);
    }
  }
}

}  // namespace

void QtCanvas::TextOut(Bitmap& target, int32_t x, int32_t y, const TextFont& font,
                       int32_t background, int32_t textColor, std::string_view text) {
  if (!HaveGuiApplication() || text.empty() || target.Width <= 0 || target.Height <= 0) return;
  if (target.BytesPerPixel < 3) return;
  // The side panel draws the same captions on the same pixels at every frame: such a drawing
  // gives the pixels it gave before.
  std::string key = DrawingKey(target, x, y, font, background, textColor, text);
  const auto same = std::find_if(recent_.begin(), recent_.end(),
                                 [&](const TextDrawing& drawing) { return drawing.Key == key; });
  if (same != recent_.end()) {
    if (same->Box.Width == 0) return;
    ReadBox(target, same->Box, under_);
    if (under_ == same->Before) {
      WriteBox(target, same->Box, same->After);
      return;
    }
  }
  TextDrawing& drawing = same != recent_.end() ? *same : recent_[next_++ % recent_.size()];
  drawing.Key = std::move(key);
  drawing.Box = {};
  const QFont qfont = MakeFont(font);
  const QString string = FromWestern(text);
  const QFontMetrics metrics = Metrics(qfont);
  const int64_t width = metrics.horizontalAdvance(string);
  const int64_t height = metrics.height();
  // Italic and bold glyphs may reach a little beyond their advance on either side.
  const int64_t slack = height / 2 + 2;
  const int64_t left = std::max<int64_t>(int64_t{x} - slack, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + width + slack, target.Width);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + height, target.Height);
  if (right <= left || bottom <= top) return;

  drawing.Box = {static_cast<int32_t>(left), static_cast<int32_t>(top),
                 static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
  ReadBox(target, drawing.Box, drawing.Before);
  drawing.After = drawing.Before;
  QImage image(reinterpret_cast<uchar*>(drawing.After.data()), drawing.Box.Width,
               drawing.Box.Height, drawing.Box.Width * 4, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    // Coordinates relative to the picture from here on; x and y lie within 32 bits of the box.
    painter.translate(static_cast<qreal>(-left), static_cast<qreal>(-top));
    if (background != -1) {
      painter.fillRect(QRectF(x, y, static_cast<qreal>(width), static_cast<qreal>(height)),
                       ToColor(background));
    }
    painter.setFont(qfont);
    painter.setPen(ToColor(textColor));
    painter.drawText(QPointF(x, static_cast<qreal>(int64_t{y} + metrics.ascent())), string);
  }
  WriteBox(target, drawing.Box, drawing.After);
}

TextExtent QtCanvas::TextSize(const TextFont& font, std::string_view text) {
  if (!HaveGuiApplication()) return {};
  const QFontMetrics metrics = Metrics(MakeFont(font));
  return {metrics.horizontalAdvance(FromWestern(text)), metrics.height()};
}

QtCanvasInstaller::QtCanvasInstaller() {
  if (!HaveGuiApplication()) {
    if (QCoreApplication::instance() == nullptr) {
      const bool display =
          std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
      if (!display) setenv("QT_QPA_PLATFORM", "offscreen", 0);
      application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
  }
  InstallCanvas(&canvas_);
}

QtCanvasInstaller::~QtCanvasInstaller() {
  if (&InstalledCanvas() == &canvas_) InstallCanvas(nullptr);
}

}  // namespace vnr5
