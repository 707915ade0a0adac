// The game's 8-bit texts (Windows Western code page 1252) as Qt strings, for the canvas and the
// windows and dialogs.
#pragma once

#include <QString>
#include <string_view>

namespace vnr5 {

// Latin-1 except 0x80..0x9F, which hold the code page's typographic characters (euro sign,
// quotes, dashes, ...); its five unassigned codes there stay the control characters they name.
QString FromWestern(std::string_view text);

}  // namespace vnr5
