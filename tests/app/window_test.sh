#!/usr/bin/env bash
# The game's window end to end, under an X server (xvfb-run): the real program in a copy of the
# data folder, real key presses from xdotool, and a close request as a window manager sends it.
# Battle 7 is chosen in the Game List (G) so the run is the same every time. Checks the
# "Enter = Show" text before Enter, ships, map markers and motion in the frames the V switch
# captured, the "Lose" text after D, "GameList.dat" written at the close, and that a Qt parameter
# holding a V (-reverse) captures nothing. Prints the frame pacing and how long the
# loss countdown lasts.
# Arguments: the game, the data folder, a folder for the screenshots.
set -u
game=$1
data=$2
pictures=$3
here=$(cd "$(dirname "$0")" && pwd)
x11=(/usr/bin/python3 "$here/window_x11.py")
. "$here/window_close.sh"
check=(/usr/bin/python3 "$here/window_frames.py")
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card, the Normal level, and the test keys on.
printf 'TESTKEYS 1\n' >"$work/data/VNRSET.TXT"
folder=$work/data
mkdir -p "$folder/m" "$pictures"
export ALSOFT_DRIVERS=null

fail() {
  echo "FAILED: $*"
  exit 1
}

# Starts the game with the parameters and waits for its window, then gives it the focus and
# puts the pointer over the main view.
start() {
  rm -f "$folder"/m/*
  (cd "$folder" && exec "$game" "$@") &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
  [ -n "$window" ] || fail "no window"
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 400 300
  # The first picture reaches the screen after the first idle calls.
  sleep 1
}

frames_captured() {
  [ "$(find "$folder/m" -name 'G*.BMP' | wc -l)" -ge "$1" ]
}

# Asks the window to close and waits for the program to end by itself.
close() {
  close_window "$window"
  [ "$close_status" -eq 0 ] || fail "exit status $close_status"
  # Written as the game writes it, with CR LF.
  [ "$(od -An -c "$folder/GameList.dat" | tr -d ' ')" = '7\r\n' ] ||
    fail "GameList.dat not written at the close"
}

shot() {
  "${x11[@]}" shot "$window" "$pictures/window_$1.png" || fail "no screenshot"
}

# Battle 7 from the Game List (G): its line clicked, the dialog closed; the window prepares it.
choose_battle() {
  xdotool key g
  local list
  list=$(timeout 20 xdotool search --sync --onlyvisible --name '^Game List$' | head -1)
  [ -n "$list" ] || fail "G opened no Game List"
  read -r x y < <("${x11[@]}" list-line "$list")
  xdotool mousemove --window "$list" "$x" "$y" click 1
  request_close "$list" || fail "the Game List stayed open"
  sleep 1
}

# The list holds game 7, written here without the CR the game puts before each LF.
echo 7 >"$folder/GameList.dat"

# Qt takes -reverse for itself: its V must not switch the frame capture on. Without captures,
# how long the loss countdown lasts on screen.
start -reverse
choose_battle
xdotool key Return
sleep 1.5
"${x11[@]}" wait-text "$window" xdotool key d || exit 1
close
ls "$folder"/m/G*.BMP >/dev/null 2>&1 && fail "a Qt parameter switched the capture on"

start -platform xcb V
choose_battle
shot before_enter
"${check[@]}" text "$pictures/window_before_enter.png" || exit 1
ls "$folder"/m/G*.BMP >/dev/null 2>&1 && fail "frames captured before Enter"
xdotool key Return
sleep 2
wait_until 60 frames_captured 12 || fail "fewer than 12 frames captured in 60 s"
shot battle
xdotool keydown Left
sleep 0.3
xdotool keyup Left
xdotool key a a a
xdotool keydown Control_L
sleep 0.3
xdotool keyup Control_L
xdotool key space
# A slow build on a busy machine draws few frames a second: the battle runs until enough of it
# has been captured for the frame checks.
wait_until 60 frames_captured 20 || fail "fewer than 20 frames captured in 60 s"
pressed=$(date +%s%N)
"${x11[@]}" wait-text "$window" xdotool key d || exit 1
shot lost
close
"${check[@]}" frames "$folder/m" "$pressed" || exit 1
"${check[@]}" timing "$folder/m" "$pressed"
echo "window end to end: passed"
