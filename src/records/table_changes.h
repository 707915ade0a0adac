// The changes a program makes to the championship table, kept in the order made. A save takes
// the file's lock, reads the table the file holds then, applies these changes to it and replaces
// the file, so that whatever another program saved in the meantime stays. Each change names its
// player, since slots move when others register or score; digests come made, so that no
// password is hashed while the lock is held.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "records/password.h"

namespace vnr5 {

// What registering does when the table holds kMaxPlayers already: nothing, or the player in the
// last place makes room for the new one.
enum class WhenFull { Refuse, ReplaceLast };
struct PlayerAdded {
  std::string Name;
  PasswordField Password{};
  WhenFull IfFull = WhenFull::Refuse;
};
struct PlayerDeleted {
  std::string Name;
};
// A finished game: a win scores the points of its level, a loss none.
struct ResultRecorded {
  std::string Name;
  bool Won = false;
  int32_t WinPoints = 0;
};
struct PasswordChanged {
  std::string Name;
  PasswordField Password{};
};
// A typed password of an older file turned into its digest, applied only while the file still
// holds that typed password.
struct PasswordConverted {
  std::string Name;
  PasswordField Typed{};
  PasswordField Digest{};
};
// Somebody logged on; an empty name logs off.
struct LoggedOn {
  std::string Name;
};
struct ListCleared {};

using TableChange = std::variant<PlayerAdded, PlayerDeleted, ResultRecorded, PasswordChanged,
                                 PasswordConverted, LoggedOn, ListCleared>;

// The points a finished game scores: the win's points, or none for a loss.
int32_t ResultPoints(const ResultRecorded& result);

}  // namespace vnr5
