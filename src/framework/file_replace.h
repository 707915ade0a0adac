// Saving a whole file so that it is either the old one or the new one, never a torn or empty mix:
// the bytes go to a temporary file in the same folder, reach the disk, and replace the old file
// in one rename.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace vnr5 {

struct FileReplaceState {
  // Tests make every write of new content fail with this system error (ENOSPC, say); 0 for none.
  int InjectedWriteError = 0;
};
extern FileReplaceState FileReplace;
void ResetFileReplace();

// Writes `bytes` as the new content of `fileName`. On any failure (the folder is not writable,
// the disk is full, the rename is refused) the temporary file is removed, the old file stays as
// it was, the result is false and `why` (when given) holds the system's reason.
bool ReplaceFileContent(const std::string& fileName, std::string_view bytes,
                        std::error_code* why = nullptr);

// "cannot write NAME: the system's reason", for messages.
std::string CannotWriteText(const std::string& fileName, const std::error_code& why);

}  // namespace vnr5
