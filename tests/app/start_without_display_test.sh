#!/usr/bin/env bash
# Starting the game where no window system can be had: no display, a display nobody serves, a
# window system Qt does not know (by parameter and by environment). Each must end with exit code
# 1 and one line saying what to do, never with an abort and Qt's advice to reinstall.
# Argument: the game.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An abort would leave a core file behind; none is wanted.
ulimit -c 0

failed=0
# expect WHAT TEXT COMMAND...: runs the command in an empty folder and checks its end.
expect() {
  local what=$1 text=$2
  shift 2
  local status
  (cd "$work" && exec "$@") >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAILED: $what: exit status $status"
    failed=1
  fi
  if ! grep -qF "vnr5: $text" "$work/err"; then
    echo "FAILED: $what: no line \"vnr5: $text\""
    failed=1
  fi
  if grep -q "Reinstalling" "$work/err"; then
    echo "FAILED: $what: Qt's advice to reinstall shown"
    failed=1
  fi
  sed "s/^/  $what: /" "$work/err"
}

clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ALSOFT_DRIVERS=null)
expect "no display" "no display: set DISPLAY or run under xvfb-run" "${clean[@]}" "$game"
# A display number no X server listens on (its socket and lock file are checked first).
number=97
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
expect "display nobody serves" "cannot open the display \":$number\"" "${clean[@]}" \
  DISPLAY=":$number" "$game"
expect "unknown -platform" "the window system \"bogus\" could not be started" "${clean[@]}" \
  "$game" -platform bogus
expect "unknown QT_QPA_PLATFORM" "the window system \"bogus\" could not be started" \
  "${clean[@]}" QT_QPA_PLATFORM=bogus "$game"
exit "$failed"
