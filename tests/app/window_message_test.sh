#!/usr/bin/env bash
# A message box at start-up under a window manager (openbox in an X server from xvfb-run): with a
# "ChList.dat" cut short inside its records, the game says so in a message box that must hold the
# keyboard. Enter closes it, and must not start a battle in the window behind it, which still
# waits for Enter afterwards ("Enter = Show" over the main view). Leaves window_message.png, the
# window after the message.
# Arguments: the game, vnr5tool, the data folder, a folder for the screenshots.
set -u
game=$1
tool=$2
data=$3
pictures=$4
here=$(cd "$(dirname "$0")" && pwd)
x11=(/usr/bin/python3 "$here/window_x11.py")
work=$(mktemp -d)
pid=
manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager"; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card, the Normal level, and the test keys on.
printf 'TESTKEYS 1\n' >"$work/data/VNRSET.TXT"
folder=$work/data
mkdir -p "$pictures"

fail() {
  echo "FAILED: $*"
  exit 1
}

# Vega logged on, his record cut in half.
(cd "$folder" && echo pw | "$tool" players add Vega >/dev/null) || fail "no table written"
truncate -s $((36 + 40)) "$folder/ChList.dat"

openbox --sm-disable 2>/dev/null &
manager=$!
sleep 1
(cd "$folder" && ALSOFT_DRIVERS=null exec "$game") &
pid=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$box" ] || fail "no message box"
read -r _ width < <(xdotool getwindowgeometry "$box" | awk '/Geometry/ {split($2, s, "x"); print "w", s[1]}')
[ "$width" -lt 800 ] || fail "the first window is not the message box ($width pixels wide)"
sleep 1
# To whichever window has the keyboard, as a user presses it.
xdotool key Return
for _ in $(seq 50); do "${x11[@]}" shown "$box" || break; sleep 0.1; done
"${x11[@]}" shown "$box" && fail "Enter did not close the message box"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || fail "no game window after the message"
sleep 2
shot=$pictures/window_message.png
"${x11[@]}" shot "$window" "$shot" || fail "no screenshot"
/usr/bin/python3 - "$here" "$shot" <<'PY' || exit 1
import sys
sys.path.insert(0, sys.argv[1])
from PIL import Image
from window_frames import STATUS_TEXT_PIXELS, status_pixels

near = status_pixels(Image.open(sys.argv[2]).convert("RGB"))
if near < STATUS_TEXT_PIXELS:
    sys.exit("FAILED: Enter started a battle behind the message box")
print(f"still waiting for Enter: {near} pixels of status text; screenshot {sys.argv[2]}")
PY
