#!/usr/bin/env bash
# "vnr5tool players record" killed at random moments of its run, many times over: the table stays
# readable with its player, and no temporary file of a save is left beside it once the next save
# has run. Prints how many temporaries the kills themselves left.
# Arguments: vnr5tool, the number of kills (200 for the full run).
set -u
tool=$(realpath "$1")
kills=${2:-40}
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

temporaries() {
  find "$work" -maxdepth 1 -name '.ChList.dat.*' | wc -l
}

cd "$work" || exit 1
echo "pw" | "$tool" players add Vega >/dev/null || fail "no table to start from"
for _ in $(seq "$kills"); do
  "$tool" players record --won >/dev/null 2>&1 &
  # A run takes some 20-40 ms, its save the last 10 or so.
  sleep "$(printf '0.%03d' $((RANDOM % 45)))"
  kill -KILL $! 2>/dev/null
  wait $! 2>/dev/null
done
left=$(temporaries)
"$tool" players record --won >/dev/null || fail "the next save failed"
after=$(temporaries)
list=$("$tool" players list)
grep -q '"name":"Vega"' <<<"$list" || fail "the table lost its player: $list"
[ "$after" -eq 0 ] || fail "$after temporary files left after the next save"
# Kills that came after the rename still counted their game.
saved=$(($(grep -o '"games":[0-9]*' <<<"$list" | cut -d: -f2) - 1))
echo "$kills kills ($saved after their save): $left temporary files left by the kills," \
  "$after after the next save"
exit $((failures > 0))
