// The game's input: window messages with Windows-style virtual-key codes and client coordinates.
// Held keys set the steering flags the world step reads for the player's ship; some keys give an
// action code that is carried out at once; left mouse clicks operate the side panel's menu.
#pragma once

#include <cstdint>

#include "shell/shell_host.h"

namespace vnr5 {

// Message numbers, as the Windows messages they stand for.
enum class MessageKind : uint32_t {
  KeyDown = 256,
  KeyUp = 257,
  // Keys pressed with Alt held; the game does not act on them.
  SysKeyDown = 260,
  SysKeyUp = 261,
  MouseMove = 512,
  LeftButtonDown = 513,
  LeftButtonUp = 514,
};

struct AppMsg {
  MessageKind Kind = MessageKind::KeyDown;
  // Virtual-key code of a key message.
  int32_t Key = 0;
  // Mouse messages: the pointer in client pixels, and its x on the screen.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t ScreenX = 0;
  // A key press the keyboard repeats while the key is held.
  bool AutoRepeat = false;
};

// Virtual-key codes of the keys the game reads. The numeric pad sends the digits with Num Lock on
// and, with it off, the arrow and page keys, or Clear for its 5.
inline constexpr int32_t kVkClear = 12;
inline constexpr int32_t kVkEnter = 13;
inline constexpr int32_t kVkControl = 17;
inline constexpr int32_t kVkEscape = 27;
inline constexpr int32_t kVkSpace = 32;
inline constexpr int32_t kVkPageUp = 33;
inline constexpr int32_t kVkPageDown = 34;
inline constexpr int32_t kVkLeft = 37;
inline constexpr int32_t kVkUp = 38;
inline constexpr int32_t kVkRight = 39;
inline constexpr int32_t kVkDown = 40;
inline constexpr int32_t kVkA = 65;
inline constexpr int32_t kVkD = 68;
inline constexpr int32_t kVkE = 69;
inline constexpr int32_t kVkF = 70;
inline constexpr int32_t kVkG = 71;
inline constexpr int32_t kVkI = 73;
inline constexpr int32_t kVkN = 78;
inline constexpr int32_t kVkP = 80;
inline constexpr int32_t kVkQ = 81;
inline constexpr int32_t kVkS = 83;
inline constexpr int32_t kVkZ = 90;
inline constexpr int32_t kVkNumpad2 = 98;
inline constexpr int32_t kVkNumpad3 = 99;
inline constexpr int32_t kVkNumpad4 = 100;
inline constexpr int32_t kVkNumpad6 = 102;
inline constexpr int32_t kVkNumpad8 = 104;
inline constexpr int32_t kVkNumpad9 = 105;

// Action codes of DoGameAction.
inline constexpr int32_t kActionFaster = 7;
inline constexpr int32_t kActionSlower = 8;
inline constexpr int32_t kActionDestroyAll = 100;
inline constexpr int32_t kActionWrecks = 69;
inline constexpr int32_t kActionFire = 70;
inline constexpr int32_t kActionClear = 110;
inline constexpr int32_t kActionRocket = 111;
inline constexpr int32_t kActionEnter = 113;

// The message filter, which sees every message before the window does. True when the message
// gave an action code: only those are kept from the window; every other message (steering keys,
// N, S, P, clicks) goes on to it. The window calls it only while Shell.IdleHooksInstalled.
bool AppMessage(const AppMsg& msg, ShellHost& host);
// Carries out an action code, then re-aligns the player's ship's velocity with its nose, with
// the speed step of A and Z.
void DoGameAction(int32_t code, ShellHost& host);
// A key that reaches the main window, with or without the filter: Esc hides the memos.
void FormKeyDown(int32_t key, ShellHost& host);
// The Help key: the Help memo shown; pressed again, the How-to-play card in its place; pressed
// once more, nothing shown.
void ToggleHelp(ShellHost& host);
// A running battle not yet won or lost stands still with the "Pause" text; P lets it go on.
// Nothing otherwise.
void PauseRunningBattle();
// Lets go of every steering key, the fire key and the slider's thumb, as when the window loses
// the focus and their releases would never arrive.
void ClearHeldKeys();

}  // namespace vnr5
