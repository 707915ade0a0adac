#!/usr/bin/env bash
# The window at the least size it allows, under an X server (xvfb-run): the game is started in a
# copy of the data folder and its window set to the minimum size it asks for. The volume slider
# must still show in the side column (its track, in the Sound-on colour). Pictures are left for a
# person to look at: window_minimum.png waiting for Enter, window_minimum_battle.png in the Show
# battle Enter starts (with the score under the slider).
# Arguments: the game, the data folder, a folder for the screenshots.
set -u
game=$1
data=$2
pictures=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card, the Normal level, and the test keys on.
printf 'TESTKEYS 1\n' >"$work/data/VNRSET.TXT"
mkdir -p "$pictures"
shot=$pictures/window_minimum.png

(cd "$work/data" && ALSOFT_DRIVERS=null exec "$game") &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || { echo "FAILED: no window"; exit 1; }
read -r width height < <(/usr/bin/python3 -c '
import sys
from Xlib import display
hints = display.Display().create_resource_object("window", int(sys.argv[1])).get_wm_normal_hints()
print(hints.min_width, hints.min_height)' "$window")
echo "least size asked for: $width x $height"
xdotool windowsize --sync "$window" "$width" "$height"
# A few idle rounds draw the new layout.
sleep 2
/usr/bin/python3 "$here/window_x11.py" shot "$window" "$shot" || { echo "FAILED: no screenshot"; exit 1; }
/usr/bin/python3 - "$shot" "$width" "$height" <<'PY' || exit 1
import sys
from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
width, height = int(sys.argv[2]), int(sys.argv[3])
if image.size != (width, height):
    sys.exit(f"FAILED: the window is {image.size}, not {width} x {height}")
# The slider's track while the sound is on (0x00BBGGRR 0x808000), in the side column.
track = (0, 128, 128)
side = range(width * 7 // 10, width)
found = sum(1 for x in side for y in range(height) if image.getpixel((x, y)) == track)
if found == 0:
    sys.exit("FAILED: no volume slider in the side column")
print(f"volume slider track: {found} pixels")
PY
xdotool windowfocus --sync "$window" key Return
sleep 3
/usr/bin/python3 "$here/window_x11.py" shot "$window" "$pictures/window_minimum_battle.png" ||
  { echo "FAILED: no screenshot"; exit 1; }
echo "screenshots: $shot $pictures/window_minimum_battle.png"
