// Reasons of our own why a file is not locked, copied or saved, told beside the system's: they
// travel in the same std::error_code, so every message that names a system reason names these too.
#pragma once

#include <system_error>

namespace vnr5 {

enum class FileRefusal {
  // The name is a symbolic link where only the file itself is taken.
  SymbolicLink = 1,
  // Another program held the file's lock past the wait's limit.
  LockHeldTooLong,
};

std::error_code MakeErrorCode(FileRefusal refusal);

}  // namespace vnr5
