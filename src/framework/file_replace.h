// Saving a whole file so that it is either the old one or the new one, never a torn or empty mix:
// the bytes go to a temporary file in the same folder, reach the disk, and replace the old file
// in one rename.
#pragma once

#include <string>
#include <string_view>

namespace vnr5 {

// Writes `bytes` as the new content of `fileName`. On any failure (the folder is not writable,
// the disk is full, the rename is refused) the temporary file is removed, the old file stays as
// it was, and the result is false.
bool ReplaceFileContent(const std::string& fileName, std::string_view bytes);

}  // namespace vnr5
