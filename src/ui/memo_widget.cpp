// The memos over the main view.
#include "ui/memo_widget.h"

#include <QColor>
#include <QPalette>

#include "platform/qt/qt_text.h"

namespace vnr5 {

namespace {

// "MS Sans Serif", 16 pixels high; fontconfig finds the nearest sans face.
QFont MemoFont() {
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(16);
  return font;
}

QColor FromBgr(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Most of the picture below is hidden, enough shows to keep the place.
constexpr int kDimmedAlpha = 235;

}  // namespace

QPlainTextEdit* MakeMemo(QWidget& parent, const char* objectName, const QRect& place, int32_t color,
                         MemoBack back) {
  auto* memo = new QPlainTextEdit(&parent);
  memo->setObjectName(objectName);
  memo->setGeometry(place);
  memo->setFont(MemoFont());
  memo->setReadOnly(true);
  memo->setEnabled(false);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setAttribute(Qt::WA_TransparentForMouseEvents);
  // See-through: neither the memo nor its text area paints a background; dimmed: the text area
  // paints a dark veil.
  const bool dimmed = back == MemoBack::Dimmed;
  memo->setAutoFillBackground(false);
  memo->viewport()->setAutoFillBackground(dimmed);
  QPalette palette = memo->palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, FromBgr(color));
    palette.setColor(group, QPalette::Base,
                     dimmed ? QColor(0, 0, 0, kDimmedAlpha) : QColor(Qt::transparent));
  }
  memo->setPalette(palette);
  memo->hide();
  return memo;
}

void SetMemoLines(QPlainTextEdit& memo, std::span<const std::string> lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += FromWestern(lines[i]);
  }
  memo.setPlainText(text);
}

}  // namespace vnr5
