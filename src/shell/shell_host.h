// What the game's core asks of the window it runs in: the memos, the dialogs, the caption and the
// logged-on player. Every call has a harmless default, so the core runs without a window; the
// window overrides what it shows. Which hooks the window keeps installed is core state (Shell).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vnr5 {

// The text memos shown over the main view: the keys, the game's credits and the first-start card.
enum class ShellMemo { None, Help, About, HowToPlay };

class ShellHost {
 public:
  virtual ~ShellHost() = default;

  // Makes the memo visible over the main view (the others stay hidden).
  virtual void ShowMemo(ShellMemo) {}
  // Hides every memo.
  virtual void HideMemos() {}
  // The Player List dialog, modal: returns when it is closed. The window prepares a fresh game
  // when the main window becomes active again afterwards.
  virtual void ShowPlayerList() {}
  // The Game List dialog, modal, which chooses the game number Show plays.
  virtual void ShowGameList() {}
  // A modal dialog with a caption, a label and an edit field holding `value`; true with the
  // edited text in `value` when confirmed, false (value unchanged) when cancelled.
  virtual bool AskValue(const std::string& /*caption*/, const std::string& /*label*/,
                        std::string& /*value*/) {
    return false;
  }
  // The window's caption.
  virtual void SetCaption(const std::string&) {}
  // The logged-on player's name, empty for nobody.
  virtual std::string CurrentPlayerName() { return {}; }
  // The logged-on player's short rank title and name, for the caption.
  virtual std::string CurrentPlayerCaption() { return {}; }
  // The left edge of the window's frame on the screen (pixels).
  virtual int32_t WindowLeft() { return 0; }
  // Full screen, or back to the window as it was.
  virtual void ToggleFullScreen() {}
  // The Controls dialog, modal; the bindings it ends with are in use and saved when it is
  // confirmed.
  virtual void ShowControls() {}
  // The Replays dialog, modal: the replay file chosen to play, empty when none is.
  virtual std::string ChooseReplay() { return {}; }
};

struct ShellState {
  // AppIdle and the game's keys (shell/controls.h) reach the game only while this is
  // set: a memo or a modal dialog (but the frame-rate one) takes them away while it is shown.
  bool IdleHooksInstalled = true;
  ShellMemo VisibleMemo = ShellMemo::None;
};
extern ShellState Shell;
void ResetShell();

// Runs a modal dialog without the hooks, which come back as they were when it closes.
void WithoutHooks(const std::function<void()>& dialog);
// The memo shown, the hooks removed: the views stand still under it until HideMemos.
void ShowMemo(ShellMemo memo, ShellHost& host);
// Every memo hidden and the hooks installed again, whichever was shown. The first start's card
// put away is not shown at the next start.
void HideMemos(ShellHost& host);
// The Player List with the hooks removed while it is open; the panel then shows whoever is
// logged on.
void OpenPlayerList(ShellHost& host);
// The Game List with the hooks removed while it is open.
void OpenGameList(ShellHost& host);

}  // namespace vnr5
