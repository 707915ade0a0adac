// Reading the settings file and the command line.
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "framework/message_box.h"
#include "framework/numbers.h"
#include "framework/text.h"
#include "records/password.h"
#include "shell/frame_loop.h"
#include "shell/render_scale.h"
#include "shell/shell_config.h"

namespace vnr5 {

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
  // Zero is off, anything else on: every number has a meaning.
  Switch,
};

struct SettingKey {
  std::string_view Key;
  int& (*Field)(GameSettings& settings);
  Range Kind;
  int Least;
  int Most;
};

// The keys as the settings file spells them.
constexpr std::array<SettingKey, 9> kSettingKeys{{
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
    {"RENDERSCALE", [](GameSettings& s) -> int& { return s.RenderScale; }, Range::Clamped, 0,
     kFullRenderScale},
}};

// A whole decimal real ("60", "-3", "60.5", "1e2", "inf"); anything else is not a number. A
// value beyond the range of doubles is infinite, one too small for it is 0.
std::optional<double> ParseReal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size() || error == std::errc::invalid_argument) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // A short line holds too few digits to leave the range without an exponent.
    const std::size_t e = text.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && text.substr(e + 1).starts_with('-');
    value = tiny ? 0.0 : HUGE_VAL;
    if (negative) value = -value;
  }
  if (std::isnan(value)) return std::nullopt;
  return value;
}

constexpr std::string_view kAdministratorPasswordKey = "ADMINISTRATORPASSWORD";
// A message box shows the first wrong lines of a file and counts the rest.
constexpr int kMostToldLines = 10;

std::string ReadAdministratorPassword(const std::string& valueText, GameSettings& settings) {
  if (valueText.empty())
    return std::string(kAdministratorPasswordKey) + " has no value; the line is ignored";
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
  if (setting.Kind == Range::Switch) {
    field = value;
    return "";
  }
  const int used = std::clamp(value, setting.Least, setting.Most);
  field = setting.Kind == Range::Clamped ? used : value;
  if (used == value) return "";
  const std::string range =
      " is out of range (" + std::to_string(setting.Least) + " to " + std::to_string(setting.Most);
  if (setting.Kind == Range::Clamped) {
    return key + " " + valueText + range + "); " + std::to_string(used) + " is used";
  }
  return key + " " + valueText + range + "); the game runs at " + std::to_string(used);
}

// The next line of the file without its end, cut to a short string's length; false at the end.
// However long a line is, no more than that is kept.
bool ReadShortLine(std::istream& file, std::string& line) {
  line.clear();
  std::streambuf& buffer = *file.rdbuf();
  bool any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') break;
    // One more than kept, so that the CR of a line ending CR LF can be told from text.
    if (line.size() <= kShortStringMax) line.push_back(static_cast<char>(c));
  }
  // Files written on Windows end their lines with CR LF.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  line = CutTo(line, kShortStringMax);
  return any;
}

}  // namespace

bool AdministratorPasswordMatches(std::string_view typed, const GameSettings& settings) {
  if (settings.AdministratorPassword.empty()) return typed == kDefaultAdministratorPassword;
  return PasswordStringMatches(settings.AdministratorPassword, typed);
}

void ReadCommandLine(const std::vector<std::string>& parameters, GameSettings& settings) {
  for (const auto& parameter : parameters) {
    if (parameter.empty()) break;
    const std::string word = UpperCaseStr(SplitWord(parameter).Head);
    if (word.find('A') != std::string::npos) settings.AudioCapture = true;
    if (word.find('V') != std::string::npos) settings.VideoCapture = true;
  }
}

std::string ReadSettingLine(std::string_view line, GameSettings& settings) {
  const SplitText keyAndRest = SplitWord(line);
  const std::string valueText = SplitWord(keyAndRest.Tail).Head;
  const std::string key = UpperCaseStr(keyAndRest.Head);
  if (key == kAdministratorPasswordKey) return ReadAdministratorPassword(valueText, settings);
  for (const auto& setting : kSettingKeys) {
    if (key == setting.Key) return ReadValue(setting, valueText, settings);
  }
  return "";
}

void LoadSettings(const std::string& fileName, GameSettings& settings) {
  GameSettings defaults;
  for (const auto& setting : kSettingKeys) setting.Field(settings) = setting.Field(defaults);
  settings.AdministratorPassword = defaults.AdministratorPassword;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return;
  std::string problems;
  int wrongLines = 0;
  std::string line;
  for (int number = 1; ReadShortLine(file, line); ++number) {
    const std::string problem = ReadSettingLine(line, settings);
    if (problem.empty() || ++wrongLines > kMostToldLines) continue;
    if (!problems.empty()) problems += "\n";
    problems += fileName + " line " + std::to_string(number) + ": " + problem + ".";
  }
  if (wrongLines > kMostToldLines) {
    problems += "\n... and " + std::to_string(wrongLines - kMostToldLines) + " more wrong lines.";
  }
  if (!problems.empty()) ShowMessage(problems);
}

}  // namespace vnr5
