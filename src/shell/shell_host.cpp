// The hooks the window keeps installed, and the memos and dialogs that take them away.
#include "shell/shell_host.h"

#include "shell/frame_loop.h"
#include "shell/settings.h"

namespace vnr5 {

ShellState Shell;

void ResetShell() {
  Shell = ShellState();
}

void WithoutHooks(const std::function<void()>& dialog) {
  const bool installed = Shell.IdleHooksInstalled;
  Shell.IdleHooksInstalled = false;
  dialog();
  Shell.IdleHooksInstalled = installed;
}

void ShowMemo(ShellMemo memo, ShellHost& host) {
  Shell.IdleHooksInstalled = false;
  Shell.VisibleMemo = memo;
  host.ShowMemo(memo);
}

void HideMemos(ShellHost& host) {
  // The first start's card has been read once it is put away.
  if (Shell.VisibleMemo == ShellMemo::HowToPlay && Settings.HowToPlay) MarkHowToPlaySeen(Settings);
  Shell.VisibleMemo = ShellMemo::None;
  host.HideMemos();
  Shell.IdleHooksInstalled = true;
}

void OpenPlayerList(ShellHost& host) {
  WithoutHooks([&host] { host.ShowPlayerList(); });
  FrameLoop.CurrentName = host.CurrentPlayerName();
}

void OpenGameList(ShellHost& host) {
  WithoutHooks([&host] { host.ShowGameList(); });
}

}  // namespace vnr5
