// The core names keys as Qt's portable text does, and reads back exactly the names Qt reads back:
// every key Qt knows, on the numeric pad or not, and every character of Latin-1.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMetaEnum>
#include <cctype>

#include "input/keys.h"

namespace vnr5 {
namespace {

std::string QtName(int code, bool keypad) {
  const QKeyCombination key(keypad ? Qt::KeypadModifier : Qt::NoModifier,
                            static_cast<Qt::Key>(code));
  return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

// The key Qt reads from the name, when it names one key without modifiers other than the pad's
// and gives the same name back.
std::optional<KeyId> QtKeyOfName(const std::string& name) {
  const std::string text = name == "Ctrl" ? "Control" : name;
  const QKeySequence sequence =
      QKeySequence::fromString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                               QKeySequence::PortableText);
  if (sequence.count() != 1) return std::nullopt;
  const QKeyCombination combination = sequence[0];
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  if (combination.key() == Qt::Key_unknown || (modifiers & ~Qt::KeypadModifier)) {
    return std::nullopt;
  }
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (QtName(combination.key(), keypad) != text) return std::nullopt;
  return KeyId{combination.key(), keypad};
}

std::vector<int> QtKeysAndLatin1() {
  std::vector<int> codes;
  const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
  for (int i = 0; i < keys.keyCount(); ++i) {
    if (keys.value(i) != Qt::Key_unknown) codes.push_back(keys.value(i));
  }
  for (int c = 0x21; c <= 0xFF; ++c) codes.push_back(c);
  return codes;
}

TEST(KeyNames, KeysAreNamedAsQtNamesThem) {
  for (const int code : QtKeysAndLatin1()) {
    for (const bool keypad : {false, true}) {
      const std::string name = QtName(code, keypad);
      // Keys Qt has no name for read back as no key; the core names them with nothing.
      if (!QtKeyOfName(name)) continue;
      EXPECT_EQ(KeyName({code, keypad}), name) << std::hex << code;
    }
  }
}

TEST(KeyNames, ANameReadsAsTheKeyQtReadsFromIt) {
  std::vector<std::string> names = {"Ctrl",  "ctrl", "Num+Num+4", "Num+", "",     "Shift+F1", "A,B",
                                    "Bogus", "a",    "\xC3\xA9",  "\xC3", "\xFF", "Num+a"};
  for (const int code : QtKeysAndLatin1()) {
    const std::string name = QtName(code, false);
    names.push_back(name);
    names.push_back("Num+" + name);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(lower);
  }
  for (const std::string& name : names) EXPECT_EQ(KeyOfName(name), QtKeyOfName(name)) << name;
}

}  // namespace
}  // namespace vnr5
