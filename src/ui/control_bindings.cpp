// The bindings file.
#include "ui/control_bindings.h"

#include <QKeySequence>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/file_replace.h"
#include "shell/controls.h"

namespace vnr5 {

namespace {

// Indexed by the value of ControlAction, so the lines must stand in the enum's order. Changing a
// Name makes existing files fail to match it, as the words are compared exactly, upper case
// included.
constexpr std::array<ControlActionInfo, kControlActionCount> kActions = {{
    {"TURNLEFT", "Turn left", kVkLeft},
    {"TURNRIGHT", "Turn right", kVkRight},
    {"NOSEDOWN", "Nose down", kVkUp},
    {"NOSEUP", "Nose up", kVkDown},
    {"ROLLLEFT", "Roll left", kVkPageUp},
    {"ROLLRIGHT", "Roll right", kVkPageDown},
    {"FASTER", "Faster", kVkA},
    {"SLOWER", "Slower", kVkZ},
    {"GUN", "Gun", kVkControl},
    {"ROCKET", "Rocket", kVkSpace},
    {"ENTER", "Enter (start, rocket)", kVkEnter},
    {"PAUSE", "Pause", kVkP},
    {"AIDS", "Pilot aids on/off", kVkI},
    {"NEWPLAY", "New Play battle", kVkN},
    {"NEWSHOW", "New Show battle", kVkS},
    {"GAMELIST", "Game List", kVkG},
    {"HELP", "Help", 0},
    {"FULLSCREEN", "Full screen", 0},
    {"CONTROLS", "Controls", 0},
}};

// One action's default input, with keys written as they would be in the file; an empty string
// leaves the slot or the pad input free.
struct DefaultLine {
  ControlAction Action;
  std::array<std::string_view, kKeysPerAction> Keys;
  std::string_view Pad;
};
// Each line names its action and DefaultBindings places it by that, so the order here is free. An
// action without a line would start with no input at all.
constexpr std::array<DefaultLine, kControlActionCount> kDefaults = {{
    {ControlAction::TurnLeft, {"Left", "Num+4"}, "leftx-"},
    {ControlAction::TurnRight, {"Right", "Num+6"}, "leftx+"},
    {ControlAction::NoseDown, {"Up", "Num+8"}, "lefty-"},
    {ControlAction::NoseUp, {"Down", "Num+2"}, "lefty+"},
    {ControlAction::RollLeft, {"PgUp", "Num+9"}, "leftshoulder"},
    {ControlAction::RollRight, {"PgDown", "Num+3"}, "rightshoulder"},
    {ControlAction::Faster, {"A", ""}, "righttrigger+"},
    {ControlAction::Slower, {"Z", ""}, "lefttrigger+"},
    {ControlAction::Gun, {"Control", ""}, "a"},
    {ControlAction::Rocket, {"Space", ""}, "b"},
    {ControlAction::Enter, {"Return", "Enter"}, "start"},
    {ControlAction::Pause, {"P", ""}, "back"},
    {ControlAction::Aids, {"I", ""}, "y"},
    {ControlAction::NewPlay, {"N", ""}, ""},
    {ControlAction::NewShow, {"S", ""}, ""},
    {ControlAction::GameList, {"G", ""}, ""},
    {ControlAction::Help, {"F1", ""}, "guide"},
    {ControlAction::FullScreen, {"F11", ""}, ""},
    {ControlAction::Controls, {"F2", ""}, ""},
}};

// Written for an empty slot, so that a player's choice of no input is kept; leaving the line out
// would bring the default back at the next reading.
constexpr std::string_view kNoKey = "NONE";
constexpr std::string_view kPadWord = "PAD";
constexpr std::string_view kAxisWord = "AXIS";
constexpr std::string_view kInvertWord = "INVERT";
constexpr std::string_view kPauseWord = "PAUSEONFOCUSLOSS";
constexpr std::string_view kMouseWord = "MOUSEFLIGHT";
constexpr std::string_view kSensitivityWord = "MOUSESENSITIVITY";
constexpr int kMostSensitivity = 100;
// A longer file is no bindings file; reading it whole would only cost memory.
constexpr std::streamsize kMostFileBytes = 64 * 1024;

// Splits at any run of white space. This also drops the carriage return of a file with Windows
// line ends, which LoadBindings reads in binary mode.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::optional<ControlAction> ActionNamed(std::string_view name) {
  for (int i = 0; i < kControlActionCount; ++i) {
    if (kActions[i].Name == name) return static_cast<ControlAction>(i);
  }
  return std::nullopt;
}

int IndexIn(std::string_view name, const auto& names) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// A number from 0 to below 1 that fills the whole text: "0.25" is taken, "0.25x" and "1" are not.
// The range test is written as a negation so that "nan", which from_chars accepts, fails it too.
std::optional<double> Share(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value < 1)) {
    return std::nullopt;
  }
  return value;
}

// What is wrong with the line, or "" when it is taken.
std::string ReadLine(const std::vector<std::string>& words, ControlBindings& bindings) {
  // `words` must not be empty; ParseBindings skips blank lines before calling. Each branch checks
  // the whole line before it writes to `bindings`, so a refused line changes nothing.
  const std::string& head = words[0];
  if (head == kPadWord) {
    const std::optional<ControlAction> action =
        words.size() == 3 ? ActionNamed(words[1]) : std::nullopt;
    if (!action) return "expected PAD, an action and a pad input";
    const bool none = words[2] == kNoKey;
    if (!none && !IsPadInput(words[2])) return "unknown pad input \"" + words[2] + "\"";
    bindings.Pad[static_cast<int>(*action)] = none ? "" : words[2];
    return "";
  }
  if (head == kAxisWord) {
    // The word count is checked first, so an axis index of 0 or more also means that words[2]
    // exists. A wrong count or an unknown axis leaves deadZone empty, and one test below catches
    // every case.
    const int axis = words.size() >= 3 ? PadAxisIndex(words[1]) : -1;
    const std::optional<double> deadZone = axis >= 0 ? Share(words[2]) : std::nullopt;
    const bool invertWord = words.size() == 4 && words[3] == kInvertWord;
    if (!deadZone || (words.size() > 3 && !invertWord)) {
      return "expected AXIS, an axis, a dead zone from 0 to below 1 and maybe INVERT";
    }
    // Both settings are replaced together: a line without INVERT turns the inversion off.
    bindings.Axes[axis] = {*deadZone, invertWord};
    return "";
  }
  if (head == kPauseWord || head == kMouseWord) {
    if (words.size() != 2 || (words[1] != "0" && words[1] != "1")) {
      return "expected " + head + " 0 or 1";
    }
    (head == kPauseWord ? bindings.PauseOnFocusLoss : bindings.MouseFlight) = words[1] == "1";
    return "";
  }
  if (head == kSensitivityWord) {
    int value = 0;
    // With a wrong word count the text is empty and is refused below with the same message as a
    // bad number.
    const std::string_view text = words.size() == 2 ? std::string_view(words[1]) : "";
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kMostSensitivity) {
      return "expected MOUSESENSITIVITY and a whole number from 1 to 100";
    }
    bindings.MouseSensitivity = value;
    return "";
  }
  // Any other first word must be an action, so a misspelt PAD or AXIS is reported as an unknown
  // action.
  const std::optional<ControlAction> action = ActionNamed(head);
  if (!action) return "unknown action \"" + head + "\"";
  // Gathered here and stored only when every key is known: "GUN Control Foo" leaves the gun's keys
  // as they were. The line replaces both slots, so "TURNLEFT Left" also removes the default Num+4.
  std::array<KeyId, kKeysPerAction> keys{};
  const bool none = words.size() == 2 && words[1] == kNoKey;
  if (!none) {
    if (words.size() < 2 || words.size() > 1 + kKeysPerAction) return "expected one or two keys";
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::optional<KeyId> key = KeyOfName(words[i]);
      if (!key) return "unknown key \"" + words[i] + "\"";
      keys[i - 1] = *key;
    }
  }
  bindings.Keys[static_cast<int>(*action)] = keys;
  return "";
}

}  // namespace

const ControlActionInfo& InfoOf(ControlAction action) {
  return kActions[static_cast<int>(action)];
}

ControlBindings DefaultBindings() {
  ControlBindings bindings;
  for (const DefaultLine& line : kDefaults) {
    const int index = static_cast<int>(line.Action);
    for (int k = 0; k < kKeysPerAction; ++k) {
      // value() throws when a name in kDefaults is not one KeyOfName accepts, so a bad entry shows
      // at the first call instead of leaving a key silently unbound.
      if (!line.Keys[k].empty()) bindings.Keys[index][k] = KeyOfName(line.Keys[k]).value();
    }
    bindings.Pad[index] = line.Pad;
  }
  return bindings;
}

// A single key in either slot or a pad input is enough. Faster and Slower are not asked for.
std::vector<ControlAction> ActionsWithoutInput(const ControlBindings& bindings) {
  constexpr std::array kNeeded = {ControlAction::TurnLeft, ControlAction::TurnRight,
                                  ControlAction::NoseDown, ControlAction::NoseUp,
                                  ControlAction::RollLeft, ControlAction::RollRight,
                                  ControlAction::Gun,      ControlAction::Rocket};
  std::vector<ControlAction> missing;
  for (const ControlAction action : kNeeded) {
    const int i = static_cast<int>(action);
    const bool keyed = std::any_of(bindings.Keys[i].begin(), bindings.Keys[i].end(),
                                   [](const KeyId& key) { return key.QtKey != 0; });
    // An empty Pad string means no input, just as QtKey 0 marks an empty key slot.
    if (!keyed && bindings.Pad[i].empty()) missing.push_back(action);
  }
  return missing;
}

// Built from Qt's code and the keypad flag alone. KeyOfName compares against this text, so a
// change here also changes which names the file may use.
std::string KeyName(KeyId key) {
  const QKeyCombination combination(key.Keypad ? Qt::KeypadModifier : Qt::NoModifier,
                                    static_cast<Qt::Key>(key.QtKey));
  return QKeySequence(combination).toString(QKeySequence::PortableText).toStdString();
}

// Lets Qt read the name, refuses what is not a single plain key, then turns the key back into text
// and demands the same spelling. FormatBindings can therefore write a key in the very form that is
// read.
std::optional<KeyId> KeyOfName(std::string_view name) {
  // The name most keyboards print on the key.
  if (name == "Ctrl") name = "Control";
  const QKeySequence sequence =
      QKeySequence::fromString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                               QKeySequence::PortableText);
  // An empty name gives a sequence of no keys, which must be turned away before its first key is
  // read.
  if (sequence.count() != 1) return std::nullopt;
  const QKeyCombination combination = sequence[0];
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  // The keypad flag is the one modifier let through, as it tells "Num+4" from "4"; "Shift+A" is
  // refused.
  if (combination.key() == Qt::Key_unknown || (modifiers & ~Qt::KeypadModifier)) {
    return std::nullopt;
  }
  const KeyId key{combination.key(), modifiers.testFlag(Qt::KeypadModifier)};
  // Only a name Qt gives back the same way is a name: "ctrl" or "Num+Num+4" are not.
  if (KeyName(key) != name) return std::nullopt;
  return key;
}

int PadAxisIndex(std::string_view name) {
  return IndexIn(name, kPadAxisNames);
}

int PadButtonIndex(std::string_view name) {
  return IndexIn(name, kPadButtonNames);
}

// For "leftx-" the sign is cut off and "leftx" is found among the axes. An axis without a sign is
// no input, because a binding takes one half of it.
bool IsPadInput(std::string_view name) {
  if (PadButtonIndex(name) >= 0) return true;
  if (name.size() < 2 || (name.back() != '+' && name.back() != '-')) return false;
  return PadAxisIndex(name.substr(0, name.size() - 1)) >= 0;
}

// Lines are applied in their order, so the last valid line for an action or setting wins. What no
// line names keeps its default.
ReadBindings ParseBindings(std::string_view text, std::string_view fileName) {
  ReadBindings read{DefaultBindings(), {}};
  std::istringstream in{std::string(text)};
  std::string line;
  // Blank lines and comments are counted too, so the number in a problem is the line's place in
  // the file.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    const std::string problem = ReadLine(words, read.Bindings);
    if (problem.empty()) continue;
    read.Problems.push_back(std::string(fileName) + " line " + std::to_string(number) + ": " +
                            problem + "; the default stays.");
  }
  return read;
}

// Writes every setting, including those that equal the defaults, in the words ReadLine takes. A
// new setting needs a line in both places to survive saving and loading.
std::string FormatBindings(const ControlBindings& bindings) {
  std::string text = "# VNR5 controls: ACTION KEY [KEY], PAD ACTION INPUT, AXIS NAME DEADZONE\n";
  // Empty words are left out and a space is put only between words, so optional parts can be
  // passed as "". The heading ends with a line break, which the test for the first word relies on.
  const auto line = [&text](std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
      if (word.empty()) continue;
      if (!text.ends_with('\n')) text += ' ';
      text += word;
    }
    text += '\n';
  };
  for (int i = 0; i < kControlActionCount; ++i) {
    const std::array<KeyId, kKeysPerAction>& keys = bindings.Keys[i];
    // Named strings, because line() receives only views into them. With just the second slot
    // filled, its key is written alone and reads back into the first.
    const std::string first = keys[0].QtKey ? KeyName(keys[0]) : "";
    const std::string second = keys[1].QtKey ? KeyName(keys[1]) : "";
    line({kActions[i].Name, first.empty() && second.empty() ? kNoKey : first, second});
  }
  for (int i = 0; i < kControlActionCount; ++i) {
    const std::string& pad = bindings.Pad[i];
    line({kPadWord, kActions[i].Name, pad.empty() ? kNoKey : std::string_view(pad)});
  }
  for (std::size_t i = 0; i < kPadAxisNames.size(); ++i) {
    // The shortest text that reads back as the same number.
    std::array<char, 32> deadZone{};
    // to_chars adds no terminating zero, so the view must end at written.ptr. 32 characters hold
    // the shortest form of any double.
    const auto written = std::to_chars(deadZone.data(), deadZone.data() + deadZone.size(),
                                       bindings.Axes[i].DeadZone);
    line({kAxisWord, kPadAxisNames[i], std::string_view(deadZone.data(), written.ptr),
          bindings.Axes[i].Invert ? kInvertWord : ""});
  }
  line({kPauseWord, bindings.PauseOnFocusLoss ? "1" : "0"});
  line({kMouseWord, bindings.MouseFlight ? "1" : "0"});
  const std::string sensitivity = std::to_string(bindings.MouseSensitivity);
  line({kSensitivityWord, sensitivity});
  return text;
}

// A file that cannot be opened gives the defaults without a problem, which makes a first start
// silent. A file that is too long also gives the defaults, but with a problem to show.
ReadBindings LoadBindings(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return {DefaultBindings(), {}};
  std::string text(static_cast<std::size_t>(kMostFileBytes), '\0');
  file.read(text.data(), kMostFileBytes);
  // Cut to the bytes really read; the rest of the buffer is zeros and would be parsed as text.
  text.resize(static_cast<std::size_t>(file.gcount()));
  // A full buffer alone does not mean too long: a file of exactly 65536 bytes fills it too, and
  // only one more byte found by peek() refuses the file.
  if (file.gcount() == kMostFileBytes && file.peek() != std::char_traits<char>::eof()) {
    return {DefaultBindings(), {fileName + " is longer than 64 KB; the default controls stay."}};
  }
  return ParseBindings(text, fileName);
}

bool SaveBindings(const std::string& fileName, const ControlBindings& bindings,
                  std::error_code* why) {
  return ReplaceFileContent(fileName, FormatBindings(bindings), why);
}

}  // namespace vnr5
