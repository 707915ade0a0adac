#!/usr/bin/env bash
# Mouse flight under a window manager (openbox in an X server from xvfb-run), switched on in
# "VNRKEYS.TXT": the pointer is free while a battle waits, kept at the main view's centre while one
# runs (a move is taken back within a frame), and free again at the pause.
# Arguments: the game, vnr5tool, the data folder.
set -u
source "$(cd "$(dirname "$0")" && pwd)/window_player_session.sh"

pointer() {
  xdotool getmouselocation --shell | awk -F= '/^[XY]=/ {printf "%s ", $2}' | sed 's/ $//'
}

printf 'MOUSEFLIGHT 1\n' >"$work/data/VNRKEYS.TXT"
# A Normal battle may be lost within a second; at Cadet nothing reaches the ship for 5 s, so the
# pointer is still held when it is checked.
printf 'TESTKEYS 1\nLEVEL CADET\n' >"$work/data/VNRSET.TXT"
start_session
xdotool mousemove 100 100
sleep 0.5
[ "$(pointer)" = "100 100" ] || fail "the pointer is taken while the battle waits"
xdotool key n
sleep 1
centre=$(pointer)
[ "$centre" != "100 100" ] || fail "a running battle did not take the pointer"
xdotool mousemove_relative -- -30 0
sleep 0.5
[ "$(pointer)" = "$centre" ] || fail "the pointer was not put back at $centre: at $(pointer)"
xdotool key p
sleep 0.5
xdotool mousemove 100 100
sleep 0.5
[ "$(pointer)" = "100 100" ] || fail "the pause did not let the pointer go"
echo "mouse flight: pointer kept at $centre while the battle ran, free while waiting and paused"
