// The text memos shown over the main view: read-only and disabled, so they never take the focus or
// a click; see-through, or dimming the picture below where their text would cross the status
// texts.
#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <cstdint>
#include <span>
#include <string>

namespace vnr5 {

enum class MemoBack { SeeThrough, Dimmed };

// A hidden, empty memo at `place` (window pixels) writing in `color` (0x00BBGGRR).
QPlainTextEdit* MakeMemo(QWidget& parent, const char* objectName, const QRect& place, int32_t color,
                         MemoBack back);
// The memo's text, one line each (8-bit Western).
void SetMemoLines(QPlainTextEdit& memo, std::span<const std::string> lines);

}  // namespace vnr5
