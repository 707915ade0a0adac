// Who plays a new game.
#include "shell/start_game.h"

#include "shell/game_flow.h"
#include "world/game_state.h"

namespace vnr5 {

void StartNewGame(bool show, int32_t mode, ShellHost& host) {
  bool player = false;
  if (mode == kModeRunning && !show) {
    if (host.CurrentPlayerName().empty()) OpenPlayerList(host);
    player = !host.CurrentPlayerName().empty();
    if (player) {
      ShowPlayerInCaption(host);
    } else {
      show = true;
    }
  }
  NewGame(show, mode);
  // NewGame forgets any result still to record; this game's own is set after it.
  Game.ResultPending = player;
}

void ShowPlayerInCaption(ShellHost& host) {
  host.SetCaption(host.CurrentPlayerName().empty() ? "VNR5" : host.CurrentPlayerCaption());
}

}  // namespace vnr5
