/*
 * Checks the two stored forms of a password: the fixed field of a player record and the text for
 * the settings file. DigestField makes a salted digest, which can be checked with
 * DigestFieldMatches but not read back. A field may instead hold the typed text behind a length
 * byte, and TypedPasswordOf returns that text.
 */
#include "records/password.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vnr5 {
namespace {

// Argon2id at its smallest cost keeps the tests quick; the digests behave alike.
class PasswordTest : public ::testing::Test {
 protected:
  void SetUp() override { Passwords.Cost = {1, 8192}; }
  void TearDown() override { ResetPasswords(); }
};

// Looks for the text at every offset of the field, not just at its start.
bool Holds(const PasswordField& field, std::string_view text) {
  return std::search(field.begin(), field.end(), text.begin(), text.end()) != field.end();
}

TEST_F(PasswordTest, DigestMatchesOnlyTheSameText) {
  const PasswordField field = DigestField("Secret");
  EXPECT_TRUE(IsDigestField(field));
  EXPECT_TRUE(DigestFieldMatches(field, "Secret"));
  EXPECT_FALSE(DigestFieldMatches(field, "secret"));
  EXPECT_FALSE(DigestFieldMatches(field, "Secret "));
  EXPECT_FALSE(DigestFieldMatches(field, ""));
  EXPECT_FALSE(Holds(field, "Secret"));
  EXPECT_FALSE(TypedPasswordOf(field));
}

TEST_F(PasswordTest, EachDigestHasItsOwnSalt) {
  const PasswordField a = DigestField("same");
  const PasswordField b = DigestField("same");
  // Equal passwords must not show as equal fields; the salt kept in each still lets it be checked.
  EXPECT_NE(a, b);
  EXPECT_TRUE(DigestFieldMatches(b, "same"));
}

TEST_F(PasswordTest, OnlyTheFirstThirtyCharactersAreKept) {
  const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789";
  const PasswordField field = DigestField(typed);
  // The digest covers a to z and 0 to 3, thirty characters. The check does not cut its text, so
  // all 36 fail.
  EXPECT_TRUE(DigestFieldMatches(field, typed.substr(0, 30)));
  EXPECT_FALSE(DigestFieldMatches(field, typed));
  EXPECT_FALSE(DigestFieldMatches(field, typed.substr(0, 29)));
}

TEST_F(PasswordTest, EmptyPasswordIsAPasswordToo) {
  const PasswordField field = DigestField("");
  EXPECT_TRUE(DigestFieldMatches(field, ""));
  EXPECT_FALSE(DigestFieldMatches(field, "x"));
}

TEST_F(PasswordTest, TypedFieldsOfOlderFilesAreRecognised) {
  PasswordField field{};
  field[0] = 4;
  std::copy_n("pass", 4, field.begin() + 1);
  EXPECT_EQ(TypedPasswordOf(field), "pass");
  // Even the right text fails, because this field holds no digest to compare with.
  EXPECT_FALSE(DigestFieldMatches(field, "pass"));
  // The length byte claims 200 characters where 30 follow, so reading must stop at the end of the
  // field.
  field[0] = 200;
  std::fill(field.begin() + 1, field.end(), 'z');
  EXPECT_EQ(TypedPasswordOf(field), std::string(30, 'z'));
}

TEST_F(PasswordTest, TextFormForTheSettingsFile) {
  const std::string stored = PasswordString("Admin pass");
  EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(stored.find("Admin"), std::string::npos);
  EXPECT_TRUE(PasswordStringMatches(stored, "Admin pass"));
  EXPECT_FALSE(PasswordStringMatches(stored, "admin pass"));
  // A stored text that is no digest matches nothing, not even itself.
  EXPECT_FALSE(PasswordStringMatches("QXJ", "QXJ"));
  EXPECT_FALSE(PasswordStringMatches("", ""));
}

}  // namespace
}  // namespace vnr5
