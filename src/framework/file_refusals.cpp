/*
 * Puts the program's own refusals into an error category, so that a FileRefusal travels as a
 * std::error_code whose message() gives its text.
 */
#include "framework/file_refusals.h"

#include <string>

#include "framework/framework_config.h"

namespace vnr5 {

namespace {

class FileRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "vnr5 file"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::SymbolicLink:
        return "it is a symbolic link";
      case FileRefusal::LockHeldTooLong:
        return "another program kept it locked for " + std::to_string(kMostLockWaitMs / 1000) +
               " s";
    }
    return "refused";
  }
};

}  // namespace

std::error_code MakeErrorCode(FileRefusal refusal) {
  // An error code holds only its category's address and is compared by it, so all codes share this
  // one lasting object.
  static const FileRefusalCategory category;
  return {static_cast<int>(refusal), category};
}

}  // namespace vnr5
