// Keys through the message filter in a prepared game: the steering flags, the action codes and
// what they do to the player's ship and the world, and the keys that act without a code.
#include "shell/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/panel_clicks.h"
#include "shell/settings.h"
#include "support/shell_game.h"
#include "support/vec_near.h"
#include "world/flight.h"
#include "world/weapons.h"

namespace vnr5 {
namespace {

using Controls = testing::ShellGame;
using testing::ExpectVecNear;

bool KeyDown(int32_t key, ShellHost& host) {
  return AppMessage({MessageKind::KeyDown, key}, host);
}
bool KeyUp(int32_t key, ShellHost& host) {
  return AppMessage({MessageKind::KeyUp, key}, host);
}

Body& Player() {
  return *World.At(PlayerIndex);
}

int32_t BodyCount() {
  int32_t count = 0;
  for (int32_t s = 1; s <= kSlotCount; ++s) count += World.At(s) != nullptr;
  return count;
}

// The player's ship flying at `speed` a quarter turn off its nose.
void SkewVelocity(double speed) {
  Body& ship = Player();
  ship.Velocity = VecScale(ship.Left, speed);
}

void ExpectAlongNose(double speed) {
  const Body& ship = Player();
  ExpectVecNear(ship.Velocity, VecScale(ship.Forward, speed), 1e-3);
}

TEST_F(Controls, EverySteeringKeySetsItsFlagWhileHeld) {
  struct Case {
    int32_t key;
    int32_t turn;  // 1..6, or 0 for the gun
  };
  const Case cases[] = {
      {kVkLeft, kTurnLeft},     {kVkNumpad4, kTurnLeft},   {kVkRight, kTurnRight},
      {kVkNumpad6, kTurnRight}, {kVkUp, kNoseDown},        {kVkNumpad8, kNoseDown},
      {kVkDown, kNoseUp},       {kVkNumpad2, kNoseUp},     {kVkPageUp, kRollLeft},
      {kVkNumpad9, kRollLeft},  {kVkPageDown, kRollRight}, {kVkNumpad3, kRollRight},
      {kVkControl, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(KeyDown(c.key, host_));
    for (int32_t turn = 1; turn <= kTurnKeyCount; ++turn) {
      EXPECT_EQ(TurnKeys.Held[turn - 1], turn == c.turn) << turn;
    }
    EXPECT_EQ(Weapons.FireKeyHeld, c.turn == 0);
    EXPECT_FALSE(KeyUp(c.key, host_));
    EXPECT_EQ(TurnKeys.Held, TurnKeyState().Held);
    EXPECT_FALSE(Weapons.FireKeyHeld);
  }
}

TEST_F(Controls, LeftAndRightHeldTogetherCancelInOneStep) {
  KeyDown(kVkLeft, host_);
  KeyDown(kVkRight, host_);
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]);
  EXPECT_TRUE(TurnKeys.Held[kTurnRight - 1]);
  const Vec3 nose = Player().Forward;
  Player().ApplyHeldTurnKeys();
  ExpectVecNear(Player().Forward, nose);

  // Letting go of one leaves the other turning.
  KeyUp(kVkLeft, host_);
  EXPECT_TRUE(TurnKeys.Held[kTurnRight - 1]);
  Player().ApplyHeldTurnKeys();
  EXPECT_NEAR(std::acos(std::clamp(VecDot(Player().Forward, nose), -1.0, 1.0)), TurnStep, 1e-4);
}

TEST_F(Controls, LosingTheFocusLetsGoOfEveryHeldKey) {
  for (int32_t key : {kVkLeft, kVkUp, kVkPageDown, kVkControl}) KeyDown(key, host_);
  PanelClicks.DraggingVolume = true;
  ClearHeldKeys();
  EXPECT_FALSE(PanelClicks.DraggingVolume);
  EXPECT_EQ(TurnKeys.Held, TurnKeyState().Held);
  EXPECT_FALSE(Weapons.FireKeyHeld);
}

TEST_F(Controls, OnlyKeysWithAnActionCodeAreKeptFromTheWindow) {
  Game.GameMode = kModeRunning;
  Settings.TestKeys = 1;
  struct Case {
    int32_t key;
    bool consumed;
  };
  const Case cases[] = {
      {kVkA, true},     {kVkZ, true}, {kVkSpace, true},        {kVkEnter, true}, {kVkClear, true},
      {kVkE, true},     {kVkF, true}, {kVkP, false},           {kVkQ, false},    {kVkEscape, false},
      {kVkLeft, false}, {'X', false}, {kVkNumpad4 + 1, false}, {kVkS, false},    {kVkD, true},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyDown(c.key, host_), c.consumed) << c.key;
}

TEST_F(Controls, KeysWithAltHeldDoNothing) {
  const double speed = Player().Speed;
  for (int32_t key : {kVkA, kVkLeft, kVkP, kVkD}) {
    EXPECT_FALSE(AppMessage({MessageKind::SysKeyDown, key}, host_));
    EXPECT_FALSE(AppMessage({MessageKind::SysKeyUp, key}, host_));
  }
  EXPECT_EQ(Player().Speed, speed);
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
  EXPECT_FALSE(FrameLoop.Paused);
  EXPECT_EQ(BodyCount(), 11);
}

TEST_F(Controls, ASteppingFromRestStopsAtTheTopSpeed) {
  struct Case {
    double maxSpeed;
    double reached;
  };
  for (const Case c : {Case{1000, 200}, Case{150, 150}}) {
    Player().MaxSpeed = c.maxSpeed;
    Player().SetSpeed(0);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(KeyDown(kVkA, host_));
    EXPECT_NEAR(Player().Speed, c.reached, 1e-3);
    ExpectAlongNose(c.reached);
  }
}

TEST_F(Controls, ZSlowsDownToAStandstillAndNoFurther) {
  Player().SetSpeed(30);
  KeyDown(kVkZ, host_);
  EXPECT_NEAR(Player().Speed, 10, 1e-3);
  KeyDown(kVkZ, host_);
  EXPECT_EQ(Player().Speed, 0);
}

TEST_F(Controls, ActionsPointTheVelocityAlongTheNose) {
  // Clear is the numeric pad's 5 with Num Lock off; Enter here also launches a rocket.
  SetMode(kModeRunning);
  Settings.TestKeys = 1;
  for (int32_t key : {kVkClear, kVkEnter, kVkSpace, kVkF}) {
    SCOPED_TRACE(key);
    SkewVelocity(50);
    KeyDown(key, host_);
    ExpectAlongNose(50);
  }
}

TEST_F(Controls, EnterStepsThroughTheModes) {
  struct Case {
    int32_t mode;
    bool show;
    int32_t modeAfter;
    int32_t rocketsLeft;  // on the player's ship after Enter
    bool newWorld;
  };
  const Case cases[] = {
      // The waiting world is placed afresh, as every new battle is.
      {kModeWaiting, true, kModeRunning, 2, true},  {kModeWaiting, false, kModeRunning, 2, true},
      {kModeRunning, true, kModeRunning, 1, false}, {kModeEnded, true, kModeRunning, 2, true},
      {kModeEnded, false, kModeRunning, 2, true},
  };
  host_.PlayerName = "Ann";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    NewGame(c.show, kModeWaiting);
    Game.GameMode = c.mode;
    Game.GameResult = c.mode == kModeEnded ? kResultLost : kResultOpen;
    Player().Name = "old";
    SkewVelocity(40);
    EXPECT_TRUE(KeyDown(kVkEnter, host_));
    EXPECT_EQ(Game.GameMode, c.modeAfter);
    EXPECT_EQ(Game.ShowMode, c.show);
    EXPECT_EQ(Game.GameResult, kResultOpen);
    EXPECT_EQ(Player().AttachedCount, c.rocketsLeft);
    EXPECT_EQ(Player().Name != "old", c.newWorld);
    if (!c.newWorld) ExpectAlongNose(40);
    EXPECT_EQ(BodyCount(), 11 + (c.rocketsLeft == 1));
  }
  // The Play game after the end is the logged-on player's again.
  EXPECT_TRUE(Game.ResultPending);
}

TEST_F(Controls, EnterHeldStartsTheBattleButFiresNoRocketIntoIt) {
  NewGame(false, kModeWaiting);
  EXPECT_TRUE(KeyDown(kVkEnter, host_));
  ASSERT_EQ(Game.GameMode, kModeRunning);
  AppMsg repeat{MessageKind::KeyDown, kVkEnter};
  repeat.AutoRepeat = true;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(AppMessage(repeat, host_));
  EXPECT_EQ(Player().AttachedCount, 2);
  // A held A still keeps accelerating.
  repeat.Key = kVkA;
  const double speed = Player().Speed;
  EXPECT_TRUE(AppMessage(repeat, host_));
  EXPECT_GT(Player().Speed, speed);
}

TEST_F(Controls, DBurnsTheWholeWorldAndLosesTheGame) {
  SetMode(kModeRunning);
  Settings.TestKeys = 1;
  EXPECT_TRUE(KeyDown(kVkD, host_));
  EXPECT_EQ(BodyCount(), 0);
  EXPECT_EQ(Game.GameResult, kResultLost);
  EXPECT_EQ(Game.EndCountdown, 50);
  // With the player's slot empty the keys that act on the ship do nothing.
  for (int32_t key : {kVkA, kVkSpace, kVkEnter, kVkE, kVkQ, kVkClear}) KeyDown(key, host_);
  EXPECT_EQ(BodyCount(), 0);
}

TEST_F(Controls, TheTestKeysDoNothingUnlessTurnedOn) {
  SetMode(kModeRunning);
  Player().Health = 100;
  for (int32_t key : {kVkQ, kVkD, kVkE, kVkF}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(KeyDown(key, host_));
    EXPECT_EQ(BodyCount(), 11);
    EXPECT_EQ(Player().Health, 100);
    EXPECT_EQ(Game.GameResult, kResultOpen);
  }
}

TEST_F(Controls, EThrowsWreckPiecesFFiresAndQRepairs) {
  Settings.TestKeys = 1;
  KeyDown(kVkE, host_);
  EXPECT_EQ(BodyCount(), 11 + 52);
  EXPECT_EQ(World.At(12)->Kind, kKindPlain);
  ExpectVecNear(World.At(63)->Position, Player().Position, 1e-3);
  KeyDown(kVkF, host_);
  EXPECT_EQ(World.At(64)->Name, "fire 102");
  Player().Health = 100;
  KeyDown(kVkQ, host_);
  EXPECT_EQ(Player().Health, 30);
}

TEST_F(Controls, PTogglesThePauseAndITheAidsInEveryMode) {
  struct Case {
    int32_t key;
    bool (*on)();
  };
  const Case cases[] = {
      {kVkP, [] { return FrameLoop.Paused; }},
      {kVkI, [] { return Settings.Assist == 0; }},
  };
  for (const Case& c : cases) {
    for (int32_t mode : {kModeNone, kModeWaiting, kModeRunning, kModeEnded}) {
      SCOPED_TRACE(::testing::Message() << c.key << " in mode " << mode);
      Game.GameMode = mode;
      EXPECT_FALSE(KeyDown(c.key, host_));
      EXPECT_TRUE(c.on());
      KeyUp(c.key, host_);
      EXPECT_TRUE(c.on());
      KeyDown(c.key, host_);
      EXPECT_FALSE(c.on());
      EXPECT_EQ(Game.GameMode, mode);
    }
  }
}

TEST_F(Controls, NAndSStartRunningGames) {
  host_.PlayerName = "Ann";
  KeyDown(kVkN, host_);
  EXPECT_FALSE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  KeyDown(kVkS, host_);
  EXPECT_TRUE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  EXPECT_EQ(host_.Calls, std::vector<std::string>{"SetCaption Cadet Ann"});
}

TEST_F(Controls, EscHidesTheHelpMemoOnly) {
  ShowMemo(ShellMemo::About, host_);
  KeyDown(kVkEscape, host_);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::About);
  ShowMemo(ShellMemo::Help, host_);
  SidePanel.HelpButton.Dirty = false;
  KeyDown(kVkEscape, host_);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
  EXPECT_TRUE(Shell.IdleHooksInstalled);
  EXPECT_TRUE(SidePanel.HelpButton.Dirty);
}

TEST_F(Controls, TheHelpKeyStepsFromHelpToTheHowToPlayCardAndAway) {
  ShowMemo(ShellMemo::About, host_);
  const ShellMemo expected[] = {ShellMemo::Help, ShellMemo::HowToPlay, ShellMemo::None,
                                ShellMemo::Help};
  for (ShellMemo memo : expected) {
    SidePanel.HelpButton.Dirty = false;
    ToggleHelp(host_);
    EXPECT_EQ(Shell.VisibleMemo, memo);
    EXPECT_EQ(Shell.IdleHooksInstalled, memo == ShellMemo::None);
    EXPECT_TRUE(SidePanel.HelpButton.Dirty);
  }
}

TEST_F(Controls, LosingTheFocusPausesOnlyARunningBattleAndNeverLetsItGo) {
  struct Case {
    int32_t mode;
    int32_t result;
    bool pausedBefore;
    bool pausedAfter;
  };
  const Case cases[] = {
      {kModeRunning, kResultOpen, false, true},  {kModeRunning, kResultOpen, true, true},
      {kModeRunning, kResultLost, false, false}, {kModeRunning, kResultWon, false, false},
      {kModeWaiting, kResultOpen, false, false}, {kModeEnded, kResultLost, false, false},
      {kModeWaiting, kResultOpen, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SCOPED_TRACE(c.result);
    Game.GameMode = c.mode;
    Game.GameResult = c.result;
    FrameLoop.Paused = c.pausedBefore;
    PauseRunningBattle();
    EXPECT_EQ(FrameLoop.Paused, c.pausedAfter);
  }
  // Coming back changes nothing: P goes on.
  Game.GameMode = kModeRunning;
  Game.GameResult = kResultOpen;
  KeyDown(kVkP, host_);
  EXPECT_FALSE(FrameLoop.Paused);
}

TEST_F(Controls, EscAtTheWindowHidesEitherMemoAndPutsTheHooksBack) {
  for (ShellMemo memo : {ShellMemo::Help, ShellMemo::About, ShellMemo::None}) {
    if (memo != ShellMemo::None) ShowMemo(memo, host_);
    EXPECT_EQ(Shell.IdleHooksInstalled, memo == ShellMemo::None);
    host_.Calls.clear();
    FormKeyDown(kVkEscape, host_);
    EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
    EXPECT_TRUE(Shell.IdleHooksInstalled);
    EXPECT_EQ(host_.Calls, std::vector<std::string>{"HideMemos"});
  }
  host_.Calls.clear();
  FormKeyDown(kVkA, host_);
  EXPECT_TRUE(host_.Calls.empty());
}

TEST_F(Controls, GOpensTheGameListWithoutTheHooks) {
  EXPECT_FALSE(KeyDown(kVkG, host_));
  EXPECT_EQ(host_.Calls, std::vector<std::string>{"ShowGameList (hooks off)"});
  EXPECT_TRUE(Shell.IdleHooksInstalled);
}

}  // namespace
}  // namespace vnr5
