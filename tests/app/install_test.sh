#!/usr/bin/env bash
# The game installed with `cmake --install` into a temporary prefix, run from another folder
# with HOME and the XDG folders in a temporary home: the installed tool finds the installed data
# (battle 7 gives the line it gives in the build's data folder), the table goes to the player's
# own folder, nothing is written in the prefix, and a home that cannot be had is named. The
# desktop entry and the AppStream metainfo pass their validators.
# Arguments: the build folder, vnr5tool of the build.
set -u
build=$(realpath "$1")
tool=$(realpath "$2")
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"
for file in bin/vnr5 bin/vnr5tool share/vnr5/SHIP2.DES share/applications/org.vnr5.vnr5.desktop \
  share/icons/hicolor/48x48/apps/org.vnr5.vnr5.png share/metainfo/org.vnr5.vnr5.metainfo.xml \
  share/man/man6/vnr5.6.gz; do
  [ -e "$prefix/$file" ] || fail "$file not installed"
done
installed=$(cd "$prefix" && find . | sort)
desktop-file-validate "$prefix/share/applications/org.vnr5.vnr5.desktop" ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/org.vnr5.vnr5.metainfo.xml" >"$work/out" 2>&1 ||
  fail "the metainfo is not valid: $(cat "$work/out")"

mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere" || exit 1
as_player() {
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" "$@"
}
wanted=$(cd "$build/data" && "$tool" simulate --game 7 --show --steps 300)
got=$(as_player "$prefix/bin/vnr5tool" simulate --game 7 --show --steps 300)
[ "$got" = "$wanted" ] || fail "battle 7 installed: $got, in the build: $wanted"

echo pw | as_player "$prefix/bin/vnr5tool" players add Vega >/dev/null || fail "players add failed"
[ -s "$work/home/.local/share/vnr5/ChList.dat" ] || fail "the table is not in the player's folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written in the current folder"
grep -q '"name":"Vega"' <<<"$(as_player "$prefix/bin/vnr5tool" players list)" ||
  fail "the installed tool does not list the player"
env HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$prefix/bin/vnr5tool" \
  players add Orion <<<"pw" >/dev/null || fail "players add with XDG_DATA_HOME failed"
[ -s "$work/xdg/vnr5/ChList.dat" ] || fail "XDG_DATA_HOME not followed"
[ "$(cd "$prefix" && find . | sort)" = "$installed" ] || fail "files written in the prefix"

# No home at all, and a home nobody may write in.
env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME "$prefix/bin/vnr5tool" players list \
  >"$work/out" 2>&1 && fail "ran without a folder for the player's files"
grep -q "neither HOME" "$work/out" || fail "no word of the missing HOME: $(cat "$work/out")"
mkdir "$work/locked"
chmod a-w "$work/locked"
if [ "$(id -u)" -ne 0 ]; then
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/locked" "$prefix/bin/vnr5tool" players list \
    >"$work/out" 2>&1 && fail "ran with a home it cannot write in"
  grep -q "Permission denied" "$work/out" || fail "no reason for the locked home: $(cat "$work/out")"
fi

[ "$failures" -eq 0 ] && echo "installed: the data found, the player's files in his folders"
exit $((failures > 0))
