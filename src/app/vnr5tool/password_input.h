// Passwords for vnr5tool players, read from standard input, never from the command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vnr5::tool {

// The longest password line read, without its line end: far above what any password needs, so
// that input without a line end is refused after a kilobyte instead of read whole.
inline constexpr std::size_t kPasswordLineMax = 1024;
inline const std::string kPasswordLineTooLong =
    "the password read from standard input is longer than " + std::to_string(kPasswordLineMax) +
    " bytes";

// One line of standard input without its line end (LF or CR LF), as the bytes a password is
// digested from (PasswordBytes); nothing when it is longer than kPasswordLineMax, of which no
// more than a line end's worth past that bound has been read. From a terminal the typing is not
// echoed.
std::optional<std::string> ReadPassword();

}  // namespace vnr5::tool
