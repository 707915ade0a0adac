/*
 * Feeds lines, whole files and command lines to the settings code and checks both the values
 * stored and the exact text told about wrong ones. Most tests run a table of cases, each on a
 * fresh GameSettings, so a line that is ignored shows as the default left in place.
 * ReadSettingLine is tested alone, returning its complaint; LoadSettings and LoadPlayerSettings
 * are tested on files in a temporary folder, where complaints arrive as message boxes that a
 * recorder collects. The later tests follow the level and the How to play card back into the file
 * through KeepLevel and MarkHowToPlaySeen. These write only after LoadPlayerSettings, so which
 * loader ran first decides what they do.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "framework/file_replace.h"
#include "records/password.h"
#include "support/message_box_recorder.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace vnr5 {
namespace {

using testing::ReadAll;
using testing::TempFolder;

TEST(Settings, DefaultsWhenTheFileIsMissing) {
  TempFolder folder;
  GameSettings settings;
  // 77 is not the default, so reading 24 afterwards shows that a load resets the struct even when
  // there is no file to read.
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
  // V writes pictures unless the file asks for a video.
  EXPECT_EQ(settings.CaptureVideo, 0);
}

using Field = int& (*)(GameSettings&);
// A Field lets a table row name the int it checks. A lambda without captures converts to a plain
// function pointer, and it can reach into the nested Particles, which a pointer to a member of
// GameSettings cannot.
constexpr Field kFps = [](GameSettings& s) -> int& { return s.ForceFramesPerSecond; };
constexpr Field kSoftwareVP = [](GameSettings& s) -> int& { return s.ForceSoftwareVP; };
constexpr Field kGun = [](GameSettings& s) -> int& { return s.Particles.Gun; };
constexpr Field kGunEx = [](GameSettings& s) -> int& { return s.Particles.GunEx; };
constexpr Field kShipEngine = [](GameSettings& s) -> int& { return s.Particles.ShipEngine; };
constexpr Field kRocketEngine = [](GameSettings& s) -> int& { return s.Particles.RocketEngine; };
constexpr Field kWreckSmoke = [](GameSettings& s) -> int& { return s.Particles.WreckSmoke; };
constexpr Field kAssist = [](GameSettings& s) -> int& { return s.Assist; };
constexpr Field kHowToPlay = [](GameSettings& s) -> int& { return s.HowToPlay; };
constexpr Field kTestKeys = [](GameSettings& s) -> int& { return s.TestKeys; };
constexpr Field kCaptureVideo = [](GameSettings& s) -> int& { return s.CaptureVideo; };
constexpr Field kRenderScale = [](GameSettings& s) -> int& { return s.RenderScale; };

// Covers what counts as a key and a value. Case and leading spaces do not matter and words after
// the value are dropped, but a tab does not part key from value. Halves round to the even
// neighbour: 60.5 gives 60, 61.5 gives 62 and 2.5 gives 2. A number too large for an int, such as
// 1e300, becomes the largest int.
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
  // Where a line is refused, the expected number is the default of the fresh struct: 24 for the
  // rate, 6 for Gun, 14 for GunEx, 1 for Assist.
  for (const auto& c : cases) {
    GameSettings settings;
    ReadSettingLine(c.line, settings);
    EXPECT_EQ(c.field(settings), c.expected) << c.line;
  }
}

TEST(Settings, FileLinesOverrideInOrder) {
  TempFolder folder;
  // Mixes CRLF and LF ends, a blank line, an unknown word and an overlong line, none of which may
  // stop the lines after them from being read. In the last line the key, its space and 260 more
  // spaces take 281 characters, so the 50 starts at character 282.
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

// The value is rounded first and checked against the range afterwards: 1000.5 rounds to 1000 and
// passes in silence, while 1000.6 rounds to 1001 and is told. Infinity and numbers too big for a
// double are out of range and clamped, nan is no number and leaves the default, and 1e-400 is
// simply 0.
TEST(Settings, ValuesAreKeptWithinWhatAPlayerMayMean) {
  struct Case {
    const char* line;
    Field field;
    int stored;
    // The exact complaint ReadSettingLine returns; empty when the line is accepted.
    std::string problem;
  };
  const std::string gunRange = " is out of range (0 to 1000); ";
  // Worded unlike the particle message because nothing is replaced in the setting: 500 stays
  // stored as 500, and the text names the rate the game will run at.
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
      // A switch is 0 or 1; any other number is told and switches it on.
      {"FORSESOFTWAREVP -1", kSoftwareVP, 1,
       "FORSESOFTWAREVP -1 is out of range (0 to 1); 1 is used"},
      {"ASSIST 7", kAssist, 1, "ASSIST 7 is out of range (0 to 1); 1 is used"},
      {"ASSIST 0.4", kAssist, 0, ""},
      {"TESTKEYS 5", kTestKeys, 1, "TESTKEYS 5 is out of range (0 to 1); 1 is used"},
      {"testkeys 1", kTestKeys, 1, ""},
      {"HOWTOPLAY 1", kHowToPlay, 1, ""},
      {"CAPTUREVIDEO 1", kCaptureVideo, 1, ""},
      {"capturevideo 0", kCaptureVideo, 0, ""},
      {"CAPTUREVIDEO 2", kCaptureVideo, 1, "CAPTUREVIDEO 2 is out of range (0 to 1); 1 is used"},
      {"CAPTUREVIDEO", kCaptureVideo, 0, "CAPTUREVIDEO has no value; the line is ignored"},
      {"HOWTOPLAY -2", kHowToPlay, 1, "HOWTOPLAY -2 is out of range (0 to 1); 1 is used"},
      {"ASSIST", kAssist, 1, "ASSIST has no value; the line is ignored"},
      // 0 is the automatic choice; 1..49 are kept and used as 50.
      {"RENDERSCALE 0", kRenderScale, 0, ""},
      {"renderscale 70.4", kRenderScale, 70, ""},
      {"RENDERSCALE 30", kRenderScale, 30, ""},
      {"RENDERSCALE 150", kRenderScale, 100,
       "RENDERSCALE 150 is out of range (0 to 100); 100 is used"},
      {"RENDERSCALE -5", kRenderScale, 0, "RENDERSCALE -5 is out of range (0 to 100); 0 is used"},
  };
  // Both the complaint and the stored value are checked, since a clamped line changes the setting
  // and is told, while an ignored one is told and changes nothing.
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
  // The key and its space take 23 of the 255 characters, so the message quotes 232 nines. The
  // complaints share one box, parted by line ends with none after the last.
  EXPECT_EQ(recorder.Texts,
            (std::vector<std::string>{
                file + " line 1: NUMPARICLESGUN 5000 is out of range (0 to 1000); 1000 is used.\n" +
                file + " line 4: NUMPARTICLESSHIPENGINE " + digits +
                " is out of range (0 to 1000); 1000 is used.\n" + file +
                " line 5: FORSEFRAMESPERSECOND nan is not a number; the line is ignored."}));
}

TEST(Settings, AFileOfWrongLinesToldInTenLinesAndACount) {
  std::string text;
  // Line i holds the value -i, so every line is out of range and a message can be matched to its
  // line by either number.
  for (int i = 1; i <= 25; ++i) text += "NUMPARICLESGUN -" + std::to_string(i) + "\n";
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT", text);
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  GameSettings settings;
  LoadSettings(file, settings);
  ASSERT_EQ(recorder.Texts.size(), 1u);
  const std::string& message = recorder.Texts[0];
  // Ten told lines each end in a line break and the closing count has none, which makes 10 breaks;
  // 25 wrong lines less the 10 told leaves 15.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 10);
  EXPECT_NE(message.find(file + " line 10: NUMPARICLESGUN -10 is"), std::string::npos);
  EXPECT_EQ(message.find(" line 11:"), std::string::npos);
  EXPECT_TRUE(message.ends_with("\n... and 15 more wrong lines.")) << message;
}

TEST(Settings, APasswordWrittenInClearIsTold) {
  // The cost is set only for making this digest. ResetPasswords follows at once, so the digest has
  // to be recognised without it.
  Passwords.Cost = {1, 8192};
  const std::string digest = PasswordString("Keeper 9");
  ResetPasswords();
  TempFolder folder;
  struct Case {
    std::string value;
    bool told;
  };
  // Only a complete digest passes. The others are a plain word, a digest short of its last 8
  // characters, and one that stops after its parameters, with no salt or hash.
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
    // Unlike the messages for the number settings, this one does not quote the value, so what was
    // typed as a password does not appear on the screen.
    EXPECT_EQ(
        recorder.Texts,
        (std::vector<std::string>{
            file + " line 2: ADMINISTRATORPASSWORD holds no password digest, so no typed password "
                   "matches it; write there the setting that \"echo NEW | vnr5tool players "
                   "admin-password\" prints for the password NEW."}));
    EXPECT_FALSE(AdministratorPasswordMatches(c.value, settings));
    // A setting that is no digest does not fall back to the built-in password: that one stops
    // matching too.
    EXPECT_FALSE(AdministratorPasswordMatches("QXJ", settings));
  }
}

TEST(Settings, AnUnknownKeyIsToldWithTheKeyItMayMean) {
  struct Case {
    const char* line;
    std::string problem;
  };
  // The key is looked up before its value is judged, so the misspelt key with 5000 is told as
  // unknown and nothing is said of the range. The message shows the key in capitals however it was
  // typed, and a key close to no known one gets no suggestion.
  const Case cases[] = {
      {"ASIST 1", "ASIST is not a known setting; did you mean ASSIST?"},
      {"NUMPARTICLESGUN 5000",
       "NUMPARTICLESGUN is not a known setting; did you mean NUMPARICLESGUN?"},
      {"levl cadet", "LEVL is not a known setting; did you mean LEVEL?"},
      {"TESTKEY 1", "TESTKEY is not a known setting; did you mean TESTKEYS?"},
      {"FORSEFRAMESPERSEC 30",
       "FORSEFRAMESPERSEC is not a known setting; did you mean FORSEFRAMESPERSECOND?"},
      {"garbage line without value", "GARBAGE is not a known setting; the line is ignored"},
      // A line that does not start with a letter is a comment.
      {"; the particles", ""},
      {"# ASSIST 0", ""},
      {"3 ASSIST", ""},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    EXPECT_EQ(ReadSettingLine(c.line, settings), c.problem) << c.line;
    // A suggestion is only told, never applied: ASIST 1 and the commented-out ASSIST 0 both leave
    // the default.
    EXPECT_EQ(settings.Assist, 1) << c.line;
  }
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT", "ASSIST 0\n\nASIST 1\n");
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  GameSettings settings;
  LoadSettings(file, settings);
  EXPECT_EQ(recorder.Texts,
            std::vector<std::string>{
                file + " line 3: ASIST is not a known setting; did you mean ASSIST?"});
}

TEST(Settings, TheLevelIsReadByName) {
  struct Case {
    const char* line;
    GameLevel level;
    std::string problem;
  };
  const Case cases[] = {
      {"LEVEL CADET", GameLevel::Cadet, ""},
      {"level easy", GameLevel::Easy, ""},
      {"Level Normal  kept since May", GameLevel::Normal, ""},
      {"LEVEL HARD", GameLevel::Easy,
       "LEVEL HARD is no level (NORMAL, EASY or CADET); the line is ignored"},
      {"LEVEL 2", GameLevel::Easy,
       "LEVEL 2 is no level (NORMAL, EASY or CADET); the line is ignored"},
      {"LEVEL", GameLevel::Easy, "LEVEL has no value; the line is ignored"},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    // Easy is not the default, so a refused line must leave the level as it was and not reset it
    // to Normal.
    settings.Level = GameLevel::Easy;
    EXPECT_EQ(ReadSettingLine(c.line, settings), c.problem) << c.line;
    EXPECT_EQ(settings.Level, c.level) << c.line;
  }
  // A file without the key is a file of the time before the levels: Normal, no card.
  TempFolder folder;
  GameSettings settings;
  // Both fields start at values a load must undo, since the file names neither key.
  settings.Level = GameLevel::Cadet;
  settings.HowToPlay = 1;
  LoadSettings(folder.WriteText("VNRSET.TXT", "ASSIST 0\n"), settings);
  EXPECT_EQ(settings.Level, GameLevel::Normal);
  EXPECT_EQ(settings.HowToPlay, 0);
  EXPECT_EQ(settings.TestKeys, 0);
}

// WithSettingChoices takes the old text and returns the new one without touching a file. A
// replaced line is written afresh, losing its own spelling and any note after the value; missing
// keys are added at the end, the level first.
TEST(Settings, TheChoicesReplaceTheirLinesAndKeepEveryOther) {
  // At 302 characters this is longer than the 255 a line is read to, so rewriting must work on the
  // whole text and not on the lines as read, or the user's comment would be cut.
  const std::string longLine = "; " + std::string(300, 'x');
  struct Case {
    const char* what;
    std::string old;
    std::string written;
  };
  // Every line of a repeated key is replaced because the last one wins on reading: changing only
  // the first of two LEVEL lines would leave NORMAL in force. Text with CR alone holds no line end
  // the reader knows, so it counts as one unfinished line, which gets an LF before the keys are
  // added.
  const Case cases[] = {
      {"no file", "", "LEVEL CADET\nHOWTOPLAY 1\n"},
      {"appended after the user's lines, in the file's line ends",
       "ASSIST 0\r\n; my note\r\nWHATEVER 3\r\n",
       "ASSIST 0\r\n; my note\r\nWHATEVER 3\r\nLEVEL CADET\r\nHOWTOPLAY 1\r\n"},
      {"replaced where they stand", "level easy  my choice\nASSIST 0\nhowtoplay 0\n",
       "LEVEL CADET\nASSIST 0\nHOWTOPLAY 1\n"},
      {"every line of a key", "LEVEL EASY\nLEVEL NORMAL\nHOWTOPLAY 1\n",
       "LEVEL CADET\nLEVEL CADET\nHOWTOPLAY 1\n"},
      {"a last line without its end", "ASSIST 0", "ASSIST 0\nLEVEL CADET\nHOWTOPLAY 1\n"},
      {"a long line whole", longLine + "\n", longLine + "\nLEVEL CADET\nHOWTOPLAY 1\n"},
      {"a key only in part of a word", "LEVELS 3\n", "LEVELS 3\nLEVEL CADET\nHOWTOPLAY 1\n"},
      {"lines ended by CR alone stay whole", "LEVEL EASY\rASSIST 0\r",
       "LEVEL EASY\rASSIST 0\r\nLEVEL CADET\nHOWTOPLAY 1\n"},
  };
  GameSettings settings;
  settings.Level = GameLevel::Cadet;
  settings.HowToPlay = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(WithSettingChoices(c.old, settings), c.written) << c.what;
  }
}

TEST(Settings, AFirstStartIsAtCadetWithTheCardAndWritesTheFile) {
  TempFolder folder;
  const std::string file = folder.File("VNRSET.TXT");
  GameSettings settings;
  // With no file there, LoadPlayerSettings picks Cadet and the card, writes them out at once and
  // remembers the path in ChoicesFile. LoadSettings on a missing file gives Normal, no card and no
  // file.
  LoadPlayerSettings(file, settings);
  EXPECT_EQ(settings.Level, GameLevel::Cadet);
  EXPECT_EQ(settings.HowToPlay, 1);
  EXPECT_EQ(settings.ChoicesFile, file);
  EXPECT_EQ(ReadAll(file), "LEVEL CADET\nHOWTOPLAY 1\n");

  MarkHowToPlaySeen(settings);
  EXPECT_EQ(settings.HowToPlay, 0);
  EXPECT_EQ(ReadAll(file), "LEVEL CADET\nHOWTOPLAY 0\n");

  // The next start finds the file: the level chosen, no card.
  folder.WriteText("VNRSET.TXT", "# mine\nLEVEL CADET\nHOWTOPLAY 0\nASSIST 0\n");
  GameSettings next;
  LoadPlayerSettings(file, next);
  EXPECT_EQ(next.Level, GameLevel::Cadet);
  EXPECT_EQ(next.HowToPlay, 0);
  // The file was rewritten since the first save, and its comment and ASSIST line survive, so a
  // save starts from the text now on disk and changes only the lines of the two choices.
  KeepLevel(GameLevel::Normal, next);
  EXPECT_EQ(ReadAll(file), "# mine\nLEVEL NORMAL\nHOWTOPLAY 0\nASSIST 0\n");
}

TEST(Settings, AFolderOfTheTimeBeforeTheLevelsIsLeftAsItIs) {
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT", "ASSIST 0\r\n");
  GameSettings settings;
  // The file exists, so this is no first start: the missing keys mean Normal and no card, and
  // loading alone must not add them or alter the CRLF.
  LoadPlayerSettings(file, settings);
  EXPECT_EQ(settings.Level, GameLevel::Normal);
  EXPECT_EQ(settings.HowToPlay, 0);
  EXPECT_EQ(ReadAll(file), "ASSIST 0\r\n");
}

TEST(Settings, OnlyTheGameAtTheWindowWritesTheFile) {
  TempFolder folder;
  const std::string file = folder.File("VNRSET.TXT");
  GameSettings settings;
  LoadSettings(file, settings);
  EXPECT_EQ(settings.Level, GameLevel::Normal);
  EXPECT_EQ(settings.HowToPlay, 0);
  // After LoadSettings the choices change in memory alone; neither call may create the file.
  KeepLevel(GameLevel::Cadet, settings);
  MarkHowToPlaySeen(settings);
  EXPECT_EQ(settings.Level, GameLevel::Cadet);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Settings, AFailedWriteIsToldAndLeavesTheFileAsItWas) {
  TempFolder folder;
  const std::string file = folder.WriteText("VNRSET.TXT", "ASSIST 0\n");
  GameSettings settings;
  LoadPlayerSettings(file, settings);
  ResetApplication();
  testing::MessageBoxRecorder recorder;
  // Makes the write fail as on a full disk. It is set after the load and cleared right after
  // KeepLevel, so that only this save meets it and later tests do not.
  FileReplace.InjectedWriteError = ENOSPC;
  KeepLevel(GameLevel::Easy, settings);
  ResetFileReplace();
  EXPECT_EQ(ReadAll(file), "ASSIST 0\n");
  ASSERT_EQ(recorder.Texts.size(), 1u);
  EXPECT_NE(recorder.Texts[0].find("cannot write"), std::string::npos) << recorder.Texts[0];
  EXPECT_NE(recorder.Texts[0].find("not kept for the next start"), std::string::npos);
}

TEST(Settings, AFileTooLongToTakeWholeKeepsItsBytesAndIsTold) {
  TempFolder folder;
  struct Case {
    std::size_t comment;  // bytes of the comment line, with its end
    bool kept;
  };
  const std::string head = "ASSIST 0\n";
  // The head is 9 bytes, so the comment lines are 65527 and 65528 bytes long and the files 65536
  // and 65537: the last size still rewritten and the first one refused.
  for (const Case c : {Case{65536 - head.size(), true}, Case{65537 - head.size(), false}}) {
    SCOPED_TRACE(c.comment);
    const std::string text = head + std::string(c.comment - 1, '#') + "\n";
    const std::string file = folder.WriteText("VNRSET.TXT", text);
    GameSettings settings;
    LoadPlayerSettings(file, settings);
    EXPECT_EQ(settings.Assist, 0) << "read whatever its length";
    ResetApplication();
    testing::MessageBoxRecorder recorder;
    KeepLevel(GameLevel::Easy, settings);
    if (c.kept) {
      // The limit applies to the text found, not to the result: the 23 bytes added take this file
      // to 65559.
      EXPECT_EQ(ReadAll(file), text + "LEVEL EASY\nHOWTOPLAY 0\n");
      EXPECT_TRUE(recorder.Texts.empty());
    } else {
      EXPECT_EQ(ReadAll(file), text);
      EXPECT_EQ(recorder.Texts, std::vector<std::string>{
                                    file + " is longer than 64 KB; the level and the How to play "
                                           "card are not kept for the next start"});
    }
  }
}

// The text as an editor saves it in UTF-16: little- or big-endian, with a byte-order mark or
// without.
std::string Utf16(const std::string& text, bool mark, bool bigEndian) {
  std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  // The braces build a string of exactly two characters, so the zero byte is kept, where a literal
  // would end at it. A becomes 41 00 in little-endian order and 00 41 in big-endian. This holds
  // for ASCII text only, whose upper byte is zero.
  for (const char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

TEST(Settings, AFileInUtf16IsToldKeepsTheDefaultsAndIsNeverWrittenOver) {
  struct Case {
    bool mark;
    bool bigEndian;
  };
  // Little-endian text is tried with and without its mark, big-endian only with it.
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.mark << c.bigEndian);
    TempFolder folder;
    const std::string text =
        Utf16("ASSIST 0\r\nLEVEL EASY\r\nHOWTOPLAY 0\r\n", c.mark, c.bigEndian);
    const std::string file = folder.WriteText("VNRSET.TXT", text);
    ResetApplication();
    testing::MessageBoxRecorder recorder;
    GameSettings settings;
    LoadPlayerSettings(file, settings);
    // The file asks for the opposite of each default checked here, so 1 and Normal show that none
    // of it was used. Normal, not Cadet, also shows that an unreadable file is not taken for a
    // first start.
    EXPECT_EQ(settings.Assist, 1);
    EXPECT_EQ(settings.Level, GameLevel::Normal);
    KeepLevel(GameLevel::Cadet, settings);
    MarkHowToPlaySeen(settings);
    EXPECT_EQ(ReadAll(file), text);
    const std::string kept = file +
                             " is in UTF-16, but the game reads plain text only; the level "
                             "and the How to play card are not kept for the next start";
    // One message comes from the load and one from each of the two attempts to save, in that
    // order.
    EXPECT_EQ(recorder.Texts,
              (std::vector<std::string>{
                  file + " is in UTF-16, but the game reads plain text only; its settings are "
                         "not used.",
                  kept, kept}));
  }
}

TEST(Settings, CommandLineSetsCaptureFlags) {
  struct Case {
    std::vector<std::string> parameters;
    bool audio;
    bool video;
  };
  // Blanks before a letter are skipped, and so is the byte E1. After an x, a later a sets nothing,
  // whether in the same parameter or another. Parameters starting with two dashes are passed over
  // whole: the av in --save-av sets no flag, and a v after --help still counts.
  const Case cases[] = {
      {{"av"}, true, true},
      {{"-x"}, false, false},
      {{"  v  "}, false, true},
      {{"x a"}, false, false},
      {{"x", "", "a"}, false, false},
      {{"\xE1v"}, false, true},
      {{}, false, false},
      {{"--version", "--save-av"}, false, false},
      {{"--help", "v"}, false, true},
      {{"--data=/home/ava"}, false, false},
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
  // The comparison is exact: neither another case nor a trailing space is forgiven.
  EXPECT_FALSE(AdministratorPasswordMatches("qxj", settings));
  EXPECT_FALSE(AdministratorPasswordMatches("QXJ ", settings));

  Passwords.Cost = {1, 8192};
  const std::string digest = PasswordString("Keeper 9");
  ResetPasswords();
  TempFolder folder;
  const std::string file =
      folder.WriteText("VNRSET.TXT", "administratorpassword " + digest + " note\r\n");
  // The key is in small letters and a word follows the digest; only the digest itself may end up
  // in the setting.
  LoadSettings(file, settings);
  EXPECT_EQ(settings.AdministratorPassword, digest);
  EXPECT_TRUE(AdministratorPasswordMatches("Keeper 9", settings));
  EXPECT_FALSE(AdministratorPasswordMatches("QXJ", settings));

  // A value typed in clear is no digest: nothing matches it, the text itself included.
  ReadSettingLine("ADMINISTRATORPASSWORD plain", settings);
  EXPECT_FALSE(AdministratorPasswordMatches("plain", settings));
  // Loading a missing file clears the password setting like any other, so the built-in password
  // matches again.
  LoadSettings(folder.File("missing.txt"), settings);
  EXPECT_TRUE(AdministratorPasswordMatches("QXJ", settings));
}

}  // namespace
}  // namespace vnr5
