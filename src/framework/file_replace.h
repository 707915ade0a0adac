// Saving a whole file so that it is either the old one or the new one, never a torn or empty mix:
// the bytes go to a temporary file in the same folder, reach the disk, and replace the old file
// in one rename. The temporary file has no name until it is complete, where the system allows,
// so a program killed while writing leaves nothing behind. A name that is a symbolic link is
// saved through to the file it names, and the link stays.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace vnr5 {

struct FileReplaceState {
  // Tests make every write of new content fail with this system error (ENOSPC, say); 0 for none.
  int InjectedWriteError = 0;
  // Tests take the way of file systems without unnamed files: the temporary file is named from
  // the start.
  bool NamedTemporaries = false;
};
extern FileReplaceState FileReplace;
void ResetFileReplace();

// Writes `bytes` as the new content of `fileName`. On any failure (the folder is not writable,
// the disk is full, the rename is refused, links that go round) the temporary file is removed,
// the old file stays as it was, the result is false and `why` (when given) holds the reason.
bool ReplaceFileContent(const std::string& fileName, std::string_view bytes,
                        std::error_code* why = nullptr);

// Removes the temporary files that saves of `fileName` killed before their rename left behind.
// Only for a program that holds the file's lock: an unfinished save of another is one of them.
void RemoveStaleTemporaries(const std::string& fileName);

// "cannot write NAME: the system's reason", for messages.
std::string CannotWriteText(const std::string& fileName, const std::error_code& why);

}  // namespace vnr5
