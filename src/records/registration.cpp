// The checks of a new name and a new password.
#include "records/registration.h"

#include <algorithm>
#include <optional>

#include "framework/western_text.h"

namespace vnr5 {

namespace {

// C0 controls, DEL and the code page's unassigned codes, which stay C1 controls.
bool IsControl(char byte) {
  const char32_t c = WesternCodePoint(static_cast<unsigned char>(byte));
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string NameRefusal(std::string_view typed) {
  const std::optional<std::string> name = Utf8ToWestern(typed);
  if (!name || std::any_of(name->begin(), name->end(), IsControl)) return kNameNotStorable;
  return name->size() > kPlayerNameMax ? kNameTooLong : std::string();
}

std::string PasswordRefusal(std::string_view password) {
  return password.size() > kPasswordMax ? kPasswordTooLong : std::string();
}

}  // namespace vnr5
