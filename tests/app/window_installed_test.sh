#!/usr/bin/env bash
# The installed game at the window (cmake --install into a temporary prefix), started from another
# folder with a temporary home, under a window manager (openbox in xvfb-run): the first start's
# card, a Show battle with the installed models, and a close with exit status 0. The settings land
# in ~/.config/vnr5, the game list in ~/.local/share/vnr5, and nothing in the prefix or the
# current folder. Leaves window_installed_show.png in the pictures folder.
# Arguments: the build folder, a folder for the screenshots.
set -u
build=$(realpath "$1")
pictures=$2
here=$(cd "$(dirname "$0")" && pwd)
x11=(/usr/bin/python3 "$here/window_x11.py")
. "$here/window_close.sh"
work=$(mktemp -d)
pid=
manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager";
      rm -rf "$work"' EXIT
mkdir -p "$pictures" "$work/home" "$work/elsewhere"

fail() {
  echo "FAILED: $*"
  [ -s "$work/err" ] && head -c 4000 "$work/err"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"
installed=$(cd "$prefix" && find . | sort)

openbox --sm-disable 2>/dev/null &
manager=$!
sleep 1

(cd "$work/elsewhere" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" \
  ALSOFT_DRIVERS=null "$prefix/bin/vnr5" 2>"$work/err") &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VNR5$' | head -1)
[ -n "$window" ] || fail "no window"
xdotool windowactivate --sync "$window"
sleep 1
# Any key puts the first start's card away; Enter starts a Show battle.
xdotool key x
sleep 0.5
xdotool key Return
sleep 3

"${x11[@]}" shot "$window" "$pictures/window_installed_show.png" || fail "no screenshot"

close_window "$window"
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
[ -s "$work/home/.config/vnr5/VNRSET.TXT" ] || fail "no settings in ~/.config/vnr5"
# Written at the close, empty while no battle is listed.
[ -e "$work/home/.local/share/vnr5/GameList.dat" ] || fail "no game list in ~/.local/share/vnr5"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written in the current folder"
[ "$(cd "$prefix" && find . | sort)" = "$installed" ] || fail "files written in the prefix"
echo "installed window: a Show battle, closed with status 0, the player's files in his folders"
