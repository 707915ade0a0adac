#!/usr/bin/env bash
# The game's options need no window system: --help and --version print and end with exit code 0,
# and neither switches a capture on though they hold an A or a V; an unknown option is refused
# with exit code 2 and the usage, before any window.
# Argument: the game.
set -u
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# expect WHAT STATUS TEXT PARAMETERS...: runs the game without a display in an empty folder; a
# game that went on running is stopped after 20 s.
expect() {
  local what=$1 wanted=$2 text=$3
  shift 3
  local status
  (cd "$work" && DISPLAY= WAYLAND_DISPLAY= exec timeout 20 "$game" "$@") >"$work/out" 2>&1
  status=$?
  if [ "$status" -ne "$wanted" ]; then
    echo "FAILED: $what: exit status $status, not $wanted"
    failed=1
  fi
  if ! grep -qF -- "$text" "$work/out"; then
    echo "FAILED: $what: no \"$text\" in: $(head -c 400 "$work/out")"
    failed=1
  fi
  if [ -e "$work/m" ]; then
    echo "FAILED: $what: the capture folder was made"
    failed=1
  fi
}

expect "--version" 0 "vnr5 1." --version
expect "--help" 0 "Usage: vnr5" --help
expect "--help after Qt's options" 0 "Usage: vnr5" -platform offscreen av --help
expect "an unknown option" 2 "vnr5: unknown option --save-av" -platform offscreen --save-av
[ "$failed" = 0 ] && echo "options: as expected"
exit "$failed"
