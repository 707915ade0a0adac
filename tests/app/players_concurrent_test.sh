#!/usr/bin/env bash
# Two "vnr5tool players add" started together, several times over: both players are in the table
# afterwards, whichever finished first.
set -u
tool=$1
runs=${2:-5}
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

for run in $(seq "$runs"); do
  folder="$work/run$run"
  mkdir "$folder"
  echo "first-pw" >"$folder/first.txt"
  echo "second-pw" >"$folder/second.txt"
  (cd "$folder" && "$tool" players add Orion <first.txt >orion.out 2>orion.err) &
  (cd "$folder" && "$tool" players add Vega <second.txt >vega.out 2>vega.err) &
  wait
  list=$(cd "$folder" && "$tool" players list)
  for name in Orion Vega; do
    grep -q "\"name\":\"$name\"" <<<"$list" || fail "run $run: $name missing: $list"
  done
done
[ "$failures" -eq 0 ] && echo "$runs runs: both players present every time"
exit $((failures > 0))
