#!/usr/bin/env bash
# A new player's first battles in the window, under a window manager (openbox in xvfb-run):
#  - the first start (no "VNRSET.TXT") shows the How-to-play card over the main view at the
#    Cadet level; any key puts it away, the settings file then remembers that, and the next start
#    shows no card;
#  - F1 shows Help with the keys as "VNRKEYS.TXT" binds them, and F1 again the card;
#  - with TESTKEYS 0 (the default) Q leaves the ship's health alone; with TESTKEYS 1 it sets 30;
#  - a lost Play battle of the logged-on player counts in the table as a game and a loss.
# Texts are read back from screenshots with tesseract. Leaves window_how_to_play.png and
# window_help.png in the pictures folder.
# Arguments: the game, vnr5tool, the data folder, a folder for the screenshots.
set -u
game=$(realpath "$1")
tool=$(realpath "$2")
data=$3
pictures=$4
here=$(cd "$(dirname "$0")" && pwd)
x11=(/usr/bin/python3 "$here/window_x11.py")
. "$here/window_close.sh"
work=$(mktemp -d)
pid=
manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager";
      rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
folder=$work/data
rm -f "$folder/VNRSET.TXT"
mkdir -p "$pictures"

fail() {
  echo "FAILED: $*"
  [ -s "$work/err" ] && head -c 4000 "$work/err"
  exit 1
}

openbox --sm-disable 2>/dev/null &
manager=$!
sleep 1

launch() {
  (cd "$folder" && ALSOFT_DRIVERS=null exec "$game" 2>"$work/err") &
  pid=$!
  # The caption is the game's name, or the logged-on player's.
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^(VNR5|Vega)$' | head -1)
  [ -n "$window" ] || fail "no window"
  xdotool windowactivate --sync "$window"
  sleep 1
}

stop() {
  close_window "$window"
  [ "$close_status" -eq 0 ] || fail "exit status $close_status"
}

# The text over the main view, as tesseract reads a screenshot of it (kept as $1 when given).
main_view_text() {
  local shot=${1:-$work/now.png}
  "${x11[@]}" shot "$window" "$shot" || fail "no screenshot"
  /usr/bin/python3 - "$shot" "$work/ocr.png" <<'PY' || fail "no picture to read"
import sys
from PIL import Image, ImageOps
image = Image.open(sys.argv[1]).convert("L")
# The main view is the left 72 % of the client area; dark letters on white read best.
view = image.crop((0, 0, image.width * 72 // 100, image.height))
ink = view.point(lambda v: 0 if v > 60 else 255)
ink.resize((ink.width * 2, ink.height * 2)).save(sys.argv[2])
PY
  tesseract "$work/ocr.png" - 2>/dev/null
}

expect_text() {
  local text=$1
  shift
  for wanted in "$@"; do
    grep -qF -- "$wanted" <<<"$text" || fail "\"$wanted\" not read in: $text"
  done
}

# Pixels of the Play battle's health bar (dark red) in the side column.
health_pixels() {
  "${x11[@]}" shot "$window" "$work/health.png" || fail "no screenshot"
  /usr/bin/python3 - "$work/health.png" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
column = image.crop((image.width * 72 // 100, 0, image.width, image.height)).getdata()
print(sum(1 for r, g, b in column if abs(r - 0xA0) <= 8 and g <= 8 and b <= 8))
PY
}

# The first start: the card, put away by any key, then remembered.
launch
expect_text "$(main_view_text "$pictures/window_how_to_play.png")" "How to play" "Cadet"
xdotool key x
sleep 1
grep -q "How to play" <<<"$(main_view_text)" && fail "a key did not put the card away"
grep -q '^HOWTOPLAY 0' "$folder/VNRSET.TXT" || fail "the card is not remembered"
grep -q '^LEVEL CADET' "$folder/VNRSET.TXT" || fail "the first level is not remembered"
stop
launch
grep -q "How to play" <<<"$(main_view_text)" && fail "the card came back at the next start"

# Help names the keys as they are bound; F1 again shows the card.
stop
printf 'GUN J\nFASTER W Num++\n' >"$folder/VNRKEYS.TXT"
launch
xdotool key F1
sleep 1
expect_text "$(main_view_text "$pictures/window_help.png")" "J - Gun" "W or Num" "F1 - Help"
xdotool key F1
sleep 1
expect_text "$(main_view_text)" "How to play" "slower: W or Num"
xdotool key F1
sleep 1
stop

# The test keys: Q does nothing unless TESTKEYS 1 is set.
(cd "$folder" && echo pw | "$tool" players add Vega >/dev/null) || fail "no table written"
for testkeys in 0 1; do
  printf 'LEVEL CADET\nTESTKEYS %s\n' "$testkeys" >"$folder/VNRSET.TXT"
  launch
  xdotool key n
  sleep 1
  full=$(health_pixels)
  xdotool key q
  sleep 1
  after=$(health_pixels)
  echo "TESTKEYS $testkeys: health bar $full pixels, after Q $after"
  [ "$full" -gt 20 ] || fail "no health bar in a Play battle"
  if [ "$testkeys" = 0 ]; then
    [ $((after * 10)) -ge $((full * 9)) ] || fail "Q acted with the test keys off"
  else
    [ $((after * 2)) -le "$full" ] || fail "Q did not act with the test keys on"
  fi
  stop
done

# A lost Play battle counts: D burns the world with the test keys on.
printf 'TESTKEYS 1\n' >"$folder/VNRSET.TXT"
launch
xdotool key n
sleep 1
xdotool key d
"${x11[@]}" wait-text "$window" true >/dev/null || fail "no end text after D"
sleep 1
stop
listed=$(cd "$folder" && "$tool" players list) || fail "the table does not list"
grep -q '"name":"Vega","score":0,"wins":0,"loses":1,"games":1' <<<"$listed" ||
  fail "the loss is not counted with no points: $listed"
echo "first start card, Help from the bindings, test keys and a counted loss: as expected"
