// Player passwords as stored in the 31-byte Password field of the championship table: never the
// typed text, always an Argon2id digest with a random salt, and the administrator password as a
// self-describing Argon2id string in the settings file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vnr5 {

// The field's bytes as stored: a length byte then 30 bytes. A typed password (older files) has a
// length of 0 to 30; the digest form has the mark 31 there, a length no typed password can have,
// then 14 random salt bytes and a 16-byte digest. The salt is widened to Argon2id's 16 bytes by
// appending two fixed bytes, so the randomness of the salt is the stored 112 bits.
using PasswordField = std::array<uint8_t, 31>;
inline constexpr uint8_t kPasswordDigestMark = 31;
inline constexpr std::size_t kStoredSaltBytes = 14;
inline constexpr std::size_t kDigestBytes = 16;
// The longest password the table can check: registration and changes refuse longer ones
// (PasswordRefusal); a digest made of a longer text keeps only its first kPasswordMax characters,
// and a longer text never matches at log-on.
inline constexpr std::size_t kPasswordMax = 30;

// Argon2id work per digest: passes over memory, and memory in bytes.
struct PasswordCost {
  unsigned long long Passes = 0;
  std::size_t MemoryBytes = 0;
};
// Three passes over 64 MiB: about 0.1 s per digest on the two-core build machine, so a log-on
// stays under a quarter of a second even when the machine is busy, while every guess at a
// stolen table costs as much.
inline constexpr PasswordCost kLogOnCost{3, std::size_t{64} << 20};

struct PasswordState {
  PasswordCost Cost = kLogOnCost;
};
// Tests lower the cost; the game never changes it, as stored digests depend on it.
extern PasswordState Passwords;
void ResetPasswords();

bool IsDigestField(const PasswordField& field);
// The digest form of the typed text, cut to kPasswordMax characters, with a fresh salt.
PasswordField DigestField(std::string_view typed);
// Whether the typed text, taken whole, is the password of a digest field.
bool DigestFieldMatches(const PasswordField& field, std::string_view typed);
// The typed password held by a field of an older file (its length byte cut to 30), or nothing
// when the field already holds a digest.
std::optional<std::string> TypedPasswordOf(const PasswordField& field);

// Argon2id in libsodium's self-describing text form ("$argon2id$v=19$m=...,t=...,p=1$...$..."),
// for a password kept in a text file.
std::string PasswordString(std::string_view typed);
// False also when `stored` is not such a string.
bool PasswordStringMatches(std::string_view stored, std::string_view typed);
// Whether `stored` is such a string at all (and not, say, a password written in clear).
bool IsPasswordString(std::string_view stored);

}  // namespace vnr5
