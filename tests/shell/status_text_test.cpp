/*
 * Checks the text drawn over the main view: the prompt to start, the end text with its medal, and
 * the summary of the battle. DrawStatusText clears the view, hands a finished Play result to the
 * RecordResult callback before it builds the text, and takes what it shows from the globals Game,
 * Settings and StatusText, which the fixture resets. The tests compare recorded canvas calls and
 * sample pixels of a window larger than the view. The medal file is looked up in the current
 * folder, so two tests change that folder for a while.
 */
#include "shell/status_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/settings.h"
#include "support/fake_canvas.h"
#include "support/temp_folder.h"
#include "world/game_state.h"

namespace vnr5 {
namespace {

constexpr int32_t kWindowColor = 0x555555;
constexpr int32_t kMedalColor = 0x0030C0;

// A medal of 40 x 24 pixels.
void MakeMedal(Bitmap& medal) {
  medal.Init(40, 24, 4);
  medal.FillRect(0, 0, 39, 23, kMedalColor);
}

class StatusTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetStatusText();
    window.Init(500, 340, 4);
    window.FillRect(0, 0, 499, 339, kWindowColor);
  }
  void TearDown() override {
    ResetStatusText();
    ResetGameState();
    ResetSettings();
  }
  // The view is 400 x 300 in a window of 500 x 340, which leaves strips to the right and below
  // that must not change.
  void Draw(int32_t mainWidth = 400) { DrawStatusText(window, mainWidth, 300); }

  // Puts the medal in place and marks it loaded, so drawing does not look for the file.
  void UseMedal() {
    MakeMedal(StatusText.Medal);
    StatusText.MedalLoaded = true;
  }

  testing::FakeCanvas canvas;
  Bitmap window{BitmapGroup::Shell};
};

// The fake canvas: 30 pixels high, a character is 15 pixels wide in "Arial" and in the default
// face, 18 in "Courier New". Without the pilot aids the texts are the game's original ones.
TEST_F(StatusTextTest, TextsAreMeasuredAndCentredOnTheMainView) {
  Settings.Assist = 0;
  struct Line {
    const char* text;
    int32_t x;
    int32_t y;
    int32_t color;
  };
  struct Case {
    const char* name;
    int32_t width;
    bool show;
    int32_t result;
    std::vector<std::string> measured;
    const char* face;
    std::vector<Line> lines;
  };
  // Text is centred as (view - text) / 2: "Enter = Show" has 12 characters of 15 pixels, so x =
  // (400 - 180) / 2 = 110 and y = (300 - 30) / 2 = 135. The first end line is measured with WW
  // added, so "Lose" starts at (400 - 105) / 2 = 147, left of its true centre. The win text is
  // measured at 18 pixels a character, giving 137 and 101.
  const Case cases[] = {
      {"show", 400, true, 0, {"Enter = Show"}, "Arial", {{"Enter = Show", 110, 135, 0x906040}}},
      {"play", 400, false, 0, {"Enter = Start"}, "Arial", {{"Enter = Start", 102, 135, 0x906040}}},
      // Halves of negative widths are truncated towards zero.
      {"narrow",
       100,
       false,
       0,
       {"Enter = Start"},
       "Arial",
       {{"Enter = Start", -47, 135, 0x906040}}},
      {"lose",
       400,
       false,
       -2,
       {"LoseWWW", "Press Enter"},
       "Arial",
       {{"Lose", 147, 135, 0x906040}, {"Press Enter", 117, 185, 0x906040}}},
      {"win",
       400,
       true,
       100,
       {"Win 7WW", "Press Enter"},
       "Courier New",
       {{"Win 7", 137, 194, 0xFFFFFF}, {"Press Enter", 101, 234, 0xFFFFFF}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseMedal();
    canvas.Drawn.clear();
    canvas.Measured.clear();
    Game.ShowMode = c.show;
    Game.GameResult = c.result;
    Game.LastPoints = 7;
    Draw(c.width);
    ASSERT_EQ(canvas.Measured.size(), c.measured.size());
    for (std::size_t i = 0; i < c.measured.size(); ++i) {
      const auto& m = canvas.Measured[i];
      EXPECT_EQ(m.Text, c.measured[i]);
      EXPECT_EQ(m.Font.Face, c.face);
      EXPECT_EQ(m.Font.PixelHeight, 30);
      EXPECT_TRUE(m.Font.Style.Bold);
    }
    ASSERT_EQ(canvas.Drawn.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const auto& call = canvas.Drawn[i];
      const Line& line = c.lines[i];
      EXPECT_EQ(call.Text, line.text);
      EXPECT_EQ(call.X, line.x);
      EXPECT_EQ(call.Y, line.y);
      EXPECT_EQ(call.TextColor, line.color);
      EXPECT_EQ(call.Background, 0);
      // Measured by pixel height in a named face, drawn by point size in the default one: the
      // expected x follows the measured width, not the drawn one.
      EXPECT_EQ(call.Font.Face, "");
      EXPECT_EQ(call.Font.PointSize, 30);
      EXPECT_EQ(call.Font.PixelHeight, 0);
      EXPECT_TRUE(call.Font.Style.Bold);
      // The text reaches the window where it was drawn.
      EXPECT_EQ(window.GetPixel(std::max(line.x, 0), line.y), line.color);
    }
  }
}

TEST_F(StatusTextTest, AWorldWithoutBothSidesSaysWhatIsMissingInsteadOfEnter) {
  StatusText.MissingSide = {"No battle can start without enemy ships",
                            "the model file SHIP2109_1.DES: no such file"};
  Draw();
  std::vector<std::string> texts;
  for (const auto& call : canvas.Drawn) texts.push_back(call.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"No battle", StatusText.MissingSide[0],
                                             StatusText.MissingSide[1]}));
}

TEST_F(StatusTextTest, ViewIsClearedAndTheMedalSitsAboveTheWinText) {
  UseMedal();
  Game.GameResult = 100;
  Draw();
  EXPECT_EQ(window.GetPixel(0, 0), 0);
  EXPECT_EQ(window.GetPixel(399, 299), 0);
  EXPECT_EQ(window.GetPixel(400, 10), kWindowColor) << "beside the main view";
  EXPECT_EQ(window.GetPixel(10, 300), kWindowColor) << "below the main view";
  // The medal is centred: (400 - 40) / 2 = 180, so it covers columns 180 to 219 and rows 150 to
  // 173; the last two samples lie just outside.
  EXPECT_EQ(window.GetPixel(180, 150), kMedalColor);
  EXPECT_EQ(window.GetPixel(219, 173), kMedalColor);
  EXPECT_EQ(window.GetPixel(179, 150), 0);
  EXPECT_EQ(window.GetPixel(220, 174), 0);
}

TEST_F(StatusTextTest, OnlyAFinishedPendingPlayGameIsHandedOver) {
  struct Case {
    const char* name;
    bool show;
    int32_t result;
    bool pending;
    int calls;
    const char* text;
  };
  // Recording takes all three: a Play game, a result other than 0 and a pending flag.
  const Case cases[] = {
      {"won play", false, 100, true, 1, "Win 10"},
      {"won show", true, 100, true, 0, "Win 3"},
      {"already recorded", false, 100, false, 0, "Win 3"},
      {"lost play", false, -2, true, 1, "Lose"},
      {"lost show", true, -2, true, 0, "Lose"},
      {"waiting play", false, 0, true, 0, "Enter = Start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseMedal();
    canvas.Drawn.clear();
    int calls = 0;
    Game.ShowMode = c.show;
    Game.GameResult = c.result;
    Game.ResultPending = c.pending;
    Game.LastPoints = 3;
    // The stub changes the points from 3 to 10, so "Win 10" proves that the result is recorded
    // before the text is built.
    StatusText.RecordResult = [&calls] {
      ++calls;
      Game.ResultPending = false;
      Game.LastPoints = 10;
    };
    Draw();
    EXPECT_EQ(calls, c.calls);
    ASSERT_FALSE(canvas.Drawn.empty());
    EXPECT_EQ(canvas.Drawn[0].Text, c.text);
  }
}

TEST_F(StatusTextTest, WithTheAidsOnTheEndTellsWhatHappened) {
  struct Case {
    const char* name;
    int32_t result;
    LossCause cause;
    int32_t enemiesAlive;
    int32_t steps;
    int32_t number;
    bool random;
    std::vector<std::string> lines;
  };
  // Enemies down is 10 less those alive, and time is steps / 24 in whole seconds: 1500 / 24 = 62.5
  // shows as 1:02, 23 steps as 0:00. The battle line needs a number other than 0 in a game that is
  // not random; a loss without a cause has no cause line.
  const Case cases[] = {
      {"rammed in a numbered battle",
       kResultLost,
       LossCause::Rammed,
       7,
       1500,
       17,
       false,
       {"Rammed by an enemy", "Enemies down: 3 of 10", "Time: 1:02", "Battle 17"}},
      {"a rocket; a drawn number does not replay",
       kResultLost,
       LossCause::Rocket,
       10,
       23,
       5,
       true,
       {"Hit by a rocket", "Enemies down: 0 of 10", "Time: 0:00"}},
      {"shot down",
       kResultLost,
       LossCause::Gun,
       1,
       24 * 600,
       0,
       false,
       {"Shot down", "Enemies down: 9 of 10", "Time: 10:00"}},
      {"destroyed by the test key",
       kResultLost,
       LossCause::None,
       4,
       48,
       0,
       true,
       {"Enemies down: 6 of 10", "Time: 0:02"}},
      {"won",
       kResultWon,
       LossCause::None,
       0,
       2400,
       3,
       false,
       {"Enemies down: 10 of 10", "Time: 1:40", "Battle 3"}},
      {"no result yet", kResultOpen, LossCause::None, 10, 2400, 3, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game.GameResult = c.result;
    Game.Cause = c.cause;
    Game.EnemiesAlive = c.enemiesAlive;
    Game.BattleSteps = c.steps;
    Game.GameNumber = c.number;
    Game.RandomGame = c.random;
    EXPECT_EQ(BattleSummary(), c.lines);
  }
}

TEST_F(StatusTextTest, TheSummaryIsDrawnSmallerBelowTheEndTextOnlyWithTheAidsOn) {
  Game.GameResult = kResultLost;
  Game.Cause = LossCause::Gun;
  Game.EnemiesAlive = 10;
  Settings.Assist = 1;
  Draw();
  // Two end lines and three summary lines: cause, enemies and time. The summary starts 50 below
  // "Press Enter" at 185 and goes down by 24.
  ASSERT_EQ(canvas.Drawn.size(), 5u);
  EXPECT_EQ(canvas.Drawn[1].Text, "Press Enter");
  const struct {
    const char* text;
    int32_t y;
  } summary[] = {{"Shot down", 235}, {"Enemies down: 0 of 10", 259}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& call = canvas.Drawn[2 + i];
    EXPECT_EQ(call.Text, summary[i].text);
    EXPECT_EQ(call.Y, summary[i].y);
    EXPECT_EQ(call.Font.PointSize, 14);
  }
  Settings.Assist = 0;
  canvas.Drawn.clear();
  Draw();
  EXPECT_EQ(canvas.Drawn.size(), 2u);
}

// Makes a folder current for the life of the object. The old path is saved before the constructor
// body changes it, and the destructor goes back, also when an ASSERT leaves the test early.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& path)
      : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

TEST_F(StatusTextTest, MedalIsLoadedOnceOnFirstUse) {
  testing::TempFolder folder;
  Bitmap medal(BitmapGroup::Shell);
  MakeMedal(medal);
  ASSERT_TRUE(medal.SaveToFile(folder.File(kMedalFileName)));
  // The medal is looked up by bare name, hence the change of folder. Declared after folder, this
  // object is destroyed first, so the process has left the folder before TempFolder's destructor
  // runs.
  CurrentFolder inside(std::filesystem::path(folder.File(kMedalFileName)).parent_path());
  Game.GameResult = 100;
  Draw();
  EXPECT_EQ(window.GetPixel(180, 150), kMedalColor);
  EXPECT_EQ(canvas.Drawn.at(0).Y, 24 + 170);
  // The picture is kept: removing the file changes nothing.
  std::filesystem::remove(kMedalFileName);
  // Painting over the first medal makes sure the pixel checked below comes from the second draw.
  window.FillRect(0, 0, 499, 339, kWindowColor);
  Draw();
  EXPECT_EQ(window.GetPixel(180, 150), kMedalColor);
}

TEST_F(StatusTextTest, MissingMedalLeavesOnlyTheText) {
  testing::TempFolder folder;
  CurrentFolder inside(std::filesystem::path(folder.File("x")).parent_path());
  Game.GameResult = 100;
  Draw();
  EXPECT_EQ(StatusText.Medal.Width, 0);
  EXPECT_EQ(window.GetPixel(200, 160), 0);
  // Without a medal its height of 24 drops out, so the text moves up from 194 to 170 and the
  // second line from 234 to 210.
  EXPECT_EQ(canvas.Drawn.at(0).Y, 170);
  EXPECT_EQ(canvas.Drawn.at(1).Y, 210);
}

}  // namespace
}  // namespace vnr5
