#!/usr/bin/env bash
# A save while another program holds the table's lock (flock(1) for 3 s): the tool says that it
# waits, then saves once the lock is free.
# Argument: vnr5tool.
set -u
tool=$(realpath "$1")
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

cd "$work" || exit 1
echo "pw" | "$tool" players add Vega >/dev/null || fail "no table to start from"
flock ChList.dat.lock sleep 3 &
holder=$!
sleep 0.5
started=$SECONDS
"$tool" players record --won >out.txt 2>err.txt || fail "the save failed: $(cat err.txt)"
took=$((SECONDS - started))
wait "$holder"
grep -qx "waiting for ChList.dat: another program is saving it" err.txt ||
  fail "no word of the wait: $(cat err.txt)"
grep -q '"score":100' out.txt || fail "not saved: $(cat out.txt)"
[ "$took" -ge 2 ] || fail "saved after $took s while the lock was held"
[ "$failures" -eq 0 ] && echo "the save waited $took s, saying so"
exit $((failures > 0))
