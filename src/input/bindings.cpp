// The bindings file.
#include "input/bindings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "framework/file_replace.h"
#include "framework/text.h"
#include "framework/text_lines.h"
#include "framework/wrong_lines.h"
#include "input/pad_inputs.h"

namespace vnr5 {

namespace {

constexpr std::string_view kNoKey = "NONE";
constexpr std::string_view kPadWord = "PAD";
constexpr std::string_view kAxisWord = "AXIS";
constexpr std::string_view kInvertWord = "INVERT";
constexpr std::string_view kPauseWord = "PAUSEONFOCUSLOSS";
constexpr std::string_view kMouseWord = "MOUSEFLIGHT";
constexpr std::string_view kSensitivityWord = "MOUSESENSITIVITY";
// The characters that part words.
constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr char kQuote = '"';
// A message echoes no more of a word than this.
constexpr std::size_t kMostEchoedChars = 40;

// The end of the line is tested first, so the character at `at` is read only when there is one.
bool EndsWord(std::string_view line, std::size_t at) {
  return at == line.size() || kSpaces.find(line[at]) != std::string_view::npos;
}

// The line's words, parted by spaces. A quote followed by more than a space opens a quoted word
// (a key name with spaces, "Volume Up"), closed by the next quote that a space or the line's end
// follows; none when it is not closed. A quote alone is a word of its own: the quote key.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = line.find_first_not_of(kSpaces);
  while (at != std::string_view::npos) {
    // The search gives npos for a word that runs to the line's end; the smaller value makes that
    // the line's size.
    std::size_t end = std::min(line.find_first_of(kSpaces, at), line.size());
    if (line[at] == kQuote && !EndsWord(line, at + 1)) {
      std::size_t close = at;
      // A quote with more text right after it belongs to the name, so the search goes on to the
      // next one. For "Volume Up" in quotes at position 0, the closing quote is at 10 and the word
      // is the 9 characters from 1.
      do {
        close = line.find(kQuote, close + 1);
        if (close == std::string_view::npos) return std::nullopt;
      } while (!EndsWord(line, close + 1));
      words.emplace_back(line.substr(at + 1, close - at - 1));
      end = close + 1;
    } else {
      words.emplace_back(line.substr(at, end - at));
    }
    // Starting at the line's size finds nothing, which ends the loop after the last word.
    at = line.find_first_not_of(kSpaces, end);
  }
  return words;
}

// The key as the file names it: quoted when its name holds a space.
std::string KeyWord(KeyId key) {
  const std::string name = KeyName(key);
  if (name.find_first_of(kSpaces) == std::string::npos) return name;
  return kQuote + name + kQuote;
}

// A word of the file as a message quotes it.
std::string Echoed(std::string_view word) {
  return kQuote + Abridged(word, kMostEchoedChars) + kQuote;
}

// The match is exact, so an action's word in lower case is unknown.
std::optional<ControlAction> ActionNamed(std::string_view name) {
  for (const ControlActionInfo& info : kControlActions) {
    if (info.Name == name) return info.Action;
  }
  return std::nullopt;
}

std::optional<double> Share(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole word, so "0.2x" is refused. The range test is negated as a
  // whole so that "nan", which from_chars accepts, fails it too.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value < 1)) {
    return std::nullopt;
  }
  return value;
}

// What is wrong with the line, or "" when it is taken.
std::string ReadLine(const std::vector<std::string>& words, ControlBindings& bindings) {
  // There must be at least one word; ParseBindings sees to it by skipping blank lines. Each branch
  // below changes the bindings only after its last check, so a refused line changes nothing.
  const std::string& head = words[0];
  if (head == kPadWord) {
    const std::optional<ControlAction> action =
        words.size() == 3 ? ActionNamed(words[1]) : std::nullopt;
    if (!action) return "expected PAD, an action and a pad input";
    // NONE is kept as an empty string, the mark of no pad input, and needs no lookup as an input's
    // name.
    const bool none = words[2] == kNoKey;
    if (!none && !IsPadInput(words[2])) return "unknown pad input " + Echoed(words[2]);
    bindings.Pad[static_cast<int>(*action)] = none ? "" : words[2];
    return "";
  }
  if (head == kAxisWord) {
    // The word count is tested before words[1] is touched; -1 then makes the dead zone empty, so a
    // short line and an unknown axis end in the same message.
    const int axis = words.size() >= 3 ? PadAxisIndex(words[1]) : -1;
    const std::optional<double> deadZone = axis >= 0 ? Share(words[2]) : std::nullopt;
    const bool invertWord = words.size() == 4 && words[3] == kInvertWord;
    // Three words are enough; a fourth must be INVERT, and five or more fail because invertWord
    // asks for exactly four.
    if (!deadZone || (words.size() > 3 && !invertWord)) {
      return "expected AXIS, an axis, a dead zone from 0 to below 1 and maybe INVERT";
    }
    // Both settings are replaced together, so a line without INVERT turns inversion off.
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
    // A missing or surplus value becomes empty text, which the check below refuses along with
    // "5x", 0 and 101.
    const std::string_view text = words.size() == 2 ? std::string_view(words[1]) : "";
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < kLeastSensitivity || value > kMostSensitivity) {
      return "expected MOUSESENSITIVITY and a whole number from 1 to 100";
    }
    bindings.MouseSensitivity = value;
    return "";
  }
  const std::optional<ControlAction> action = ActionNamed(head);
  if (!action) return "unknown action " + Echoed(head);
  // Starts with both slots empty, so a line with one key also clears the action's second default:
  // "TURNLEFT Left" drops Num+4.
  std::array<KeyId, kKeysPerAction> keys{};
  // NONE counts only as the sole word after the action. Beside a key it is looked up as a key name
  // and refused as unknown.
  const bool none = words.size() == 2 && words[1] == kNoKey;
  if (!none) {
    if (words.size() < 2 || words.size() > 1 + kKeysPerAction) return "expected one or two keys";
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::optional<KeyId> key = KeyOfName(words[i]);
      if (!key) return "unknown key " + Echoed(words[i]);
      keys[i - 1] = *key;
    }
  }
  // Stored only once every key is known; a bad second key does not let the first one through.
  bindings.Keys[static_cast<int>(*action)] = keys;
  return "";
}

}  // namespace

ControlBindings DefaultBindings() {
  ControlBindings bindings;
  for (const ControlActionInfo& info : kControlActions) {
    const int index = static_cast<int>(info.Action);
    for (int k = 0; k < kKeysPerAction; ++k) {
      if (!info.DefaultKeys[k].empty()) {
        // A default name in kControlActions that KeyOfName does not know makes value() throw here,
        // so a new row needs a name key_names.cpp can read.
        bindings.Keys[index][k] = KeyOfName(info.DefaultKeys[k]).value();
      }
    }
    bindings.Pad[index] = info.DefaultPad;
  }
  return bindings;
}

std::vector<ControlAction> ActionsWithoutInput(const ControlBindings& bindings) {
  constexpr std::array kNeeded = {ControlAction::TurnLeft, ControlAction::TurnRight,
                                  ControlAction::NoseDown, ControlAction::NoseUp,
                                  ControlAction::RollLeft, ControlAction::RollRight,
                                  ControlAction::Gun,      ControlAction::Rocket};
  std::vector<ControlAction> missing;
  for (const ControlAction action : kNeeded) {
    const int i = static_cast<int>(action);
    // One filled slot is enough, whichever of the two it is.
    const bool keyed = std::any_of(bindings.Keys[i].begin(), bindings.Keys[i].end(),
                                   [](const KeyId& key) { return key.Code != 0; });
    if (!keyed && bindings.Pad[i].empty()) missing.push_back(action);
  }
  return missing;
}

ReadBindings ParseBindings(std::string_view text, std::string_view fileName) {
  // The defaults are the base that lines overwrite one by one. An action the file leaves out keeps
  // its default, and of two good lines for one action the later wins.
  ReadBindings read{DefaultBindings(), {}};
  std::istringstream in{std::string(text)};
  TextLine line;
  // The number grows in the loop's header, so comments and blank lines count too and the messages
  // give the line's place in the file.
  for (int number = 1; ReadTextLine(in, line); ++number) {
    const std::size_t first = line.Text.find_first_not_of(kSpaces);
    // The npos test must come first, as the position is used as an index after it.
    if (first == std::string::npos || line.Text[first] == '#') continue;
    const std::optional<std::vector<std::string>> words = Words(line.Text);
    const std::string problem =
        words ? ReadLine(*words, read.Bindings) : "a quoted name has no closing quote";
    if (problem.empty()) continue;
    read.Problems.push_back(std::string(fileName) + " line " + std::to_string(number) + ": " +
                            problem + "; the default stays.");
  }
  return read;
}

std::string FormatBindings(const ControlBindings& bindings) {
  std::string text = "# VNR5 controls: ACTION KEY [KEY], PAD ACTION INPUT, AXIS NAME DEADZONE\n";
  // Empty words are left out together with their space, so callers can pass an absent second key
  // or INVERT as "". A space goes before every word except the first of a line, which is told by
  // the newline before it; the heading's own newline serves the first line.
  const auto line = [&text](std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
      if (word.empty()) continue;
      if (!text.ends_with('\n')) text += ' ';
      text += word;
    }
    text += '\n';
  };
  for (const ControlActionInfo& info : kControlActions) {
    const std::array<KeyId, kKeysPerAction>& keys = bindings.Keys[static_cast<int>(info.Action)];
    const std::string first = keys[0].Code ? KeyWord(keys[0]) : "";
    const std::string second = keys[1].Code ? KeyWord(keys[1]) : "";
    // NONE is written only when both slots are empty. With an empty first slot and Space in the
    // second, the line is "ROCKET Space", which reads back with Space in the first slot.
    line({info.Name, first.empty() && second.empty() ? kNoKey : first, second});
  }
  for (const ControlActionInfo& info : kControlActions) {
    const std::string& pad = bindings.Pad[static_cast<int>(info.Action)];
    line({kPadWord, info.Name, pad.empty() ? kNoKey : std::string_view(pad)});
  }
  for (std::size_t i = 0; i < kPadAxisNames.size(); ++i) {
    // The shortest text that reads back as the same number.
    std::array<char, 32> deadZone{};
    // The shortest form of a double takes at most 24 characters, so the buffer holds it. Like
    // from_chars in Share, to_chars ignores the locale, so the decimal sign is a point on both
    // sides.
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

ReadBindings LoadBindings(const std::string& fileName) {
  std::string text;
  // A file that cannot be opened gives the defaults without a problem; the two unreadable kinds
  // also give the defaults, but with a message.
  switch (ReadTextFile(fileName, text)) {
    case TextFileRead::NotOpened:
      return {DefaultBindings(), {}};
    case TextFileRead::TooLong:
      return {DefaultBindings(), {TooLongFileText(fileName) + "; the default controls stay."}};
    case TextFileRead::Utf16:
      return {DefaultBindings(), {Utf16FileText(fileName) + "; the default controls stay."}};
    case TextFileRead::Read:
      break;
  }
  return ParseBindings(text, fileName);
}

bool CanKeepKey(KeyId key) {
  // Runs the key through the same writing and reading as the file. A key without a name gives no
  // words. A vertical tab fails as well: it is written between quotes, but each quote then stands
  // beside a space or the end and is read as a word of its own, which makes two.
  const std::optional<std::vector<std::string>> words = Words(KeyWord(key));
  return words && words->size() == 1 && KeyOfName(words->front()) == key;
}

std::string ProblemsMessage(const ReadBindings& read) {
  WrongLines message;
  for (const std::string& problem : read.Problems) message.Add(problem);
  return message.Message();
}

bool SaveBindings(const std::string& fileName, const ControlBindings& bindings,
                  std::error_code* why) {
  std::string old;
  // Only UTF-16 stops the save; the old content is read for this test alone. A file that did not
  // open or is too long goes on to be replaced.
  if (ReadTextFile(fileName, old) == TextFileRead::Utf16) {
    if (why) *why = std::make_error_code(std::errc::illegal_byte_sequence);
    return false;
  }
  return ReplaceFileContent(fileName, FormatBindings(bindings), why);
}

}  // namespace vnr5
