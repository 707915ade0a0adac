#!/usr/bin/env bash
# The frame rate the game's window holds under an X server (run it inside xvfb-run): one Show
# battle at a forced frame rate with the frame capture (V) on, in a copy of the data folder, for
# SECONDS seconds after Enter; the window is then closed. Prints the forced and the achieved rate,
# the achieved one from the times the captured frames were written. With "full" after the rate
# the window first fills the screen (F11, under openbox, which the script starts).
# Arguments: the game, the data folder, the seconds to play, the forced frame rate (10 to 100),
# optionally "full".
set -u
game=$(realpath "$1")
data=$2
seconds=$3
rate=$4
full=${5:-}
x11=(/usr/bin/python3 "$(cd "$(dirname "$0")/.." && pwd)/tests/app/window_x11.py")
work=$(mktemp -d)
pid=
manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager" 2>/dev/null
rm -rf "$work"' EXIT
if [ "$full" = full ]; then
  openbox --sm-disable 2>/dev/null &
  manager=$!
  sleep 1
fi
cp -r "$data" "$work/data"
echo "FORSEFRAMESPERSECOND $rate" >"$work/data/VNRSET.TXT"
# Builds from before the game made its capture folder itself need it there.
mkdir -p "$work/data/m"
export ALSOFT_DRIVERS=null

(cd "$work/data" && exec "$game" V 2>"$work/err") &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1
if [ "$full" = full ]; then
  xdotool key F11
  sleep 2
  echo "window: $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
fi
xdotool key Return
sleep "$seconds"
"${x11[@]}" close "$window"
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid"
pid=

# Frames written while the battle ran; a pause of a second or more (the battle's end) ends the
# stretch that counts.
python3 - "$work/data/m" "$rate" <<'PY'
import os, sys
folder, rate = sys.argv[1], int(sys.argv[2])
times = sorted(os.stat(os.path.join(folder, n)).st_mtime_ns
               for n in os.listdir(folder) if n.startswith("G") and n.endswith(".BMP"))
end = len(times)
for i in range(1, len(times)):
    if times[i] - times[i - 1] >= 1e9:
        end = i
        break
times = times[:end]
if len(times) < 2:
    sys.exit("fewer than two frames captured")
achieved = (len(times) - 1) / ((times[-1] - times[0]) / 1e9)
print(f"forced {rate} frames/s: achieved {achieved:.1f} frames/s over {len(times)} frames "
      f"({achieved / rate:.2f} of the forced rate)")
PY
