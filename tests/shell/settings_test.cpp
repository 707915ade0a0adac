#include "shell/settings.h"

#include <gtest/gtest.h>

#include "records/password.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::TempFolder;

TEST(Settings, DefaultsWhenTheFileIsMissing) {
  TempFolder folder;
  GameSettings settings;
  settings.ForceFramesPerSecond = 77;
  LoadSettings(folder.File("VNRSET.TXT"), settings);
  const GameSettings defaults;
  EXPECT_EQ(settings.ForceFramesPerSecond, 24);
  EXPECT_EQ(settings.NumParticlesShipEngine, defaults.NumParticlesShipEngine);
  EXPECT_EQ(defaults.NumParticlesGun, 6);
  EXPECT_EQ(defaults.NumParticlesGunEx, 14);
  EXPECT_EQ(defaults.NumParticlesWreckSmoke, 8);
  EXPECT_EQ(defaults.ForceSoftwareVP, 0);
}

TEST(Settings, LinesAreReadKeyThenValue) {
  struct Case {
    const char* line;
    int GameSettings::*field;
    int expected;
  };
  const Case cases[] = {
      {"forseframespersecond 60.5", &GameSettings::ForceFramesPerSecond, 60},
      {"FORSEFRAMESPERSECOND 61.5", &GameSettings::ForceFramesPerSecond, 62},
      {"FORSEFRAMESPERSECOND 500", &GameSettings::ForceFramesPerSecond, 500},
      {"  NUMPARICLESGUN   9   ignored words", &GameSettings::NumParticlesGun, 9},
      {"NumParticlesShipEngine -3", &GameSettings::NumParticlesShipEngine, -3},
      {"NUMPARTICLESROCKETENGINE 1e1", &GameSettings::NumParticlesRocketEngine, 10},
      {"NUMPARICLESGUNEX +4", &GameSettings::NumParticlesGunEx, 4},
      {"NUMPARICLESWRECKSMOKE 2.5", &GameSettings::NumParticlesWreckSmoke, 2},
      {"FORSESOFTWAREVP 1", &GameSettings::ForceSoftwareVP, 1},
      // Keys match whole, and only as the file spells them.
      {"NUMPARTICLESGUN 9", &GameSettings::NumParticlesGun, 6},
      {"NUMPARICLESGUNEXTRA 9", &GameSettings::NumParticlesGunEx, 14},
      {"FORSEFRAMESPERSECOND", &GameSettings::ForceFramesPerSecond, 24},
      {"FORSEFRAMESPERSECOND fast", &GameSettings::ForceFramesPerSecond, 24},
      {"FORSEFRAMESPERSECOND 30fps", &GameSettings::ForceFramesPerSecond, 24},
      {"FORSEFRAMESPERSECOND nan", &GameSettings::ForceFramesPerSecond, 24},
      {"FORSEFRAMESPERSECOND\t30", &GameSettings::ForceFramesPerSecond, 24},
      {"FORSEFRAMESPERSECOND 1e300", &GameSettings::ForceFramesPerSecond, 2147483647},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    ReadSettingLine(c.line, settings);
    EXPECT_EQ(settings.*c.field, c.expected) << c.line;
  }
}

TEST(Settings, FileLinesOverrideInOrder) {
  TempFolder folder;
  const std::string file = folder.WriteText(
      "VNRSET.TXT",
      "NUMPARICLESGUN 8\r\n"
      "garbage line without value\r\n"
      "\r\n"
      "NUMPARICLESGUN 3\r\n" +
          std::string(300, 'X') + "\n" + "FORSEFRAMESPERSECOND " + std::string(260, ' ') + "50\n");
  GameSettings settings;
  LoadSettings(file, settings);
  EXPECT_EQ(settings.NumParticlesGun, 3);
  // The value sits beyond the 255 characters a line holds.
  EXPECT_EQ(settings.ForceFramesPerSecond, 24);
}

TEST(Settings, CommandLineSetsCaptureFlags) {
  struct Case {
    std::vector<std::string> parameters;
    bool audio;
    bool video;
  };
  const Case cases[] = {
      {{"av"}, true, true},    {{"-x"}, false, false},         {{"  v  "}, false, true},
      {{"x a"}, false, false}, {{"x", "", "a"}, false, false}, {{"\xE1v"}, false, true},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    ReadCommandLine(c.parameters, settings);
    EXPECT_EQ(settings.AudioCapture, c.audio);
    EXPECT_EQ(settings.VideoCapture, c.video);
  }
}

TEST(Settings, AdministratorPasswordIsQXJUnlessTheFileHoldsADigest) {
  GameSettings settings;
  EXPECT_TRUE(AdministratorPasswordMatches("QXJ", settings));
  EXPECT_FALSE(AdministratorPasswordMatches("qxj", settings));
  EXPECT_FALSE(AdministratorPasswordMatches("QXJ ", settings));

  Passwords.Cost = {1, 8192};
  const std::string digest = PasswordString("Keeper 9");
  ResetPasswords();
  TempFolder folder;
  const std::string file =
      folder.WriteText("VNRSET.TXT", "administratorpassword " + digest + " note\r\n");
  LoadSettings(file, settings);
  EXPECT_EQ(settings.AdministratorPassword, digest);
  EXPECT_TRUE(AdministratorPasswordMatches("Keeper 9", settings));
  EXPECT_FALSE(AdministratorPasswordMatches("QXJ", settings));

  // A value typed in clear is no digest: nothing matches it, the text itself included.
  ReadSettingLine("ADMINISTRATORPASSWORD plain", settings);
  EXPECT_FALSE(AdministratorPasswordMatches("plain", settings));
  LoadSettings(folder.File("missing.txt"), settings);
  EXPECT_TRUE(AdministratorPasswordMatches("QXJ", settings));
}

}  // namespace
}  // namespace vnr5
