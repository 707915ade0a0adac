// Argon2id digests through libsodium.
#include "records/password.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>

#include "framework/errors.h"

namespace vnr5 {

PasswordState Passwords;

void ResetPasswords() {
  Passwords = PasswordState();
}

namespace {

// Appended to the stored salt bytes to make libsodium's 16-byte salt.
constexpr std::array<uint8_t, 2> kSaltWidening = {'V', '5'};
static_assert(kStoredSaltBytes + kSaltWidening.size() == crypto_pwhash_SALTBYTES);
static_assert(1 + kStoredSaltBytes + kDigestBytes == std::tuple_size_v<PasswordField>);
static_assert(kDigestBytes >= crypto_pwhash_BYTES_MIN);

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) StopProgram("The password library could not start");
}

// The digest of `typed` with the stored salt bytes of `salt`; false when libsodium cannot get
// the memory it needs.
bool Digest(std::string_view typed, const uint8_t* salt, uint8_t* digest) {
  StartSodium();
  std::array<uint8_t, crypto_pwhash_SALTBYTES> wide{};
  std::copy_n(salt, kStoredSaltBytes, wide.begin());
  std::copy(kSaltWidening.begin(), kSaltWidening.end(), wide.begin() + kStoredSaltBytes);
  return crypto_pwhash(digest, kDigestBytes, typed.data(), typed.size(), wide.data(),
                       Passwords.Cost.Passes, Passwords.Cost.MemoryBytes,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

bool IsDigestField(const PasswordField& field) {
  return field[0] == kPasswordDigestMark;
}

PasswordField DigestField(std::string_view typed) {
  StartSodium();
  PasswordField field{};
  field[0] = kPasswordDigestMark;
  uint8_t* salt = field.data() + 1;
  randombytes_buf(salt, kStoredSaltBytes);
  // Without the memory for a digest the field keeps a zero digest, which no password can match
  // since matching computes a real one.
  if (!Digest(typed.substr(0, kPasswordMax), salt, salt + kStoredSaltBytes)) {
    std::fill_n(salt + kStoredSaltBytes, kDigestBytes, 0);
  }
  return field;
}

bool DigestFieldMatches(const PasswordField& field, std::string_view typed) {
  if (!IsDigestField(field) || typed.size() > kPasswordMax) return false;
  std::array<uint8_t, kDigestBytes> digest{};
  const uint8_t* salt = field.data() + 1;
  if (!Digest(typed, salt, digest.data())) return false;
  return sodium_memcmp(digest.data(), salt + kStoredSaltBytes, kDigestBytes) == 0;
}

std::optional<std::string> TypedPasswordOf(const PasswordField& field) {
  if (IsDigestField(field)) return std::nullopt;
  const std::size_t length = std::min<std::size_t>(field[0], kPasswordMax);
  return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

std::string PasswordString(std::string_view typed) {
  StartSodium();
  std::array<char, crypto_pwhash_STRBYTES> text{};
  if (crypto_pwhash_str_alg(text.data(), typed.data(), typed.size(), Passwords.Cost.Passes,
                            Passwords.Cost.MemoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::string();
  }
  return text.data();
}

bool PasswordStringMatches(std::string_view stored, std::string_view typed) {
  StartSodium();
  if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string terminated(stored);
  return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

bool IsPasswordString(std::string_view stored) {
  StartSodium();
  if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
  // The digest is the last field: 32 bytes in unpadded Base64. A digest cut short still decodes.
  constexpr std::size_t kDigestCharacters = 43;
  const std::size_t last = stored.rfind('$');
  if (last == std::string_view::npos || stored.size() - last - 1 != kDigestCharacters) return false;
  const std::string terminated(stored);
  // The check for other costs decodes the string first and gives -1 when it cannot.
  return crypto_pwhash_str_needs_rehash(terminated.c_str(), Passwords.Cost.Passes,
                                        Passwords.Cost.MemoryBytes) != -1;
}

}  // namespace vnr5
