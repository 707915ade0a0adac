# Sourced by window tests that need a battle of the player's own under a window manager: the
# game's window in openbox, in a copy of the data folder with Vega logged on, so that N starts a
# Play battle at once (a Show battle may end within seconds; the ship nobody steers lives longer).
# Takes the game, vnr5tool and the data folder as $1..$3; gives $work, $window, fail and
# start_session, and ends the game, openbox and the processes listed in $others at exit.
game=$(realpath "$1")
tool=$(realpath "$2")
data=$3
work=$(mktemp -d)
pid=
manager=
others=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; for p in $others; do kill "$p" 2>/dev/null; done;
      [ -n "$manager" ] && kill "$manager"; rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A settings file of its own: no first-start card, the Normal level, and the test keys on.
printf 'TESTKEYS 1\n' >"$work/data/VNRSET.TXT"

fail() {
  echo "FAILED: $*"
  [ -s "$work/err" ] && head -c 4000 "$work/err"
  exit 1
}

start_session() {
  (cd "$work/data" && echo pw | "$tool" players add Vega >/dev/null) || fail "no table written"
  openbox --sm-disable 2>/dev/null &
  manager=$!
  sleep 1
  (cd "$work/data" && ALSOFT_DRIVERS=null exec "$game" 2>"$work/err") &
  pid=$!
  # The caption names the player logged on.
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vega$' | head -1)
  [ -n "$window" ] || fail "no window"
  xdotool windowactivate --sync "$window"
  sleep 1
}
