# Closing the game's window as a user does, for the window tests to source. Needs x11 (the
# window_x11.py command as an array) and pid (the game's process).

# Runs the command (with its arguments) every 0.1 s until it succeeds, for up to $1 seconds;
# fails if it never does.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

gone() {
  ! "${x11[@]}" shown "$1"
}

ended() {
  ! kill -0 "$pid" 2>/dev/null
}

# Sends the window a close request as a window manager does and waits up to 5 s for it to leave
# the screen. Under load Qt's X connection has been seen to miss such a request now and
# then (the program never receives it); a user would click again, and so does this, twice at most.
request_close() {
  for attempt in 1 2 3; do
    [ "$attempt" -gt 1 ] && echo "close request for window $1 sent again"
    "${x11[@]}" close "$1"
    wait_until 5 gone "$1" && return 0
  done
  return 1
}

# Closes the window and waits up to 30 s for the program to end by itself; fails the test (with
# the caller's fail) if it does not, else leaves the exit status in close_status.
close_window() {
  request_close "$1" || fail "the window stayed open after the close request"
  wait_until 30 ended || fail "still running 30 s after its window closed"
  wait "$pid"
  close_status=$?
  pid=
}
