// Reading the settings file and the command line.
#include "shell/settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "framework/numbers.h"
#include "framework/text.h"
#include "records/password.h"

namespace vnr5 {

GameSettings Settings;

void ResetSettings() {
  Settings = GameSettings();
}

namespace {

struct SettingKey {
  std::string_view Key;
  int& (*Field)(GameSettings& settings);
};

// The keys as the settings file spells them.
constexpr std::array<SettingKey, 7> kSettingKeys{{
    {"NUMPARTICLESSHIPENGINE", [](GameSettings& s) -> int& { return s.Particles.ShipEngine; }},
    {"NUMPARTICLESROCKETENGINE", [](GameSettings& s) -> int& { return s.Particles.RocketEngine; }},
    {"NUMPARICLESGUN", [](GameSettings& s) -> int& { return s.Particles.Gun; }},
    {"NUMPARICLESGUNEX", [](GameSettings& s) -> int& { return s.Particles.GunEx; }},
    {"NUMPARICLESWRECKSMOKE", [](GameSettings& s) -> int& { return s.Particles.WreckSmoke; }},
    {"FORSESOFTWAREVP", [](GameSettings& s) -> int& { return s.ForceSoftwareVP; }},
    {"FORSEFRAMESPERSECOND", [](GameSettings& s) -> int& { return s.ForceFramesPerSecond; }},
}};

// A whole decimal real ("60", "-3", "60.5", "1e2"); anything else, or a value beyond the range of
// doubles, is not a number.
std::optional<double> ParseReal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

constexpr std::string_view kAdministratorPasswordKey = "ADMINISTRATORPASSWORD";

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

void ReadSettingLine(std::string_view line, GameSettings& settings) {
  const SplitText keyAndRest = SplitWord(line);
  const std::string valueText = SplitWord(keyAndRest.Tail).Head;
  const std::string key = UpperCaseStr(keyAndRest.Head);
  if (key == kAdministratorPasswordKey) {
    if (!valueText.empty()) settings.AdministratorPassword = valueText;
    return;
  }
  for (const auto& setting : kSettingKeys) {
    if (key != setting.Key) continue;
    if (const auto value = ParseReal(valueText)) setting.Field(settings) = RoundHalfEven(*value);
    return;
  }
}

void LoadSettings(const std::string& fileName, GameSettings& settings) {
  GameSettings defaults;
  for (const auto& setting : kSettingKeys) setting.Field(settings) = setting.Field(defaults);
  settings.AdministratorPassword = defaults.AdministratorPassword;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return;
  for (std::string line; std::getline(file, line);) {
    // Files written on Windows end their lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ReadSettingLine(CutTo(line, kShortStringMax), settings);
  }
}

}  // namespace vnr5
