#!/usr/bin/env bash
# Mouse flight under a window manager (openbox in an X server from xvfb-run), switched on in
# "VNRKEYS.TXT": the pointer is free while a battle waits, kept at the main view's centre while one
# runs (a move is taken back within a frame), and free again at the pause.
# Arguments: the game, vnr5tool, the data folder.
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
data=$3
work=$(mktemp -d)
pid=
manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager"; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"

fail() {
  echo "FAILED: $*"
  exit 1
}

pointer() {
  xdotool getmouselocation --shell | awk -F= '/^[XY]=/ {printf "%s ", $2}' | sed 's/ $//'
}

(cd "$work/data" && echo pw | "$tool" players add Vega >/dev/null) || fail "no table written"
printf 'MOUSEFLIGHT 1\n' >"$work/data/VNRKEYS.TXT"
openbox --sm-disable 2>/dev/null &
manager=$!
sleep 1
(cd "$work/data" && ALSOFT_DRIVERS=null exec "$game" 2>/dev/null) &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || fail "no window"
xdotool windowactivate --sync "$window"
sleep 1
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
