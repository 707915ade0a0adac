#include "shell/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "records/password.h"
#include "support/message_box_recorder.h"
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
  EXPECT_EQ(settings.Assist, 1);
}

using Field = int& (*)(GameSettings&);
constexpr Field kFps = [](GameSettings& s) -> int& { return s.ForceFramesPerSecond; };
constexpr Field kSoftwareVP = [](GameSettings& s) -> int& { return s.ForceSoftwareVP; };
constexpr Field kGun = [](GameSettings& s) -> int& { return s.Particles.Gun; };
constexpr Field kGunEx = [](GameSettings& s) -> int& { return s.Particles.GunEx; };
constexpr Field kShipEngine = [](GameSettings& s) -> int& { return s.Particles.ShipEngine; };
constexpr Field kRocketEngine = [](GameSettings& s) -> int& { return s.Particles.RocketEngine; };
constexpr Field kWreckSmoke = [](GameSettings& s) -> int& { return s.Particles.WreckSmoke; };
constexpr Field kAssist = [](GameSettings& s) -> int& { return s.Assist; };
constexpr Field kRenderScale = [](GameSettings& s) -> int& { return s.RenderScale; };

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
      {"NumParticlesShipEngine -3", kShipEngine, 0},
      {"NUMPARTICLESROCKETENGINE 1e1", kRocketEngine, 10},
      {"NUMPARICLESGUNEX +4", kGunEx, 4},
      {"NUMPARICLESWRECKSMOKE 2.5", kWreckSmoke, 2},
      {"FORSESOFTWAREVP 1", kSoftwareVP, 1},
      {"ASSIST 0", kAssist, 0},
      {"assist 0.4", kAssist, 0},
      {"ASSIST off", kAssist, 1},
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

TEST(Settings, ValuesAreKeptWithinWhatAPlayerMayMean) {
  struct Case {
    const char* line;
    Field field;
    int stored;
    std::string problem;
  };
  const std::string gunRange = " is out of range (0 to 1000); ";
  const std::string rateRange = " is out of range (10 to 100); the game runs at ";
  const Case cases[] = {
      {"NUMPARICLESGUN 5000", kGun, 1000, "NUMPARICLESGUN 5000" + gunRange + "1000 is used"},
      {"NUMPARICLESGUN -5", kGun, 0, "NUMPARICLESGUN -5" + gunRange + "0 is used"},
      {"NUMPARICLESGUN 1000.5", kGun, 1000, ""},
      {"NUMPARICLESGUN 1000.6", kGun, 1000, "NUMPARICLESGUN 1000.6" + gunRange + "1000 is used"},
      {"NUMPARICLESGUN 0", kGun, 0, ""},
      {"NUMPARTICLESSHIPENGINE 1e308", kShipEngine, 1000,
       "NUMPARTICLESSHIPENGINE 1e308" + gunRange + "1000 is used"},
      {"NUMPARTICLESROCKETENGINE inf", kRocketEngine, 1000,
       "NUMPARTICLESROCKETENGINE inf" + gunRange + "1000 is used"},
      {"NUMPARICLESWRECKSMOKE -1e400", kWreckSmoke, 0,
       "NUMPARICLESWRECKSMOKE -1e400" + gunRange + "0 is used"},
      {"NUMPARICLESGUNEX 1e-400", kGunEx, 0, ""},
      {"NUMPARICLESGUNEX nan", kGunEx, 14,
       "NUMPARICLESGUNEX nan is not a number; the line is ignored"},
      {"NUMPARICLESGUNEX many", kGunEx, 14,
       "NUMPARICLESGUNEX many is not a number; the line is ignored"},
      {"NUMPARICLESGUNEX", kGunEx, 14, "NUMPARICLESGUNEX has no value; the line is ignored"},
      // The rate is stored as read; the frame loop clamps it.
      {"FORSEFRAMESPERSECOND 500", kFps, 500, "FORSEFRAMESPERSECOND 500" + rateRange + "100"},
      {"FORSEFRAMESPERSECOND -1e308", kFps, INT32_MIN,
       "FORSEFRAMESPERSECOND -1e308" + rateRange + "10"},
      {"FORSEFRAMESPERSECOND 100", kFps, 100, ""},
      // Any number but 0 switches it on.
      {"FORSESOFTWAREVP -1", kSoftwareVP, -1, ""},
      {"ASSIST 2", kAssist, 2, ""},
      {"ASSIST", kAssist, 1, "ASSIST has no value; the line is ignored"},
      {"NUMPARTICLESGUN 5000", kGun, 6, ""},
      // 0 is the automatic choice; 1..49 are kept and used as 50.
      {"RENDERSCALE 0", kRenderScale, 0, ""},
      {"renderscale 70.4", kRenderScale, 70, ""},
      {"RENDERSCALE 30", kRenderScale, 30, ""},
      {"RENDERSCALE 150", kRenderScale, 100,
       "RENDERSCALE 150 is out of range (0 to 100); 100 is used"},
      {"RENDERSCALE -5", kRenderScale, 0, "RENDERSCALE -5 is out of range (0 to 100); 0 is used"},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    EXPECT_EQ(ReadSettingLine(c.line, settings), c.problem) << c.line;
    EXPECT_EQ(c.field(settings), c.stored) << c.line;
  }
}

TEST(Settings, EveryWrongLineIsToldByItsNumberInOneMessage) {
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT",
                                            "NUMPARICLESGUN 5000\r\n"
                                            "; the particles\r\n"
                                            "NUMPARICLESGUN 7\r\n"
                                            "NUMPARTICLESSHIPENGINE " +
                                                std::string(1000000, '9') +
                                                "\n"
                                                "FORSEFRAMESPERSECOND nan\n"
                                                "NUMPARICLESGUNEX 20");
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  GameSettings settings;
  LoadSettings(file, settings);
  // A later line overrides an earlier one, the wrong one too.
  EXPECT_EQ(settings.Particles.Gun, 7);
  EXPECT_EQ(settings.Particles.ShipEngine, 1000);
  EXPECT_EQ(settings.Particles.GunEx, 20);
  EXPECT_EQ(settings.ForceFramesPerSecond, 24);
  // The long line is read as its first 255 characters.
  const std::string digits(255 - std::string("NUMPARTICLESSHIPENGINE ").size(), '9');
  EXPECT_EQ(recorder.Texts,
            (std::vector<std::string>{
                file + " line 1: NUMPARICLESGUN 5000 is out of range (0 to 1000); 1000 is used.\n" +
                file + " line 4: NUMPARTICLESSHIPENGINE " + digits +
                " is out of range (0 to 1000); 1000 is used.\n" + file +
                " line 5: FORSEFRAMESPERSECOND nan is not a number; the line is ignored."}));
}

TEST(Settings, AFileOfWrongLinesToldInTenLinesAndACount) {
  std::string text;
  for (int i = 1; i <= 25; ++i) text += "NUMPARICLESGUN -" + std::to_string(i) + "\n";
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT", text);
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  GameSettings settings;
  LoadSettings(file, settings);
  ASSERT_EQ(recorder.Texts.size(), 1u);
  const std::string& message = recorder.Texts[0];
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 10);
  EXPECT_NE(message.find(file + " line 10: NUMPARICLESGUN -10 is"), std::string::npos);
  EXPECT_EQ(message.find(" line 11:"), std::string::npos);
  EXPECT_TRUE(message.ends_with("\n... and 15 more wrong lines.")) << message;
}

TEST(Settings, APasswordWrittenInClearIsTold) {
  Passwords.Cost = {1, 8192};
  const std::string digest = PasswordString("Keeper 9");
  ResetPasswords();
  TempFolder folder;
  struct Case {
    std::string value;
    bool told;
  };
  const Case cases[] = {
      {digest, false},
      {"Keeper9", true},
      {digest.substr(0, digest.size() - 8), true},
      {"$argon2id$v=19$m=8,t=1,p=1$", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string file =
        folder.WriteText("VNRSET.TXT", "NUMPARICLESGUN 6\nADMINISTRATORPASSWORD " + c.value + "\n");
    ResetApplication();
    testing::MessageBoxRecorder recorder;
    GameSettings settings;
    LoadSettings(file, settings);
    if (!c.told) {
      EXPECT_TRUE(recorder.Texts.empty());
      continue;
    }
    EXPECT_EQ(
        recorder.Texts,
        (std::vector<std::string>{
            file + " line 2: ADMINISTRATORPASSWORD holds no password digest, so no typed password "
                   "matches it; write there the setting that \"echo NEW | vnr5tool players "
                   "admin-password\" prints for the password NEW."}));
    EXPECT_FALSE(AdministratorPasswordMatches(c.value, settings));
    EXPECT_FALSE(AdministratorPasswordMatches("QXJ", settings));
  }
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
