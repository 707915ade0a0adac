// Code page 1252 to and from UTF-16.
#include "platform/qt/qt_text.h"

#include <QList>

#include "framework/western_text.h"

namespace vnr5 {

// Converts between code page 1252 bytes and Qt strings. Each byte becomes exactly one UTF-16 unit,
// so the result is sized once, left uninitialized and filled completely.
QString FromWestern(std::string_view text) {
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (const char c : text) {
    *out++ = QChar(static_cast<char16_t>(WesternCodePoint(static_cast<unsigned char>(c))));
  }
  return result;
}

std::string ToWestern(const QString& text) {
  std::string result;
  // Going through UCS-4 makes a surrogate pair one character, so it gives one "?" instead of two.
  for (const char32_t c : text.toUcs4()) {
    const auto byte = WesternByte(c);
    result += static_cast<char>(byte ? *byte : '?');
  }
  return result;
}

}  // namespace vnr5
