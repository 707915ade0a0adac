// The bindings file: what it keeps through a save and a load, and what a wrong line leaves.
#include "input/bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/file_replace.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

// Turns a name the tests rely on into its key. An unknown name fails the test but still gives an
// empty KeyId, so the caller goes on without reading an empty optional.
KeyId Key(const char* name) {
  const std::optional<KeyId> key = KeyOfName(name);
  EXPECT_TRUE(key) << name;
  return key.value_or(KeyId{});
}

// The action's enum value is the index of its row in Keys.
const std::array<KeyId, kKeysPerAction>& KeysOf(const ControlBindings& b, ControlAction a) {
  return b.Keys[static_cast<int>(a)];
}

TEST(ControlBindings, TheDefaultsAreTheOriginalKeyTable) {
  const ControlBindings d = DefaultBindings();
  using K = std::array<KeyId, kKeysPerAction>;
  // The outer parentheses keep the commas inside K{...} from splitting the macro's arguments.
  EXPECT_EQ(KeysOf(d, ControlAction::TurnLeft), (K{Key("Left"), Key("Num+4")}));
  EXPECT_EQ(KeysOf(d, ControlAction::RollRight), (K{Key("PgDown"), Key("Num+3")}));
  EXPECT_EQ(KeysOf(d, ControlAction::Gun), (K{KeyId{kKeyControl, false}, KeyId{}}));
  // Return and Enter are two different keys, as in Qt, where Enter is the one on the keypad.
  EXPECT_EQ(KeysOf(d, ControlAction::Enter), (K{Key("Return"), Key("Enter")}));
  EXPECT_EQ(KeysOf(d, ControlAction::Help), (K{Key("F1"), KeyId{}}));
  EXPECT_TRUE(d.PauseOnFocusLoss);
}

// Spelling and case must match exactly, so "a" and "ctrl" fail. Num+ is a prefix that may stand
// once, not a modifier: "Num++" is the keypad's plus key, while "Num+Num+4" is refused. Each valid
// name here must also come back unchanged from KeyName, since names are what the file stores.
TEST(ControlBindings, KeyNamesAreQtsOwnAndOnlyOneKeyWithoutModifiers) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"A", true},    {"Num+4", true}, {"PgUp", true},       {"Control", true},   {"F11", true},
      {";", true},    {"Num++", true}, {"a", false},         {"ctrl", false},     {"Ctrl+A", false},
      {"A,B", false}, {"", false},     {"Num+Num+4", false}, {"Shift+F1", false}, {"Bogus", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyOfName(c.name).has_value(), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(KeyName(*KeyOfName(c.name)), c.name);
    }
  }
}

// Ctrl is a second spelling that is understood on reading, but KeyName gives Control for it. It
// could not stand in the table above, where names must come back as they went in.
TEST(ControlBindings, CtrlIsTheControlKey) {
  EXPECT_EQ(KeyOfName("Ctrl"), KeyOfName("Control"));
  const ReadBindings read = ParseBindings("GUN Ctrl\n", kBindingsFileName);
  EXPECT_TRUE(read.Problems.empty());
  EXPECT_EQ(KeyName(KeysOf(read.Bindings, ControlAction::Gun)[0]), "Control");
}

// The changed bindings touch each kind of line the file has: keys, pad inputs, an axis, the two
// switches and the mouse's sensitivity. Both rounds use one file, so the second also shows that a
// save replaces what was there.
TEST(ControlBindings, EveryBindingSurvivesASaveAndALoad) {
  TempFolder folder;
  const std::string file = folder.File(kBindingsFileName);
  ControlBindings changed = DefaultBindings();
  changed.Keys[static_cast<int>(ControlAction::TurnLeft)] = {Key("J"), Key("Num+1")};
  // Having no key is a setting of its own: it must come back empty and not as the default Control.
  // The empty pad input below is held to the same rule.
  changed.Keys[static_cast<int>(ControlAction::Gun)] = {};
  changed.Keys[static_cast<int>(ControlAction::Help)] = {KeyId{}, Key("F1")};
  changed.Pad[static_cast<int>(ControlAction::Rocket)] = "righttrigger+";
  changed.Pad[static_cast<int>(ControlAction::Gun)] = "";
  // Nine digits, because a number written with a stream's usual six would come back as 0.123457
  // and compare unequal.
  changed.Axes[1] = {0.123456789, true};
  changed.PauseOnFocusLoss = false;
  changed.MouseFlight = true;
  changed.MouseSensitivity = 37;
  // A second key alone comes back as the first.
  ControlBindings changedAsRead = changed;
  changedAsRead.Keys[static_cast<int>(ControlAction::Help)] = {Key("F1"), KeyId{}};
  const std::pair<ControlBindings, ControlBindings> cases[] = {
      {DefaultBindings(), DefaultBindings()}, {changed, changedAsRead}};
  for (const auto& [saved, expected] : cases) {
    ASSERT_TRUE(SaveBindings(file, saved));
    const ReadBindings read = LoadBindings(file);
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
    EXPECT_EQ(read.Bindings, expected) << FormatBindings(read.Bindings);
  }
}

TEST(ControlBindings, AFailedSaveLeavesTheOldFile) {
  TempFolder folder;
  const std::string file = folder.File(kBindingsFileName);
  ASSERT_TRUE(SaveBindings(file, DefaultBindings()));
  ControlBindings changed = DefaultBindings();
  changed.PauseOnFocusLoss = false;
  // FileReplace is shared by the whole program, so the injected error has to be reset before
  // anything else saves. The check of the save is an EXPECT and not an ASSERT for that reason: a
  // failure there must not skip the reset.
  FileReplace.InjectedWriteError = ENOSPC;
  std::error_code why;
  EXPECT_FALSE(SaveBindings(file, changed, &why));
  ResetFileReplace();
  EXPECT_EQ(why, std::errc::no_space_on_device);
  EXPECT_EQ(LoadBindings(file).Bindings, DefaultBindings());
}

// A missing file is no problem to report, unlike the files in UTF-16 or over the size limit
// further down, which also give the defaults but say why.
TEST(ControlBindings, NoFileIsTheOriginalTableWithoutComplaint) {
  TempFolder folder;
  const ReadBindings read = LoadBindings(folder.File(kBindingsFileName));
  EXPECT_EQ(read.Bindings, DefaultBindings());
  EXPECT_TRUE(read.Problems.empty());
}

// A wrong line is dropped whole: "TURNLEFT J K L" does not bind J and K and ignore L, but leaves
// both default keys of the action in place.
TEST(ControlBindings, AWrongLineKeepsTheDefaultAndIsToldOnceByItsNumber) {
  struct Case {
    const char* line;
    const char* problem;  // after "KEYS line 2: "
  };
  const Case cases[] = {
      {"TURNLEFT Ctrl+J", "unknown key \"Ctrl+J\""},
      {"TURNLEFT J K L", "expected one or two keys"},
      {"TURNLEFT", "expected one or two keys"},
      {"turnleft J", "unknown action \"turnleft\""},
      {"JUMP J", "unknown action \"JUMP\""},
      {"PAD TURNLEFT leftz-", "unknown pad input \"leftz-\""},
      {"PAD TURNLEFT", "expected PAD, an action and a pad input"},
      {"PAD JUMP a", "expected PAD, an action and a pad input"},
      {"AXIS leftx 1", "expected AXIS, an axis, a dead zone from 0 to below 1 and maybe INVERT"},
      {"AXIS leftx 0.2 FLIP",
       "expected AXIS, an axis, a dead zone from 0 to below 1 and maybe "
       "INVERT"},
      {"AXIS leftx nan", "expected AXIS, an axis, a dead zone from 0 to below 1 and maybe INVERT"},
      {"PAUSEONFOCUSLOSS yes", "expected PAUSEONFOCUSLOSS 0 or 1"},
      {"MOUSEFLIGHT", "expected MOUSEFLIGHT 0 or 1"},
      {"MOUSESENSITIVITY 0", "expected MOUSESENSITIVITY and a whole number from 1 to 100"},
      {"MOUSESENSITIVITY 101", "expected MOUSESENSITIVITY and a whole number from 1 to 100"},
      {"MOUSESENSITIVITY 5x", "expected MOUSESENSITIVITY and a whole number from 1 to 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The wrong line stands second, between a comment and a good line. Its number shows that
    // comment lines are counted, and the new key for Slower shows that reading goes on after a
    // problem.
    const ReadBindings read =
        ParseBindings(std::string("# mine\n") + c.line + "\nSLOWER X\n", "KEYS");
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_EQ(read.Problems[0], std::string("KEYS line 2: ") + c.problem + "; the default stays.");
    ControlBindings expected = DefaultBindings();
    expected.Keys[static_cast<int>(ControlAction::Slower)] = {Key("X"), KeyId{}};
    EXPECT_EQ(read.Bindings, expected);
  }
}

// A quote mark can open a quoted name or be the quote key itself. It closes a name only before a
// blank or the end of the line, so "Volume Up"X has no closing quote. Alone or after Num+ it is
// the key, which makes GUN " " that key twice and not a quoted space.
TEST(ControlBindings, ANameWithSpacesIsQuotedAndReadBack) {
  constexpr KeyId kVolumeUp{0x01000072, false};
  constexpr KeyId kQuoteKey{'"', false};
  struct Case {
    const char* line;
    std::array<KeyId, kKeysPerAction> keys;
    const char* problem;  // after "KEYS line 1: ", or "" when the line is taken
  };
  const Case cases[] = {
      {"GUN Control \"Volume Up\"", {KeyId{kKeyControl, false}, kVolumeUp}, ""},
      {"GUN\t\"Num+Volume Up\"  ", {KeyId{0x01000072, true}, KeyId{}}, ""},
      {"GUN \"Toggle Media Play/Pause\"", {KeyId{0x01000086, false}, KeyId{}}, ""},
      {"GUN \"", {kQuoteKey, KeyId{}}, ""},
      {"GUN \" \"", {kQuoteKey, kQuoteKey}, ""},
      {"GUN Num+\" \"A\"", {KeyId{'"', true}, Key("A")}, ""},
      {"GUN \"Volume Up", {}, "a quoted name has no closing quote"},
      {"GUN \"Volume Up\"X", {}, "a quoted name has no closing quote"},
      {"GUN Volume Up", {}, "unknown key \"Volume\""},
      {"GUN \"\"", {}, "unknown key \"\""},
      {"GUN \"Volume\" Up\"", {}, "unknown key \"Volume\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ReadBindings read = ParseBindings(c.line, "KEYS");
    if (*c.problem) {
      EXPECT_EQ(read.Problems, std::vector<std::string>{std::string("KEYS line 1: ") + c.problem +
                                                        "; the default stays."});
      EXPECT_EQ(read.Bindings, DefaultBindings());
      continue;
    }
    EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
    EXPECT_EQ(KeysOf(read.Bindings, ControlAction::Gun), c.keys);
    // And as the game writes it again.
    const ReadBindings again = ParseBindings(FormatBindings(read.Bindings), "KEYS");
    EXPECT_TRUE(again.Problems.empty()) << FormatBindings(read.Bindings);
    EXPECT_EQ(again.Bindings, read.Bindings);
  }
  // The round trip above would also pass if every name were quoted, so the written text is checked
  // too: only the name with a space in it gets quotes.
  ControlBindings bindings = DefaultBindings();
  bindings.Keys[static_cast<int>(ControlAction::Gun)] = {KeyId{kKeyControl, false}, kVolumeUp};
  EXPECT_NE(FormatBindings(bindings).find("\nGUN Control \"Volume Up\"\n"), std::string::npos);
}

// A key is kept only if the name written for it is read back as the same key. The # key passes
// although a line beginning with # is a comment; the tab key does not, since a tab separates the
// names on a line.
TEST(ControlBindings, OnlyAKeyWithANameThatReadsBackCanBeKept) {
  struct Case {
    KeyId key;
    bool kept;
  };
  const Case cases[] = {
      {Key("A"), true},
      {KeyId{0x01000072, false}, true},  // Volume Up
      {KeyId{0x01000072, true}, true},
      {KeyId{'"', false}, true},
      {KeyId{'#', false}, true},
      {KeyId{0x01001103, false}, false},  // AltGr: no name
      {KeyId{0x01001250, false}, false},  // a dead key
      {KeyId{0x01ffffff, false}, false},  // the unknown key
      {KeyId{'\t', false}, false},        // a space of the file
      {KeyId{}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanKeepKey(c.key), c.kept) << std::hex << c.key.Code << " " << c.key.Keypad;
  }
}

// Two limits work together: a name from the file is cut to 40 characters and an ellipsis, and the
// message tells ten problems and a count, here 32000 - 10 = 31990. Problems itself still holds an
// entry for each wrong line.
TEST(ControlBindings, AFileOfWrongLinesIsToldInTenShortLinesAndACount) {
  const std::string longName(60000, 'K');
  std::string text = "GUN " + longName + "\n";
  for (int i = 2; i <= 32000; ++i) text += "X\n";
  // The text is about 124,000 bytes long, more than LoadBindings accepts, so it goes straight to
  // ParseBindings, which takes it.
  const ReadBindings read = ParseBindings(text, "KEYS");
  ASSERT_EQ(read.Problems.size(), 32000u);
  EXPECT_EQ(read.Problems[0],
            "KEYS line 1: unknown key \"" + longName.substr(0, 40) + "\x85\"; the default stays.");
  const std::string message = ProblemsMessage(read);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 10);
  EXPECT_TRUE(message.starts_with(read.Problems[0] + "\nKEYS line 2: unknown action \"X\""));
  EXPECT_TRUE(message.ends_with("\n... and 31990 more wrong lines.")) << message.substr(0, 200);
  EXPECT_LT(message.size(), 1000u);
}

TEST(ControlBindings, AFileInUtf16IsToldAndKeptAsItIs) {
  TempFolder folder;
  const std::string file = folder.File(kBindingsFileName);
  // The length is given because the text holds NUL bytes: 2 for the mark and 7 characters of 2
  // bytes make 16.
  const std::string text("\xFF\xFEG\0U\0N\0 \0X\0\r\0\n\0", 16);
  folder.WriteText(kBindingsFileName, text);
  const ReadBindings read = LoadBindings(file);
  EXPECT_EQ(read.Bindings, DefaultBindings());
  EXPECT_EQ(read.Problems,
            std::vector<std::string>{
                file + " is in UTF-16, but the game reads plain text only; the default controls "
                       "stay."});
  std::error_code why;
  // Saving looks at the file already in place and refuses to replace one in UTF-16, so whatever
  // its owner wrote there is not lost.
  EXPECT_FALSE(SaveBindings(file, DefaultBindings(), &why));
  EXPECT_EQ(why, std::errc::illegal_byte_sequence);
  EXPECT_EQ(testing::ReadAll(file), text);
}

TEST(ControlBindings, TheEndsOfTheRangesAreTaken) {
  struct Case {
    const char* line;
    // Lambdas without captures convert to this plain function pointer, so each row brings its own
    // check.
    bool (*taken)(const ControlBindings&);
  };
  const Case cases[] = {
      {"MOUSESENSITIVITY 1", [](const ControlBindings& b) { return b.MouseSensitivity == 1; }},
      {"MOUSESENSITIVITY 100", [](const ControlBindings& b) { return b.MouseSensitivity == 100; }},
      {"AXIS leftx 0", [](const ControlBindings& b) { return b.Axes[0].DeadZone == 0; }},
      {"AXIS leftx 0.999", [](const ControlBindings& b) { return b.Axes[0].DeadZone == 0.999; }},
  };
  for (const Case& c : cases) {
    const ReadBindings read = ParseBindings(c.line, "KEYS");
    EXPECT_TRUE(read.Problems.empty()) << c.line;
    EXPECT_TRUE(c.taken(read.Bindings)) << c.line;
  }
}

// The good line at the top must not take effect either: a file over the limit is not read up to
// the limit and used in part.
TEST(ControlBindings, AFileTooLongIsRefusedWhole) {
  TempFolder folder;
  const std::string file = folder.File(kBindingsFileName);
  // The unnamed stream is closed at the end of the statement, so the file is complete before
  // LoadBindings opens it.
  std::ofstream(file) << "SLOWER X\n" << std::string(70000, '#') << "\n";
  const ReadBindings read = LoadBindings(file);
  EXPECT_EQ(read.Bindings, DefaultBindings());
  EXPECT_EQ(read.Problems,
            std::vector<std::string>{file + " is longer than 64 KB; the default controls stay."});
  // A file of exactly 64 KB is read.
  std::ofstream(file) << "SLOWER X\n" << std::string(65536 - 10, '#') << "\n";
  // SLOWER X with its line break is 9 bytes and the last break 1, hence the 10 taken off: 9 +
  // 65526 + 1 = 65536, the largest size accepted.
  EXPECT_TRUE(LoadBindings(file).Problems.empty());
  EXPECT_EQ(KeyName(LoadBindings(file).Bindings.Keys[static_cast<int>(ControlAction::Slower)][0]),
            "X");
}

}  // namespace
}  // namespace vnr5
