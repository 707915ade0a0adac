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
  EXPECT_EQ(settings.Particles.ShipEngine, defaults.Particles.ShipEngine);
  EXPECT_EQ(defaults.Particles.Gun, 6);
  EXPECT_EQ(defaults.Particles.GunEx, 14);
  EXPECT_EQ(defaults.Particles.WreckSmoke, 8);
  EXPECT_EQ(defaults.ForceSoftwareVP, 0);
}

using Field = int& (*)(GameSettings&);
constexpr Field kFps = [](GameSettings& s) -> int& { return s.ForceFramesPerSecond; };
constexpr Field kSoftwareVP = [](GameSettings& s) -> int& { return s.ForceSoftwareVP; };
constexpr Field kGun = [](GameSettings& s) -> int& { return s.Particles.Gun; };
constexpr Field kGunEx = [](GameSettings& s) -> int& { return s.Particles.GunEx; };
constexpr Field kShipEngine = [](GameSettings& s) -> int& { return s.Particles.ShipEngine; };
constexpr Field kRocketEngine = [](GameSettings& s) -> int& { return s.Particles.RocketEngine; };
constexpr Field kWreckSmoke = [](GameSettings& s) -> int& { return s.Particles.WreckSmoke; };

TEST(Settings, LinesAreReadKeyThenValue) {
  struct Case {
    const char* line;
    Field field;
    int expected;
  };
  const Case cases[] = {
      {"forseframespersecond 60.5", kFps, 60},
      {"FORSEFRAMESPERSECOND 61.5", kFps, 62},
      {"FORSEFRAMESPERSECOND 500", kFps, 500},
      {"  NUMPARICLESGUN   9   ignored words", kGun, 9},
      {"NumParticlesShipEngine -3", kShipEngine, -3},
      {"NUMPARTICLESROCKETENGINE 1e1", kRocketEngine, 10},
      {"NUMPARICLESGUNEX +4", kGunEx, 4},
      {"NUMPARICLESWRECKSMOKE 2.5", kWreckSmoke, 2},
      {"FORSESOFTWAREVP 1", kSoftwareVP, 1},
      // Keys match whole, and only as the file spells them.
      {"NUMPARTICLESGUN 9", kGun, 6},
      {"NUMPARICLESGUNEXTRA 9", kGunEx, 14},
      {"FORSEFRAMESPERSECOND", kFps, 24},
      {"FORSEFRAMESPERSECOND fast", kFps, 24},
      {"FORSEFRAMESPERSECOND 30fps", kFps, 24},
      {"FORSEFRAMESPERSECOND nan", kFps, 24},
      {"FORSEFRAMESPERSECOND\t30", kFps, 24},
      {"FORSEFRAMESPERSECOND 1e300", kFps, 2147483647},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    ReadSettingLine(c.line, settings);
    EXPECT_EQ(c.field(settings), c.expected) << c.line;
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
  EXPECT_EQ(settings.Particles.Gun, 3);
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
