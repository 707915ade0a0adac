#!/usr/bin/env bash
# A Play battle flown in the window (openbox in xvfb-run) with turns, the gun, rockets, faster and
# a pause, all through the window's own key events, is recorded into "replays"; vnr5tool replay
# plays it without a window to the same checkpoints and result; the window plays it again with
# --replay, the panel saying "Replay". A copy with one input changed goes out of sync, a cut copy
# and one of another version are refused with their reasons. Leaves window_replay.png in the
# pictures folder.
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
mkdir -p "$pictures"
printf 'LEVEL CADET\nHOWTOPLAY 0\n' >"$folder/VNRSET.TXT"
(cd "$folder" && echo pw | "$tool" players add Vega >/dev/null) || { echo "FAILED: no table"; exit 1; }

fail() {
  echo "FAILED: $*"
  [ -s "$work/err" ] && head -c 4000 "$work/err"
  exit 1
}

openbox --sm-disable 2>/dev/null &
manager=$!
sleep 1

launch() {
  (cd "$folder" && ALSOFT_DRIVERS=null exec "$game" "$@" 2>"$work/err") &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^(VNR5|Vega)$' | head -1)
  [ -n "$window" ] || fail "no window"
  xdotool windowactivate --sync "$window"
  sleep 1
}

stop() {
  close_window "$window"
  [ "$close_status" -eq 0 ] || fail "exit status $close_status"
}

# The battle, at Cadet so that it lasts: N starts it; keys are held and let go as a player would.
launch
xdotool key n
sleep 0.5
xdotool keydown Left
sleep 0.6
xdotool keyup Left keydown Control
sleep 0.8
xdotool key a key space keyup Control
sleep 0.3
xdotool key p
sleep 0.7
xdotool key p keydown Up
sleep 0.5
xdotool keyup Up key Return
sleep 1.5
stop
# A battle lost before Return is followed by the one Return starts.
replays=("$folder"/replays/*)
[ "${#replays[@]}" -ge 1 ] || fail "no replay"
replay=${replays[0]}
[[ "$replay" == *-random.replay ]] || fail "no finished replay: ${replays[*]}"

line=$(cd "$folder" && "$tool" replay "$replay") || fail "the replay did not play: $line"
echo "replayed: $line"
grep -q '"mode":"play"' <<<"$line" || fail "not the Play battle"
grep -q '"sync":"ok"' <<<"$line" || fail "out of sync"
# The result record is what the window's battle ended with: the line must say the same.
recorded=$(/usr/bin/python3 - "$replay" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 10
at += 1 + data[at] + 8 + 8 + 4 + 1 + 1 + 4 + 1
def varint(at):
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at
sizes = {1: 6, 2: 4, 4: 8, 6: 8}
while at < len(data):
    kind = data[at]
    frame, at = varint(at + 1)
    if kind == 3:
        _, at = varint(at)
    elif kind == 5:
        result = struct.unpack("<i", data[at:at + 4])[0]
        friends, at = varint(at + 4)
        enemies, at = varint(at)
        bodies, at = varint(at)
        digest = data[at:at + 8][::-1].hex()
        print(f'"steps":{frame},"result":{result},"friends":{friends},"enemies":{enemies},'
              f'"bodies":{bodies},"digest":"{digest}"')
        break
    else:
        at += sizes[kind]
PY
)
[ -n "$recorded" ] || fail "no result recorded"
grep -qF "$recorded" <<<"$line" || fail "the window ended with $recorded"
inputs=$(sed 's/.*"inputs":\([0-9]*\).*/\1/' <<<"$line")
# Left down and up, Control down and up, A, Space, the pause twice, Up down and up, Return.
[ "$inputs" -ge 11 ] || fail "only $inputs inputs recorded"

# One input changed: the first turn held becomes another turn (a turn input is 01, the varint
# frame, 01, the key, the share).
/usr/bin/python3 - "$replay" "$work/changed.replay" <<'PY' || fail "no input to change"
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at = 10
at += 1 + data[at] + 8 + 8 + 4 + 1 + 1 + 4 + 1
def varint_end(at):
    while data[at] & 0x80:
        at += 1
    return at + 1
sizes = {1: 6, 2: 4, 4: 8, 6: 8}
while at < len(data):
    kind = data[at]
    body = varint_end(at + 1)
    if kind == 1 and data[body] == 1:
        data[body + 1] = 2 if data[body + 1] != 2 else 1
        open(sys.argv[2], "wb").write(data)
        sys.exit(0)
    if kind == 3:
        at = varint_end(body)
    elif kind == 5:
        at = varint_end(varint_end(varint_end(body + 4))) + 8
    else:
        at = body + sizes[kind]
sys.exit(1)
PY
changed=$(cd "$folder" && "$tool" replay "$work/changed.replay" 2>"$work/changed.err")
[ $? -eq 1 ] || fail "a changed input played in sync: $changed"
grep -q 'Replay out of sync at frame [0-9]* ([0-9][0-9]:[0-9][0-9])' "$work/changed.err" ||
  fail "no out-of-sync message: $(cat "$work/changed.err")"
echo "changed input: $(cat "$work/changed.err")"

# Cut short, and from another version.
head -c 60 "$replay" >"$work/cut.replay"
(cd "$folder" && "$tool" replay "$work/cut.replay" 2>"$work/cut.err") && fail "a cut replay played"
grep -q 'at byte [0-9]*: ' "$work/cut.err" || fail "the cut is not placed: $(cat "$work/cut.err")"
echo "cut: $(cat "$work/cut.err")"
/usr/bin/python3 - "$replay" "$work/other.replay" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[11] = ord("9")
open(sys.argv[2], "wb").write(data)
PY
(cd "$folder" && "$tool" replay "$work/other.replay" 2>"$work/other.err") && fail "another version played"
grep -q 'recorded by VNR5 9' "$work/other.err" || fail "no version told: $(cat "$work/other.err")"
echo "other version: $(cat "$work/other.err")"

# The window plays it again: the panel says so.
launch --replay "$replay"
sleep 1
"${x11[@]}" shot "$window" "$pictures/window_replay.png" || fail "no screenshot"
/usr/bin/python3 - "$pictures/window_replay.png" "$work/panel.png" <<'PY' || fail "no picture to read"
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("L")
panel = image.crop((image.width * 72 // 100, image.height // 3, image.width, image.height * 2 // 3))
ink = panel.point(lambda v: 0 if v > 100 else 255)
ink.resize((ink.width * 3, ink.height * 3)).save(sys.argv[2])
PY
panel=$(tesseract "$work/panel.png" - 2>/dev/null)
grep -q "Replay" <<<"$panel" || fail "the panel does not say Replay: $panel"
stop
[ "$(ls "$folder/replays" | wc -l)" -eq "${#replays[@]}" ] || fail "playing a replay recorded another"
echo "recorded in the window, replayed in sync without it and in it; damaged copies refused"
