#!/usr/bin/env bash
# vnr5tool flame: 40 frames of 352 x 352 at 4 bytes per pixel, the same files for the same seed,
# different ones for another seed, and a non-zero exit for bad arguments or an unwritable folder.
set -u
tool=$1
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

"$tool" flame --out "$work/a" --seed 7 >"$work/a.out" || fail "run a exited $?"
"$tool" flame --seed 7 --out "$work/b" >/dev/null || fail "run b exited $?"
"$tool" flame --out "$work/c" --seed 8 >/dev/null || fail "run c exited $?"

expected_size=$((352 * 352 * 4 + 54))
[ "$(ls "$work/a" | wc -l)" -eq 40 ] || fail "run a did not write 40 files"
differs=0
for i in $(seq -w 1 40); do
  name="flame$i.bmp"
  [ -f "$work/a/$name" ] || { fail "missing $name"; continue; }
  size=$(stat -c %s "$work/a/$name")
  [ "$size" -eq "$expected_size" ] || fail "$name has $size bytes"
  cmp -s "$work/a/$name" "$work/b/$name" || fail "$name differs for the same seed"
  cmp -s "$work/a/$name" "$work/c/$name" || differs=1
  grep -qx "{\"file\":\"$name\",\"width\":352,\"height\":352}" "$work/a.out" ||
    fail "no report line for $name"
done
[ "$differs" -eq 1 ] || fail "seeds 7 and 8 gave the same frames"

"$tool" flame --out "$work/d" >/dev/null || fail "run without a seed exited $?"
"$tool" flame --out "$work/e" --seed 0 >/dev/null || fail "run with seed 0 exited $?"
cmp -s "$work/d/flame20.bmp" "$work/e/flame20.bmp" || fail "the default seed is not 0"

touch "$work/file"
mkdir "$work/locked" && chmod a-w "$work/locked"
bad_runs=(
  ""
  "--out"
  "--seed 3"
  "--out $work/f --seed"
  "--out $work/f --seed abc"
  "--out $work/f --seed -1"
  "--out $work/f --seed 4294967296"
  "--out $work/f --colour red"
  "--out $work/file"
  "--out $work/file/sub"
)
# Permissions do not stop the superuser, so the read-only folder only counts for others.
[ "$(id -u)" -ne 0 ] && bad_runs+=("--out $work/locked")
refuse_each "$tool" flame "${bad_runs[@]}"

[ "$failures" -eq 0 ] && echo "vnr5tool flame: all checks passed"
exit $((failures > 0))
