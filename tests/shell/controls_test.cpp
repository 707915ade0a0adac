// Keys, the pad and the pointer in a prepared game: the steering flags, the actions and what they
// do to the player's ship and the world, and the keys that act without being bound.
#include "shell/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "input/input_state.h"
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

// A key where the platform reports no places: told by its code.
PressedKey Key(int32_t code, bool keypad = false) {
  return {{code, keypad}, 0};
}
const PressedKey kLeft = Key(kKeyLeft);
const PressedKey kUp = Key(kKeyUp);
const PressedKey kPageDown = Key(kKeyPageDown);
const PressedKey kControl = Key(kKeyControl);
const PressedKey kReturn = Key(kKeyReturn);
const PressedKey kClear = Key(kKeyClear, true);
const PressedKey kEscape = Key(kKeyEscape);
const PressedKey kSpace = Key(' ');

// The two flags of KeyDown are auto-repeat and Alt, so this is a fresh press without Alt. The
// result tells whether the key is kept from the window.
bool Press(const PressedKey& key, ShellHost& host) {
  return KeyDown(key, false, false, host);
}
bool Release(const PressedKey& key, ShellHost& host) {
  return KeyUp(key, false, host);
}

// The slot is read without a check, so this must not be called once the player's ship is gone, as
// after the D key.
Body& Player() {
  return *World.At(PlayerIndex);
}

// Slots are numbered from 1. The prepared world holds 11 bodies, the base from which the tests
// below count what was added.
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

// Compares direction as well as size, so a ship still skewed by SkewVelocity fails even though its
// speed is right.
void ExpectAlongNose(double speed) {
  const Body& ship = Player();
  ExpectVecNear(ship.Velocity, VecScale(ship.Forward, speed), 1e-3);
}

TEST_F(Controls, EverySteeringKeySetsItsFlagWhileHeld) {
  struct Case {
    PressedKey key;
    int32_t turn;  // 1..6, or 0 for the gun
  };
  const Case cases[] = {
      {kLeft, kTurnLeft},
      {Key('4', true), kTurnLeft},
      {Key(kKeyRight), kTurnRight},
      {Key('6', true), kTurnRight},
      {kUp, kNoseDown},
      {Key('8', true), kNoseDown},
      {Key(kKeyDown), kNoseUp},
      {Key('2', true), kNoseUp},
      {Key(kKeyPageUp), kRollLeft},
      {Key('9', true), kRollLeft},
      {kPageDown, kRollRight},
      {Key('3', true), kRollRight},
      {Key(kKeyLeft, true), kTurnLeft},
      {kControl, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(KeyName(c.key.Key));
    EXPECT_FALSE(Press(c.key, host_));
    // Turns count from 1 and Held from 0. Only the key's own flag may be set; for the gun, whose
    // turn is 0, none matches and every flag must be clear.
    for (int32_t turn = 1; turn <= kTurnKeyCount; ++turn) {
      EXPECT_EQ(TurnKeys.Held[turn - 1], turn == c.turn) << turn;
    }
    EXPECT_EQ(Weapons.FireKeyHeld, c.turn == 0);
    EXPECT_FALSE(Release(c.key, host_));
    // A fresh TurnKeyState stands for nothing held, so one comparison covers all the flags.
    EXPECT_EQ(TurnKeys.Held, TurnKeyState().Held);
    EXPECT_FALSE(Weapons.FireKeyHeld);
  }
}

TEST_F(Controls, LeftAndRightHeldTogetherCancelInOneStep) {
  Press(kLeft, host_);
  Press(Key(kKeyRight), host_);
  // Both flags stay set: the opposite turns cancel when they are applied to the ship, not when the
  // keys go down.
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]);
  EXPECT_TRUE(TurnKeys.Held[kTurnRight - 1]);
  const Vec3 nose = Player().Forward;
  Player().ApplyHeldTurnKeys();
  ExpectVecNear(Player().Forward, nose);

  // Letting go of one leaves the other turning.
  Release(kLeft, host_);
  EXPECT_TRUE(TurnKeys.Held[kTurnRight - 1]);
  Player().ApplyHeldTurnKeys();
  // The angle between the old and the new nose is the arc cosine of their dot product. Rounding
  // can push that product slightly past 1, where acos gives no number, hence the clamp.
  EXPECT_NEAR(std::acos(std::clamp(VecDot(Player().Forward, nose), -1.0, 1.0)), TurnStep, 1e-4);
}

// No KeyUp comes for the four keys; the one call has to clear the turns, the gun and the drag on
// the volume.
TEST_F(Controls, LosingTheFocusLetsGoOfEveryHeldKey) {
  for (const PressedKey& key : {kLeft, kUp, kPageDown, kControl}) Press(key, host_);
  PanelClicks.DraggingVolume = true;
  ClearHeldKeys();
  EXPECT_FALSE(PanelClicks.DraggingVolume);
  EXPECT_EQ(TurnKeys.Held, TurnKeyState().Held);
  EXPECT_FALSE(Weapons.FireKeyHeld);
}

TEST_F(Controls, OnlyTheActionsThatActAtOnceKeepTheirKeysFromTheWindow) {
  Game.GameMode = kModeRunning;
  // E, F and D are kept only while the test keys are on. D empties the world, so just F1, which
  // needs no ship, follows it in the table.
  Settings.TestKeys = 1;
  struct Case {
    PressedKey key;
    bool kept;
  };
  const Case cases[] = {
      {Key('A'), true},        {Key('Z'), true},  {kSpace, true},   {kReturn, true},
      {kClear, true},          {Key('E'), true},  {Key('F'), true}, {Key('P'), false},
      {Key('Q'), false},       {kEscape, false},  {kLeft, false},   {Key('X'), false},
      {Key('5', true), false}, {Key('S'), false}, {Key('D'), true}, {Key(kKeyF1), true},
  };
  for (const Case& c : cases) EXPECT_EQ(Press(c.key, host_), c.kept) << KeyName(c.key.Key);
}

TEST_F(Controls, KeysWithAltHeldDoNothing) {
  const double speed = Player().Speed;
  // With the test keys on, a D that got through would burn the world, so the 11 bodies counted at
  // the end show that Alt held it back.
  Settings.TestKeys = 1;
  for (const PressedKey& key : {Key('A'), kLeft, Key('P'), Key('D'), Key(kKeyClear, true)}) {
    EXPECT_FALSE(KeyDown(key, false, true, host_));
    EXPECT_FALSE(KeyUp(key, true, host_));
  }
  // The window's own actions are kept from it, and do nothing either.
  EXPECT_TRUE(KeyDown(Key(kKeyF1), false, true, host_));
  EXPECT_TRUE(KeyUp(Key(kKeyF1), true, host_));
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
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
  // Each press adds 20: ten of them reach 200 below a limit of 1000, while a limit of 150 cuts the
  // eighth press short of 160.
  for (const Case c : {Case{1000, 200}, Case{150, 150}}) {
    Player().MaxSpeed = c.maxSpeed;
    Player().SetSpeed(0);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Press(Key('A'), host_));
    EXPECT_NEAR(Player().Speed, c.reached, 1e-3);
    ExpectAlongNose(c.reached);
  }
}

TEST_F(Controls, ZSlowsDownToAStandstillAndNoFurther) {
  // One step takes off 20: 30 becomes 10, and the next would give -10 but stops at 0.
  Player().SetSpeed(30);
  Press(Key('Z'), host_);
  EXPECT_NEAR(Player().Speed, 10, 1e-3);
  Press(Key('Z'), host_);
  EXPECT_EQ(Player().Speed, 0);
}

TEST_F(Controls, ActionsPointTheVelocityAlongTheNose) {
  // Clear is the numeric pad's 5 with Num Lock off; Enter here also launches a rocket.
  SetMode(kModeRunning);
  Settings.TestKeys = 1;
  for (const PressedKey& key : {kClear, kReturn, kSpace, Key('F')}) {
    SCOPED_TRACE(KeyName(key.Key));
    // Skewed again for each key, since the key before has already lined the velocity up.
    SkewVelocity(50);
    Press(key, host_);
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
    // Each row starts from a freshly placed world with two rockets on the ship; the mode under
    // test is then written over the waiting one, with a result that fits it.
    NewGame(c.show, kModeWaiting);
    Game.GameMode = c.mode;
    Game.GameResult = c.mode == kModeEnded ? kResultLost : kResultOpen;
    // A marker on the old ship: if the name is gone after Enter, the world was placed anew.
    Player().Name = "old";
    SkewVelocity(40);
    EXPECT_TRUE(Press(kReturn, host_));
    EXPECT_EQ(Game.GameMode, c.modeAfter);
    EXPECT_EQ(Game.ShowMode, c.show);
    EXPECT_EQ(Game.GameResult, kResultOpen);
    EXPECT_EQ(Player().AttachedCount, c.rocketsLeft);
    EXPECT_EQ(Player().Name != "old", c.newWorld);
    if (!c.newWorld) ExpectAlongNose(40);
    // A launched rocket leaves the ship and becomes a body of its own, so the running row counts
    // 12 and the others 11.
    EXPECT_EQ(BodyCount(), 11 + (c.rocketsLeft == 1));
  }
  // The Play game after the end is the logged-on player's again.
  EXPECT_TRUE(Game.ResultPending);
}

TEST_F(Controls, EnterHeldStartsTheBattleButFiresNoRocketIntoIt) {
  NewGame(false, kModeWaiting);
  EXPECT_TRUE(Press(kReturn, host_));
  ASSERT_EQ(Game.GameMode, kModeRunning);
  // These are the repeats of the very press that started the battle. Were they taken as new
  // presses, the two rockets would be gone at once.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(KeyDown(kReturn, true, false, host_));
  EXPECT_EQ(Player().AttachedCount, 2);
  // A held A still keeps accelerating.
  const double speed = Player().Speed;
  EXPECT_TRUE(KeyDown(Key('A'), true, false, host_));
  EXPECT_GT(Player().Speed, speed);
}

TEST_F(Controls, DBurnsTheWholeWorldAndLosesTheGame) {
  SetMode(kModeRunning);
  Settings.TestKeys = 1;
  EXPECT_TRUE(Press(Key('D'), host_));
  EXPECT_EQ(BodyCount(), 0);
  EXPECT_EQ(Game.GameResult, kResultLost);
  // Losing starts a countdown that idle calls run down before the mode becomes ended. No idle call
  // has come yet, so it still stands at its start.
  EXPECT_EQ(Game.EndCountdown, 50);
  // With the player's slot empty the keys that act on the ship do nothing.
  for (const PressedKey& key : {Key('A'), kSpace, kReturn, Key('E'), Key('Q'), kClear}) {
    Press(key, host_);
  }
  // Nothing may appear either: with a ship in the slot, Enter would add a rocket and E its wreck
  // pieces.
  EXPECT_EQ(BodyCount(), 0);
}

TEST_F(Controls, TheTestKeysDoNothingUnlessTurnedOn) {
  SetMode(kModeRunning);
  // Q would bring this to 30, so a value of 100 makes an unwanted repair visible.
  Player().Health = 100;
  for (const int32_t key : {'Q', 'D', 'E', 'F'}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Press(Key(key), host_));
    EXPECT_EQ(BodyCount(), 11);
    EXPECT_EQ(Player().Health, 100);
    EXPECT_EQ(Game.GameResult, kResultOpen);
  }
}

TEST_F(Controls, EThrowsWreckPiecesFFiresAndQRepairs) {
  Settings.TestKeys = 1;
  Press(Key('E'), host_);
  // The 52 pieces fill slots 12 to 63 behind the 11 bodies, which is why the first and the last
  // piece are looked up there and what F adds is found in slot 64.
  EXPECT_EQ(BodyCount(), 11 + 52);
  EXPECT_EQ(World.At(12)->Kind, kKindPlain);
  ExpectVecNear(World.At(63)->Position, Player().Position, 1e-3);
  Press(Key('F'), host_);
  EXPECT_EQ(World.At(64)->Name, "fire 102");
  Player().Health = 100;
  Press(Key('Q'), host_);
  EXPECT_EQ(Player().Health, 30);
}

TEST_F(Controls, PTogglesThePauseAndITheAidsInEveryMode) {
  struct Case {
    int32_t key;
    bool (*on)();
  };
  const Case cases[] = {
      {'P', [] { return FrameLoop.Paused; }},
      {'I', [] { return Settings.Assist == 0; }},
  };
  for (const Case& c : cases) {
    for (int32_t mode : {kModeNone, kModeWaiting, kModeRunning, kModeEnded}) {
      SCOPED_TRACE(::testing::Message() << c.key << " in mode " << mode);
      Game.GameMode = mode;
      EXPECT_FALSE(Press(Key(c.key), host_));
      EXPECT_TRUE(c.on());
      // Only the press toggles; a release that did so too would undo it. The second press then
      // restores the state, so the next mode starts from the same one.
      Release(Key(c.key), host_);
      EXPECT_TRUE(c.on());
      Press(Key(c.key), host_);
      EXPECT_FALSE(c.on());
      EXPECT_EQ(Game.GameMode, mode);
    }
  }
}

TEST_F(Controls, NAndSStartRunningGames) {
  host_.PlayerName = "Ann";
  Press(Key('N'), host_);
  EXPECT_FALSE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  Press(Key('S'), host_);
  EXPECT_TRUE(Game.ShowMode);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  // Two games were started, yet the caption is set just once over both presses.
  EXPECT_EQ(host_.Calls, std::vector<std::string>{"SetCaption Cadet Ann"});
}

// This is Esc arriving through KeyDown. Through WindowKeyDown, tested further down, it hides the
// About memo as well.
TEST_F(Controls, EscHidesTheHelpMemoOnly) {
  ShowMemo(ShellMemo::About, host_);
  Press(kEscape, host_);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::About);
  ShowMemo(ShellMemo::Help, host_);
  // Cleared after ShowMemo, so that the mark checked below can come only from Esc.
  SidePanel.HelpButton.Dirty = false;
  Press(kEscape, host_);
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
  EXPECT_TRUE(Shell.IdleHooksInstalled);
  EXPECT_TRUE(SidePanel.HelpButton.Dirty);
}

TEST_F(Controls, TheHelpKeyStepsFromHelpToTheHowToPlayCardAndAway) {
  ShowMemo(ShellMemo::About, host_);
  // From About the first step goes to Help, not away; after that the steps form a ring, with the
  // idle hooks in place only at the step that shows no memo.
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
  // A decided battle is left unpaused although its mode is still running. Rows that begin paused
  // stay paused, even in the waiting mode, because the call can set the pause but not clear it.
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
  // The last row of the table left the pause on, so a single P clears it.
  Press(Key('P'), host_);
  EXPECT_FALSE(FrameLoop.Paused);
}

TEST_F(Controls, EscAtTheWindowHidesEitherMemoAndPutsTheHooksBack) {
  for (ShellMemo memo : {ShellMemo::Help, ShellMemo::About, ShellMemo::None}) {
    if (memo != ShellMemo::None) ShowMemo(memo, host_);
    EXPECT_EQ(Shell.IdleHooksInstalled, memo == ShellMemo::None);
    // Drops the call recorded by ShowMemo, leaving only what Esc does. With no memo on view, Esc
    // still asks the host to hide them.
    host_.Calls.clear();
    WindowKeyDown(kEscape, false, host_);
    EXPECT_EQ(Shell.VisibleMemo, ShellMemo::None);
    EXPECT_TRUE(Shell.IdleHooksInstalled);
    EXPECT_EQ(host_.Calls, std::vector<std::string>{"HideMemos"});
  }
  host_.Calls.clear();
  WindowKeyDown(Key('A'), false, host_);
  ShowMemo(ShellMemo::About, host_);
  host_.Calls.clear();
  WindowKeyDown(Key(kKeyF1), false, host_);
  EXPECT_TRUE(host_.Calls.empty()) << "Help steps on only from Help";
}

TEST_F(Controls, AtTheWindowAnyKeyPutsTheCardAwayAndTheHelpKeyStepsOnFromHelp) {
  struct Case {
    ShellMemo shown;
    PressedKey key;
    bool autoRepeat;
    ShellMemo after;
  };
  // Repeats are ignored for both memos. Otherwise F1 held down on Help would step to the card and
  // its next repeat would put the card away.
  const Case cases[] = {
      {ShellMemo::HowToPlay, Key('X'), false, ShellMemo::None},
      {ShellMemo::HowToPlay, Key('X'), true, ShellMemo::HowToPlay},
      {ShellMemo::HowToPlay, Key(kKeyF1), false, ShellMemo::None},
      {ShellMemo::Help, Key(kKeyF1), false, ShellMemo::HowToPlay},
      {ShellMemo::Help, Key(kKeyF1), true, ShellMemo::Help},
      {ShellMemo::Help, Key('X'), false, ShellMemo::Help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.shown) << " " << KeyName(c.key.Key)
                                      << (c.autoRepeat ? " repeated" : ""));
    ShowMemo(c.shown, host_);
    WindowKeyDown(c.key, c.autoRepeat, host_);
    EXPECT_EQ(Shell.VisibleMemo, c.after);
    // Help stays up in some rows, so it is hidden here to start the next row without a memo.
    HideMemos(host_);
  }
}

TEST_F(Controls, GOpensTheGameListWithoutTheHooks) {
  EXPECT_FALSE(Press(Key('G'), host_));
  // The recorded text notes that the idle hooks were out while the list was open; they are back by
  // the time the press returns.
  EXPECT_EQ(host_.Calls, std::vector<std::string>{"ShowGameList (hooks off)"});
  EXPECT_TRUE(Shell.IdleHooksInstalled);
}

TEST_F(Controls, TheWindowsOwnActionsActOncePerPressAndKeepTheirKeys) {
  struct Case {
    PressedKey key;
    const char* call;
  };
  const Case cases[] = {
      {Key(kKeyF11), "ToggleFullScreen"},
      {Key(kKeyF2), "ShowControls"},
      {Key(kKeyF1), "ShowMemo Help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    host_.Calls.clear();
    EXPECT_TRUE(KeyDown(c.key, false, false, host_));
    // The repeat and the release are kept from the window like the press, but must add no second
    // call.
    EXPECT_TRUE(KeyDown(c.key, true, false, host_));
    EXPECT_TRUE(KeyUp(c.key, false, host_));
    EXPECT_EQ(host_.Calls, std::vector<std::string>{c.call});
  }
}

TEST_F(Controls, AKeyActsAsItsBindingSays) {
  // An action holds two keys and both are replaced here, the second by an empty one. That is why
  // neither the left arrow nor the pad's 4 turns the ship any more.
  Input.Bindings.Keys[static_cast<int>(ControlAction::TurnLeft)] = {KeyId{'J', false}, KeyId{}};
  Input.Bindings.Keys[static_cast<int>(ControlAction::Faster)] = {KeyId{'D', false}, KeyId{}};
  EXPECT_FALSE(Press(Key('J'), host_));
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]);
  Release(Key('J'), host_);
  // The old keys no longer act.
  for (const PressedKey& old : {kLeft, Key('4', true), Key('A')}) {
    EXPECT_FALSE(Press(old, host_)) << KeyName(old.Key);
  }
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
  // A test key bound to an action is that action, whatever TESTKEYS says.
  Player().SetSpeed(0);
  EXPECT_TRUE(Press(Key('D'), host_));
  // One step of 20 from rest shows that D worked as Faster; its test action would have emptied the
  // world.
  EXPECT_NEAR(Player().Speed, 20, 1e-3);
  EXPECT_EQ(BodyCount(), 11);
}

TEST_F(Controls, ThePadPressesAndLetsGoAsTheKeysAndHoldsTurnsByItsShare) {
  host_.PlayerName = "Ann";
  PadState pad;
  pad.Connected = true;
  pad.Buttons[6] = true;  // start: Enter
  pad.Axes[0] = -0.625f;  // left stick half way past its dead zone: half a left turn
  pad.Buttons[0] = true;  // a: the gun
  SteerByPad(pad, host_);
  EXPECT_EQ(Game.GameMode, kModeRunning);
  EXPECT_TRUE(TurnKeys.Held[kTurnLeft - 1]);
  // The dead zone ends at 0.25, so the stick's share is (0.625 - 0.25) / (1 - 0.25) = 0.5.
  EXPECT_FLOAT_EQ(TurnKeys.Share[kTurnLeft - 1], 0.5f);
  EXPECT_TRUE(Weapons.FireKeyHeld);
  // Held, nothing new; the guide button shows Help.
  pad.Buttons[5] = true;
  // Each state is compared with the one before: Start is down in both and does nothing new, while
  // the guide button has just gone down and acts.
  SteerByPad(pad, host_);
  EXPECT_EQ(Player().AttachedCount, 2) << "Start held fires no rocket";
  EXPECT_EQ(Shell.VisibleMemo, ShellMemo::Help);
  // A default state has no button down and its stick at rest, so everything the pad held is let
  // go.
  SteerByPad(PadState{}, host_);
  EXPECT_FALSE(TurnKeys.Held[kTurnLeft - 1]);
  EXPECT_FALSE(Weapons.FireKeyHeld);
  HideMemos(host_);
  pad.Buttons[5] = false;
  SteerByPad(pad, host_);
  EXPECT_EQ(Player().AttachedCount, 1) << "Start pressed again launches a rocket";
  // Forgotten, what the pad still holds presses again.
  ForgetPad();
  SteerByPad(pad, host_);
  // Start has launched both rockets: one when pressed again, one when still held but forgotten.
  EXPECT_EQ(Player().AttachedCount, 0);
}

TEST_F(Controls, OnlyARunningUndecidedBattleInFrontWithNothingOverItTakesThePointer) {
  Game.GameMode = kModeRunning;
  EXPECT_FALSE(MouseFlies(true, true)) << "off by default";
  Input.Bindings.MouseFlight = true;
  EXPECT_TRUE(MouseFlies(true, true));
  EXPECT_FALSE(MouseFlies(false, true)) << "another window in front";
  EXPECT_FALSE(MouseFlies(true, false)) << "a pointer the program cannot move";
  const std::function<void(bool)> states[] = {
      [](bool set) { FrameLoop.Paused = set; },
      [](bool set) { Shell.VisibleMemo = set ? ShellMemo::Help : ShellMemo::None; },
      [](bool set) { Shell.IdleHooksInstalled = !set; },  // a dialog is open
      [](bool set) { Game.GameResult = set ? kResultLost : kResultOpen; },
      [](bool set) { Game.GameMode = set ? kModeEnded : kModeRunning; },
      [](bool set) { Game.GameMode = set ? kModeWaiting : kModeRunning; },
  };
  // Each entry raises one obstacle and then removes it. The pointer flying again in between proves
  // that this obstacle alone stopped it and that none carries over to the next.
  for (size_t i = 0; i < std::size(states); ++i) {
    states[i](true);
    EXPECT_FALSE(MouseFlies(true, true)) << i;
    states[i](false);
    EXPECT_TRUE(MouseFlies(true, true)) << i;
  }
}

TEST_F(Controls, ThePointerTurnsBySensitivityAndLettingGoStopsTheTurns) {
  Input.Bindings.MouseSensitivity = 20;
  // The share is the movement times the sensitivity over 100: 2 * 20 / 100 = 0.4 and 4 * 20 / 100
  // = 0.8. A negative x turns left and a positive y lifts the nose.
  SteerByPointer(-2, 4, host_);
  EXPECT_FLOAT_EQ(TurnKeys.Share[kTurnLeft - 1], 0.4f);
  EXPECT_FLOAT_EQ(TurnKeys.Share[kNoseUp - 1], 0.8f);
  EXPECT_TRUE(TurnKeys.Held[kNoseUp - 1]);
  LetGoOfPointer(host_);
  EXPECT_EQ(TurnKeys.Held, TurnKeyState().Held);
}

}  // namespace
}  // namespace vnr5
