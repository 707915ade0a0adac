// What registering a player or changing his password asks of the name and the password, checked
// alike by the Player List and by vnr5tool, with the texts the user is shown.
#pragma once

#include <string>
#include <string_view>

#include "records/password.h"
#include "records/player_record.h"
#include "records/records_config.h"

namespace vnr5 {

inline const std::string kNameNotStorable =
    "The name holds a character the player list cannot store: use the letters, digits and signs "
    "of Western European languages";
inline const std::string kNameTooLong = "The name is longer than " +
                                        std::to_string(kPlayerNameMax) +
                                        " characters, the most the player list stores";
inline const std::string kPasswordTooLong =
    "The password is longer than " + std::to_string(kPasswordMax) +
    " characters, the most the player list can check (a character outside Western European "
    "languages counts as two to four)";
inline const std::string kTableFull = "The player list is full: it holds " +
                                      std::to_string(kMaxPlayers) + " players, the most it can";

// Why a name typed in UTF-8 cannot be kept as typed, empty when it can: a character the Western
// code page lacks or a control character (kNameNotStorable), or more than kPlayerNameMax
// characters (kNameTooLong). The empty name passes; the callers say it must be entered.
std::string NameRefusal(std::string_view typed);
// kPasswordTooLong when the password's bytes (PasswordBytes) are more than the table can check,
// empty otherwise.
std::string PasswordRefusal(std::string_view password);

}  // namespace vnr5
