#!/usr/bin/env bash
# The window on a screen of two device pixels per point (QT_SCALE_FACTOR=2), under an X server
# (xvfb-run) of the size given: the window opens inside the screen, the side panel is drawn at
# the window's scale (the Show button's green inside is measured: 18 rows at the start size, so
# 38 where the window is twice the start size), and a click on the Play button reaches the game:
# with nobody logged on it opens the Player List dialog. Leaves the screenshot
# window_scale_WIDTHxHEIGHT.png.
# Arguments: the game, the data folder, a folder for the screenshots, and the green rows the Show
# button must have ("any" where the window had to shrink to fit and the scale is not whole).
set -u
game=$1
data=$2
pictures=$3
rows=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card.
printf 'TESTKEYS 0\n' >"$work/data/VNRSET.TXT"
mkdir -p "$pictures"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
shot=$pictures/window_scale_${screen_w}x${screen_h}.png

(cd "$work/data" && QT_SCALE_FACTOR=2 ALSOFT_DRIVERS=null exec "$game") &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || fail "no window"
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT on a $screen_w x $screen_h screen"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] &&
  [ $((Y + HEIGHT)) -le "$screen_h" ] || fail "the window runs off the screen"
/usr/bin/python3 "$here/window_x11.py" shot "$window" "$shot" || fail "no screenshot"

# The Show button: the first block of its green (0x00BBGGRR 0x003000) in the side column; its
# height in rows, and the middle of the Play button beside it, 51 designed pixels to the right.
read -r green play_x play_y < <(/usr/bin/python3 - "$shot" <<'PY'
import sys
from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
pixels = image.load()
green = (0, 48, 0)
left = image.width * 6 // 10
cells = [(x, y) for y in range(image.height) for x in range(left, image.width)
         if pixels[x, y] == green]
if not cells:
    sys.exit("FAILED: no green button in the side column")
top = min(y for _, y in cells)
first = min(x for x, y in cells if y == top)
# The block the first green pixel begins: its columns run on to the right, its rows down.
right = first
while right + 1 < image.width and pixels[right + 1, top] == green:
    right += 1
rows = 0
for x in range(first, right + 1):
    run = 0
    while top + run < image.height and pixels[x, top + run] == green:
        run += 1
    rows = max(rows, run)
scale = (rows + 2) / 20
print(rows, round((first + right) / 2 + 51 * scale), round(top + rows / 2))
PY
)
[ -n "$green" ] || fail "no Show button found"
echo "Show button: $green green rows; Play button at $play_x,$play_y"
[ "$rows" = any ] || [ "$green" = "$rows" ] || fail "the Show button has $green green rows, not $rows"

xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" "$play_x" "$play_y" click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Player List$' | head -1)
[ -n "$dialog" ] || fail "the click on Play opened no Player List"
echo "the click on Play opened the Player List; screenshot: $shot"
