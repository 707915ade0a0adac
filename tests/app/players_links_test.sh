#!/usr/bin/env bash
# The table's name as a symbolic link, through the real tool: a link to a table is saved through
# and stays a link; a link to a file that is no table is neither copied nor saved over; a lock
# companion that is a link is refused and what it names is never made.
# Argument: vnr5tool.
set -u
tool=$(realpath "$1")
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

mkdir "$work/kept" "$work/game"
cd "$work/kept" || exit 1
echo "pw" | "$tool" players add Vega >/dev/null || fail "no table to start from"
cd "$work/game" || exit 1

ln -s ../kept/ChList.dat ChList.dat
"$tool" players record --won >/dev/null || fail "a save through a link failed"
[ -L ChList.dat ] || fail "the link was replaced"
grep -q '"name":"Vega","score":100' <<<"$(cd ../kept && "$tool" players list)" ||
  fail "the linked table was not updated"

printf 'private notes, long enough to be taken for a table by its size alone\n' >../notes.txt
rm ChList.dat
ln -s ../notes.txt ChList.dat
"$tool" players record --won >out.txt 2>err.txt && fail "a link to no table was saved over"
grep -q "symbolic link" err.txt || fail "no word of the link: $(cat err.txt)"
grep -qx 'private notes, long enough to be taken for a table by its size alone' ../notes.txt ||
  fail "the linked file was changed"
ls ChList.dat.damaged* >/dev/null 2>&1 && fail "the linked file was copied"

rm ChList.dat ChList.dat.lock
ln -s ../kept/ChList.dat ChList.dat
ln -s ../made-by-the-lock ChList.dat.lock
"$tool" players record --won >out.txt 2>err.txt && fail "the lock was taken through a link"
grep -q "symbolic link" err.txt || fail "no word of the lock's link: $(cat err.txt)"
[ -e ../made-by-the-lock ] && fail "the lock's link made its target"

[ "$failures" -eq 0 ] &&
  echo "links: saved through; refused where they lead to no table or stand for the lock"
exit $((failures > 0))
