#!/usr/bin/env bash
# The window's own controls under a window manager (openbox in an X server from xvfb-run):
#  - another window taking the focus pauses a running battle ("Pause" over the main view); coming
#    back leaves it paused and P lets it go on;
#  - F11 fills the screen, the layout follows (the side column reaches the right edge), the pointer
#    moves freely, and F11 again gives back the windowed place and size;
#  - F2 opens the Controls dialog; G typed into it never reaches the game (it would open the Game
#    List).
# Leaves window_full_screen.png and window_controls.png (the whole screen) in the pictures folder.
# Arguments: the game, vnr5tool, the data folder, a folder for the screenshots.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_player_session.sh"
pictures=$4
x11=(/usr/bin/python3 "$here/window_x11.py")
. "$here/window_close.sh"
mkdir -p "$pictures"

# Whether a text in the status texts' colour stands over the main view of the window now:
# "pause" a quarter down the view, "end" ("Lose", "Win", "Press Enter") in the middle.
shows() {
  "${x11[@]}" shot "$window" "$work/now.png" || fail "no screenshot"
  /usr/bin/python3 - "$here" "$work/now.png" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from PIL import Image
from window_frames import CLIENT_H, MAIN_H, STATUS_BAND, STATUS_TEXT_PIXELS, status_pixels
image = Image.open(sys.argv[2]).convert("RGB")
rows = (MAIN_H // 4 - 50, MAIN_H // 4 + 50) if sys.argv[3] == "pause" else STATUS_BAND
top, bottom = (row * image.height // CLIENT_H for row in rows)
only_band = Image.new("RGB", image.size)
only_band.paste(image.crop((0, top, image.width, bottom)), (0, top))
sys.exit(0 if status_pixels(only_band) >= STATUS_TEXT_PIXELS else 1)
PY
}

root=$(printf %d "$(xwininfo -root | awk '/Window id/ {print $4}')")

geometry() {
  xdotool getwindowgeometry "$window" | awk '/Position/ {p = $2} /Geometry/ {g = $2} END {print p, g}'
}

start_session
# Another application's window, to take the focus.
/usr/bin/python3 - <<'PY' &
import time
from Xlib import X, display
screen = display.Display()
window = screen.screen().root.create_window(100, 100, 300, 200, 0, X.CopyFromParent)
window.set_wm_name("other application")
window.map()
screen.flush()
time.sleep(600)
PY
others=$!
elsewhere=$(timeout 30 xdotool search --sync --onlyvisible --name '^other application$' | head -1)
[ -n "$elsewhere" ] || fail "no other window"

# A battle may be won or lost before the focus goes (then nothing is paused): a new one is
# started, five times at most.
for attempt in 1 2 3 4 5; do
  xdotool windowactivate --sync "$window"
  sleep 1
  xdotool key n
  sleep 1
  shows pause && fail "paused before the focus went"
  xdotool windowactivate --sync "$elsewhere"
  sleep 1
  shows pause && break
  shows end || fail "losing the focus did not pause the running battle"
  [ "$attempt" = 5 ] && fail "every battle ended within 2 s"
done
xdotool windowactivate --sync "$window"
sleep 1
shows pause || fail "coming back let the battle go on"
xdotool key p
sleep 1
shows pause && fail "P did not let the battle go on"
kill "$others"
others=

read -r windowed < <(geometry)
xdotool key F11
sleep 2
read -r full < <(geometry)
[ "${full#* }" = "1600x900" ] || fail "full screen is $full, windowed $windowed"
"${x11[@]}" shot "$root" "$pictures/window_full_screen.png" || fail "no screenshot"
# The side column is drawn up to the right edge (its frames' lines cross the last 20 columns):
# the layout took the new size.
/usr/bin/python3 - "$pictures/window_full_screen.png" <<'PY' || fail "the layout did not follow"
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
edge = image.crop((1580, 0, 1600, 900)).getdata()
if sum(1 for p in edge if p != (0, 0, 0)) < 40:
    sys.exit("FAILED: nothing drawn at the right edge")
PY
for place in "5 5" "1590 890" "800 450"; do
  xdotool mousemove $place
  read -r x y < <(xdotool getmouselocation --shell | awk -F= '/^[XY]=/ {printf "%s ", $2}')
  [ "$x $y" = "$place" ] || fail "the pointer is held: asked for $place, at $x $y"
done
xdotool key F11
sleep 2
read -r back < <(geometry)
[ "$back" = "$windowed" ] || fail "windowed again at $back, before at $windowed"

xdotool key F2
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Controls$' | head -1)
[ -n "$dialog" ] || fail "F2 opened no Controls dialog"
sleep 1
"${x11[@]}" shot "$root" "$pictures/window_controls.png" || fail "no screenshot"
xdotool key g
sleep 1
xdotool search --onlyvisible --name '^Game List$' >/dev/null && fail "G reached the game"
xdotool key Escape
for _ in $(seq 50); do "${x11[@]}" shown "$dialog" || break; sleep 0.1; done
"${x11[@]}" shown "$dialog" && fail "Esc did not close the Controls dialog"

close_window "$window"
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "pause on focus loss, full screen $windowed -> $full -> $back, Controls dialog: as expected"
