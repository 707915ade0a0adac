/*
 * Checks the conversion between UTF-8 and Western bytes in both directions, the refusal of what
 * does not fit, and the fallback that passwords use.
 */
#include "framework/western_text.h"

#include <gtest/gtest.h>

namespace vnr5 {
namespace {

TEST(WesternText, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  // The bytes that Windows-1252 leaves undefined, such as 0x81, are among these and must survive
  // too.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToWestern(WesternToUtf8(all)), all);
}

TEST(WesternText, ConvertsTheCodePagesOwnCharacters) {
  EXPECT_EQ(WesternToUtf8("\x80\xE9\x9F"), "\u20AC\u00E9\u0178");
  EXPECT_EQ(Utf8ToWestern("\u20AC\u00E9\u0178"), "\x80\xE9\x9F");
}

TEST(WesternText, RefusesWhatItCannotHold) {
  // In turn: a letter outside the code page, a lead byte alone, an overlong form, a surrogate and
  // a code point above U+10FFFF.
  for (const char* text : {"\u0416", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(Utf8ToWestern(text)) << text;
  }
}

TEST(WesternText, PasswordsKeepWesternBytesOrTheirUtf8) {
  EXPECT_EQ(PasswordBytes("caf\u00E9"), "caf\xE9");
  // Cyrillic has no Western bytes; its UTF-8 keeps two such passwords apart.
  EXPECT_EQ(PasswordBytes("\u0416\u0416"), "\u0416\u0416");
  EXPECT_NE(PasswordBytes("\u0416"), PasswordBytes("\u0417"));
}

}  // namespace
}  // namespace vnr5
