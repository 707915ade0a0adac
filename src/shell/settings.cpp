// Reading the settings file and the command line.
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "framework/file_replace.h"
#include "framework/message_box.h"
#include "framework/numbers.h"
#include "framework/text.h"
#include "framework/text_lines.h"
#include "framework/wrong_lines.h"
#include "records/password.h"
#include "shell/frame_loop.h"
#include "shell/render_scale.h"
#include "shell/shell_config.h"

namespace vnr5 {

// Reads settings from text lines and the command line, and writes two of the player's choices
// back. LoadSettings puts the defaults in place, then gives each line to ReadSettingLine, which
// picks a reader by key; a reader stores the value and returns a problem text, empty when there is
// none. LoadPlayerSettings wraps this for the player's own file and remembers its name, so
// KeepLevel and MarkHowToPlaySeen can save later. Saving goes through WithSettingChoices, which
// changes the LEVEL and HOWTOPLAY lines and leaves the rest of the text alone.
GameSettings Settings;

void ResetSettings() {
  Settings = GameSettings();
}

namespace {

// How a setting's range applies.
enum class Range {
  // Kept within its range: a count beyond it would exhaust memory or time.
  Clamped,
  // Stored as read; the game uses it clamped to its range.
  UsedClamped,
  // 0 is off, 1 on; any other number is told and taken as on.
  Switch,
};

// One row describes a numeric setting completely, so a new one needs a row in kSettingKeys and no
// code of its own.
struct SettingKey {
  std::string_view Key;
  // Returns a reference into the settings passed in, so the same row can read the defaults and
  // write the settings being loaded.
  int& (*Field)(GameSettings& settings);
  Range Kind;
  int Least;
  int Most;
};

// The keys as the settings file spells them.
constexpr std::array<SettingKey, 13> kSettingKeys{{
    {"NUMPARTICLESSHIPENGINE", [](GameSettings& s) -> int& { return s.Particles.ShipEngine; },
     Range::Clamped, 0, kMostParticles},
    {"NUMPARTICLESROCKETENGINE", [](GameSettings& s) -> int& { return s.Particles.RocketEngine; },
     Range::Clamped, 0, kMostParticles},
    {"NUMPARICLESGUN", [](GameSettings& s) -> int& { return s.Particles.Gun; }, Range::Clamped, 0,
     kMostParticles},
    {"NUMPARICLESGUNEX", [](GameSettings& s) -> int& { return s.Particles.GunEx; }, Range::Clamped,
     0, kMostParticles},
    {"NUMPARICLESWRECKSMOKE", [](GameSettings& s) -> int& { return s.Particles.WreckSmoke; },
     Range::Clamped, 0, kMostParticles},
    {"FORSESOFTWAREVP", [](GameSettings& s) -> int& { return s.ForceSoftwareVP; }, Range::Switch, 0,
     1},
    {"FORSEFRAMESPERSECOND", [](GameSettings& s) -> int& { return s.ForceFramesPerSecond; },
     Range::UsedClamped, kMinFrameRate, kMaxFrameRate},
    {"ASSIST", [](GameSettings& s) -> int& { return s.Assist; }, Range::Switch, 0, 1},
    {"HOWTOPLAY", [](GameSettings& s) -> int& { return s.HowToPlay; }, Range::Switch, 0, 1},
    {"TESTKEYS", [](GameSettings& s) -> int& { return s.TestKeys; }, Range::Switch, 0, 1},
    {"REPLAYS", [](GameSettings& s) -> int& { return s.Replays; }, Range::Switch, 0, 1},
    {"CAPTUREVIDEO", [](GameSettings& s) -> int& { return s.CaptureVideo; }, Range::Switch, 0, 1},
    {"RENDERSCALE", [](GameSettings& s) -> int& { return s.RenderScale; }, Range::Clamped, 0,
     kFullRenderScale},
}};

constexpr std::string_view kLevelKey = "LEVEL";
// Also a row of kSettingKeys, which reads it; WithSettingChoices writes it under this name, so the
// two spellings must agree.
constexpr std::string_view kHowToPlayKey = "HOWTOPLAY";
// The values of LEVEL, in the order of GameLevel.
constexpr std::array<std::string_view, 3> kLevelNames{"NORMAL", "EASY", "CADET"};

// A whole decimal real ("60", "-3", "60.5", "1e2", "inf"); anything else is not a number. A
// value beyond the range of doubles is infinite, one too small for it is 0.
std::optional<double> ParseReal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  // from_chars takes a leading minus but no plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end means trailing letters, as in "60fps", and the whole text is refused.
  if (end != text.data() + text.size() || error == std::errc::invalid_argument) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // A short line holds too few digits to leave the range without an exponent.
    const std::size_t e = text.find_first_of("eE");
    // from_chars leaves value untouched when out of range, so the exponent's sign tells the two
    // cases apart: "1e-999" becomes 0 and "-1e999" minus infinity.
    const bool tiny = e != std::string_view::npos && text.substr(e + 1).starts_with('-');
    value = tiny ? 0.0 : HUGE_VAL;
    if (negative) value = -value;
  }
  // from_chars accepts "nan" as a number, but it has no place in a range.
  if (std::isnan(value)) return std::nullopt;
  return value;
}

constexpr std::string_view kAdministratorPasswordKey = "ADMINISTRATORPASSWORD";

std::string ReadAdministratorPassword(const std::string& valueText, GameSettings& settings) {
  if (valueText.empty())
    return std::string(kAdministratorPasswordKey) + " has no value; the line is ignored";
  // Stored before it is checked. Left empty, the setting would make AdministratorPasswordMatches
  // fall back to the default password.
  settings.AdministratorPassword = valueText;
  if (IsPasswordString(valueText)) return "";
  return std::string(kAdministratorPasswordKey) +
         " holds no password digest, so no typed password matches it; write there the setting "
         "that \"echo NEW | vnr5tool players admin-password\" prints for the password NEW";
}

std::string ReadValue(const SettingKey& setting, const std::string& valueText,
                      GameSettings& settings) {
  const std::string key(setting.Key);
  if (valueText.empty()) return key + " has no value; the line is ignored";
  const auto real = ParseReal(valueText);
  if (!real) return key + " " + valueText + " is not a number; the line is ignored";
  const int value = RoundHalfEven(*real);
  int& field = setting.Field(settings);
  // For a switch 2 or -3 gives 1, while clamping would turn -3 into 0. For the other kinds -5 with
  // a least of 0 gives 0.
  const int used = setting.Kind == Range::Switch ? (value != 0 ? setting.Most : setting.Least)
                                                 : std::clamp(value, setting.Least, setting.Most);
  // The frame rate alone keeps the number as read, so its users must clamp it themselves, as
  // CurrentBattleHeader does.
  field = setting.Kind == Range::UsedClamped ? value : used;
  if (used == value) return "";
  // The bracket stays open here; both endings below close it.
  const std::string range =
      " is out of range (" + std::to_string(setting.Least) + " to " + std::to_string(setting.Most);
  if (setting.Kind != Range::UsedClamped) {
    return key + " " + valueText + range + "); " + std::to_string(used) + " is used";
  }
  return key + " " + valueText + range + "); the game runs at " + std::to_string(used);
}

std::string ReadLevel(const std::string& valueText, GameSettings& settings) {
  const std::string key(kLevelKey);
  if (valueText.empty()) return key + " has no value; the line is ignored";
  const auto name = std::find(kLevelNames.begin(), kLevelNames.end(), UpperCaseStr(valueText));
  if (name == kLevelNames.end()) {
    return key + " " + valueText + " is no level (NORMAL, EASY or CADET); the line is ignored";
  }
  // The position in the list is the enum value: EASY, at index 1, becomes the level numbered 1. A
  // new level must take the same place in both.
  settings.Level = static_cast<GameLevel>(name - kLevelNames.begin());
  return "";
}

// Letters changed, added or dropped to turn one text into the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // A single row of the distance table is kept. After round i, row[j] is the cost of turning the
  // first i letters of a into the first j letters of b.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the value up and to the left, which row[j] loses as soon as it is overwritten.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // The cheapest of dropping a letter, adding one, or keeping or changing one. "LEVL" against
      // "LEVEL" comes to 1, the added E.
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string UnknownKey(const std::string& key) {
  const std::string nearest = NearestSettingKey(key);
  if (nearest.empty()) return key + " is not a known setting; the line is ignored";
  // Ends in a question mark, which LoadSettings looks for before it adds a full stop.
  return key + " is not a known setting; did you mean " + nearest + "?";
}

// The line's key upper-cased, as ReadSettingLine compares it.
std::string LineKey(std::string_view line) {
  return UpperCaseStr(SplitWord(line).Head);
}

}  // namespace

bool AdministratorPasswordMatches(std::string_view typed, const GameSettings& settings) {
  // The default is compared as plain text, while a stored setting is a digest and needs
  // PasswordStringMatches.
  if (settings.AdministratorPassword.empty()) return typed == kDefaultAdministratorPassword;
  return PasswordStringMatches(settings.AdministratorPassword, typed);
}

void ReadCommandLine(const std::vector<std::string>& parameters, GameSettings& settings) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    // An empty parameter ends the reading; those after it are not looked at.
    if (parameter.empty()) break;
    // Options ("--version") are no switches, whatever letters they hold.
    if (parameter.front() == '-') continue;
    // Only the first word of a parameter counts, in either case, and its letters may stand
    // together: "av" turns on both captures.
    const std::string word = UpperCaseStr(SplitWord(parameter).Head);
    if (word.find('A') != std::string::npos) settings.AudioCapture = true;
    if (word.find('V') != std::string::npos) settings.VideoCapture = true;
  }
}

std::string ReadSettingLine(std::string_view line, GameSettings& settings) {
  const SplitText keyAndRest = SplitWord(line);
  // The value is the second word; whatever follows it on the line is ignored.
  const std::string valueText = SplitWord(keyAndRest.Tail).Head;
  const std::string key = UpperCaseStr(keyAndRest.Head);
  if (key == kAdministratorPasswordKey) return ReadAdministratorPassword(valueText, settings);
  if (key == kLevelKey) return ReadLevel(valueText, settings);
  for (const auto& setting : kSettingKeys) {
    if (key == setting.Key) return ReadValue(setting, valueText, settings);
  }
  // A line whose first word does not begin with a letter A to Z passes silently, so blank lines
  // and those starting with ";" or "#" give no problem.
  const bool comment = key.empty() || key.front() < 'A' || key.front() > 'Z';
  return comment ? "" : UnknownKey(key);
}

// Letters are compared exactly, so the key must already be upper-case, as ReadSettingLine passes
// it. Empty when no setting is near enough.
std::string NearestSettingKey(std::string_view key) {
  std::vector<std::string_view> known{kAdministratorPasswordKey, kLevelKey};
  for (const auto& setting : kSettingKeys) known.push_back(setting.Key);
  std::string_view nearest;
  // A misspelling changes at most a third of the key's letters; of equals the first one counts.
  std::size_t least = key.size() / 3 + 1;
  for (const std::string_view candidate : known) {
    const std::size_t distance = EditDistance(key, candidate);
    // For "LEVL" the limit starts at 4 / 3 + 1 = 2, so a distance of 1 is accepted. The strict
    // comparison keeps the earlier of two equals.
    if (distance < least) {
      least = distance;
      nearest = candidate;
    }
  }
  return std::string(nearest);
}

// Returns the old text with both choices in it. An empty text with Cadet and the card on gives
// "LEVEL CADET" and "HOWTOPLAY 1", each on its own line.
std::string WithSettingChoices(std::string_view old, const GameSettings& settings) {
  const std::string levelLine =
      std::string(kLevelKey) + " " + std::string(kLevelNames[static_cast<int>(settings.Level)]);
  const std::string howToPlayLine =
      std::string(kHowToPlayKey) + " " + std::to_string(settings.HowToPlay != 0 ? 1 : 0);
  // Lines are added with the end of the file's first line.
  std::string_view lineEnd;
  std::string text;
  bool levelWritten = false;
  bool howToPlayWritten = false;
  std::istringstream in{std::string(old)};
  TextLine line;
  while (ReadTextLine(in, line)) {
    if (line.Lf && lineEnd.empty()) lineEnd = line.Cr ? "\r\n" : "\n";
    // Lines ended by CR alone read as one: replacing it would lose the others.
    const std::string key = line.Text.find('\r') == std::string::npos ? LineKey(line.Text) : "";
    // Repeated LEVEL lines are all replaced. The reader lets the last valid one win, so one left
    // alone could undo the choice.
    if (key == kLevelKey) {
      text += levelLine;
      levelWritten = true;
    } else if (key == kHowToPlayKey) {
      text += howToPlayLine;
      howToPlayWritten = true;
    } else {
      text += line.Text;
    }
    // Each line gets back the ending it had, so a file with mixed endings stays mixed.
    text += line.Cr ? "\r" : "";
    text += line.Lf ? "\n" : "";
  }
  if (lineEnd.empty()) lineEnd = "\n";
  // Without this a last line lacking its end would run together with the setting added after it.
  if (!text.empty() && !text.ends_with('\n')) text += lineEnd;
  if (!levelWritten) text += levelLine + std::string(lineEnd);
  if (!howToPlayWritten) text += howToPlayLine + std::string(lineEnd);
  return text;
}

bool SaveSettingChoices(const std::string& fileName, const GameSettings& settings) {
  constexpr char kNotKept[] =
      "; the level and the How to play card are not kept for the next start";
  std::error_code error;
  const bool exists = std::filesystem::exists(fileName, error);
  std::string old;
  // A missing file counts as read and empty, so saving creates it.
  const TextFileRead read = exists ? ReadTextFile(fileName, old) : TextFileRead::Read;
  // A file we could not take whole, or not as 8-bit text, is left as it is.
  if (read == TextFileRead::TooLong || read == TextFileRead::Utf16) {
    const bool tooLong = read == TextFileRead::TooLong;
    ShowMessage((tooLong ? TooLongFileText(fileName) : Utf16FileText(fileName)) + kNotKept);
    return false;
  }
  // ReadTextFile gives no error code here, so one is supplied for the message below.
  if (read == TextFileRead::NotOpened) error = std::make_error_code(std::errc::permission_denied);
  // Also catches a failed look for the file: exists is then false, and going on would replace a
  // file that may well be there with one of two lines.
  if (error) {
    ShowMessage("cannot read " + fileName + ": " + error.message() + kNotKept);
    return false;
  }
  if (!ReplaceFileContent(fileName, WithSettingChoices(old, settings), &error)) {
    ShowMessage(CannotWriteText(fileName, error) + kNotKept);
    return false;
  }
  return true;
}

void LoadPlayerSettings(const std::string& fileName, GameSettings& settings) {
  settings.ChoicesFile = fileName;
  std::error_code error;
  // A failed look for the file does not count as a first start, so the player's choices are not
  // reset on an uncertain answer.
  const bool firstStart = !std::filesystem::exists(fileName, error) && !error;
  // Must come before the first-start values below, since it puts the level and the card back to
  // their defaults.
  LoadSettings(fileName, settings);
  if (!firstStart) return;
  settings.Level = GameLevel::Cadet;
  settings.HowToPlay = 1;
  // The file now exists, so the next start is no longer the first. If saving fails, the values
  // still hold for this run.
  SaveSettingChoices(fileName, settings);
}

void KeepLevel(GameLevel level, GameSettings& settings) {
  settings.Level = level;
  // Without a file name, as when LoadPlayerSettings was not used, the level holds for this run
  // alone. Saving writes the How to play choice along with it.
  if (!settings.ChoicesFile.empty()) SaveSettingChoices(settings.ChoicesFile, settings);
}

void MarkHowToPlaySeen(GameSettings& settings) {
  settings.HowToPlay = 0;
  if (!settings.ChoicesFile.empty()) SaveSettingChoices(settings.ChoicesFile, settings);
}

void LoadSettings(const std::string& fileName, GameSettings& settings) {
  GameSettings defaults;
  // Settings loaded twice do not mix, because lines missing from the new file fall back to the
  // defaults. The capture switches of the command line and ChoicesFile are not reset.
  for (const auto& setting : kSettingKeys) setting.Field(settings) = setting.Field(defaults);
  settings.AdministratorPassword = defaults.AdministratorPassword;
  settings.Level = defaults.Level;
  std::ifstream file(fileName, std::ios::binary);
  // A file that cannot be opened is no error here: the defaults stand and nothing is told.
  if (!file) return;
  if (IsUtf16(file)) {
    ShowMessage(Utf16FileText(fileName) + "; its settings are not used.");
    return;
  }
  // Gathers the problems of the whole file so that one message is shown at the end.
  WrongLines problems;
  TextLine line;
  // However long a line is, no more than a short string's length of it is kept.
  for (int number = 1; ReadTextLine(file, line, kShortStringMax); ++number) {
    // An ignored line leaves the value from before, and a later valid line for the same key
    // overwrites an earlier one.
    const std::string problem = ReadSettingLine(line.Text, settings);
    if (problem.empty()) continue;
    problems.Add(fileName + " line " + std::to_string(number) + ": " + problem +
                 (problem.ends_with('?') ? "" : "."));
  }
  const std::string message = problems.Message();
  if (!message.empty()) ShowMessage(message);
}

}  // namespace vnr5
