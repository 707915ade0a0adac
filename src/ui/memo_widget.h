// The text memos shown over the main view: read-only, disabled and see-through, so the picture
// below stays visible around the letters and they never take the focus or a click.
#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <cstdint>
#include <span>
#include <string_view>

namespace vnr5 {

// A hidden memo at `place` (window pixels) with the lines (8-bit Western) in `color` (0x00BBGGRR).
QPlainTextEdit* MakeMemo(QWidget& parent, const char* objectName, const QRect& place,
                         std::span<const std::string_view> lines, int32_t color);

}  // namespace vnr5
