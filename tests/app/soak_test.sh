#!/usr/bin/env bash
# A soak inside the game's data folder: vnr5tool soak plays COUNT numbered battles (Show, Play,
# with and without the Easy level) one after another in one run, each cut at STEP_CAP steps. The
# run must exit 0 with nothing on standard error (under the sanitizers: no error, no leak at
# exit), and every battle must end exactly as simulate plays it alone. Prints the run's count and
# how long it took. The full soak is the same command with more battles (see README).
#   soak_test.sh TOOL DATA_FOLDER COUNT STEP_CAP
set -u
tool=$(realpath "$1")
data=$2
count=$3
cap=$4
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"
cd "$data" || exit 1

start=$(date +%s)
"$tool" soak --battles "$count" --steps "$cap" >"$work/soak.out" 2>"$work/soak.err"
status=$?
echo "soak of $count battles: exit $status after $(($(date +%s) - start)) s"
tail -n 1 "$work/soak.out"
[ "$status" = 0 ] || fail "soak exited $status: $(head -c 4000 "$work/soak.err")"
[ -s "$work/soak.err" ] && [ "$status" = 0 ] &&
  fail "soak wrote to standard error: $(head -c 4000 "$work/soak.err")"

battle=0
while IFS= read -r line; do
  battle=$((battle + 1))
  [ "$battle" -gt "$count" ] && break
  mode=--show
  [ $((battle % 2)) = 0 ] && mode=--play
  easy=
  [ $(((battle - 1) / 2 % 2)) = 1 ] && easy=--easy
  # shellcheck disable=SC2086
  alone=$("$tool" simulate --game "$battle" $mode $easy --steps "$cap" 2>&1)
  [ "$line" = "$alone" ] || fail "battle $battle $mode $easy: soak $line / alone $alone"
done <"$work/soak.out"
[ "$battle" -gt "$count" ] || fail "the soak reported $battle lines for $count battles"

[ "$failures" -eq 0 ]
