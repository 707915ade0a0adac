#!/usr/bin/env bash
# The game's window left to play Show battles for SECONDS seconds under an X server (xvfb-run),
# in a copy of the data folder: Enter every 5 s starts the next battle after an end (and launches
# a rocket in a running one), and the window must not stand still from one Enter to the next.
# Then the window is closed as a window manager closes it. The game must end by itself with exit
# status 0 and nothing on standard error that the sanitizers write (an error, a leak at exit).
# Prints the peak resident memory of the game.
# Arguments: the game, the data folder, the seconds to play.
set -u
game=$(realpath "$1")
data=$2
seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
x11=(/usr/bin/python3 "$here/window_x11.py")
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card, the Normal level, and the test keys on.
printf 'TESTKEYS 1\n' >"$work/data/VNRSET.TXT"
export ALSOFT_DRIVERS=null
# Leaks of the system libraries the window loads are not the game's.
export LSAN_OPTIONS="suppressions=$here/window_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() {
  echo "FAILED: $*"
  [ -s "$work/err" ] && head -c 6000 "$work/err"
  exit 1
}

(cd "$work/data" && exec /usr/bin/time -v -o "$work/time" "$game" 2>"$work/err") &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || fail "no window"
xdotool windowfocus --sync "$window"
sleep 1
xdotool key Return
end=$((SECONDS + seconds))
# A screenshot before each Enter: the window must have changed between two of them.
tick=0
moved=0
while [ "$SECONDS" -lt "$end" ]; do
  sleep 5
  kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
  tick=$((tick + 1))
  "${x11[@]}" shot "$window" "$work/$tick.png" || fail "no screenshot"
  [ "$tick" -gt 1 ] && ! cmp -s "$work/$((tick - 1)).png" "$work/$tick.png" && moved=1
  xdotool key Return
done
[ "$tick" -lt 2 ] || [ "$moved" = 1 ] || fail "the window stood still"

# Under load Qt's X connection has been seen to miss a close request now and then: it is sent
# again, as a user would click again, three times at most.
for _ in 1 2 3; do
  "${x11[@]}" close "$window"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
kill -0 "$pid" 2>/dev/null && fail "still running 30 s after the first close request"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qE "Sanitizer|runtime error" "$work/err" && fail "the sanitizers reported"
echo "played $seconds s; peak resident memory: $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time") kB"
