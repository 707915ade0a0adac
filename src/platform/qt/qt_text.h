// The game's 8-bit texts (Windows Western code page 1252) as Qt strings, for the canvas and the
// windows and dialogs.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vnr5 {

QString FromWestern(std::string_view text);
// Characters the code page lacks become "?".
std::string ToWestern(const QString& text);

}  // namespace vnr5
