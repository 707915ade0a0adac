#!/usr/bin/env bash
# Numbered battles run by vnr5tool simulate inside the game's data folder: every battle reports
# one line and nothing on standard error, a numbered game replays to the same line, different
# numbers give different battles, and most Show battles end with a result. Prints how many ended
# and the steps they took. Battles run side by side, one per processor.
#   battles_test.sh TOOL DATA_FOLDER COUNT STEP_CAP
set -u
tool=$(realpath "$1")
data=$2
count=$3
cap=$4
[ -f "$data/SHIP2.DES" ] && [ -f "$data/SHIP2109_1.DES" ] || {
  echo "FAIL: no ship models in $data" >&2
  exit 1
}
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"
field() { sed -n "s/.*\"$1\":\"\{0,1\}\([-0-9a-f]*\).*/\1/p" <<<"$2"; }

cd "$data" || exit 1
export tool cap work
seq 1 "$count" | xargs -P "$(nproc)" -I{} sh -c \
  '"$tool" simulate --game {} --show --steps "$cap" >"$work/{}.out" 2>"$work/{}.err"; echo $? >"$work/{}.status"'

ended=0
total_steps=0
for game in $(seq 1 "$count"); do
  status=$(cat "$work/$game.status")
  line=$(cat "$work/$game.out")
  [ "$status" = 0 ] || fail "game $game exited $status"
  [ -s "$work/$game.err" ] && fail "game $game wrote to standard error: $(head -c 2000 "$work/$game.err")"
  result=$(field result "$line")
  steps=$(field steps "$line")
  [ -n "$result" ] && [ -n "$steps" ] || {
    fail "game $game gave no report: $line"
    continue
  }
  if [ "$result" != 0 ]; then
    ended=$((ended + 1))
    total_steps=$((total_steps + steps))
  fi
  field digest "$line" >>"$work/digests"
done
echo "$ended of $count Show battles ended within $cap steps, after $total_steps steps in all"
[ $((ended * 2)) -gt "$count" ] || fail "only $ended of $count battles ended"
distinct=$(sort -u "$work/digests" | wc -l)
[ "$distinct" -eq "$count" ] || fail "$count battles gave only $distinct different digests"

for mode in --show --play; do
  first=$("$tool" simulate --game 1 $mode --steps 300)
  again=$("$tool" simulate --game 1 $mode --steps 300)
  [ "$first" = "$again" ] || fail "game 1 $mode did not replay: $first / $again"
done

[ "$failures" -eq 0 ]
