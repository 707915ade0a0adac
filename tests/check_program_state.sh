#!/usr/bin/env bash
# Keeps the one reset whole: every state record a core header declares ("extern Type Name;") has
# its reset, the first "void Name();" the header declares after it; ResetProgramState() must call
# that reset, and its test must change and check the record (a {"Name", ...} row of its table).
#   check_program_state.sh <src> <program_state.cpp> <program_state_test.cpp>
set -u
src=${1%/}
resets=$2
test=$3
source "$(dirname "$0")/core_folders.sh"
core_folders "$src"
mapfile -t headers < <(find "${folders[@]}" -type f -name '*.h' | sort)
[ ${#headers[@]} -eq 0 ] && { echo "no core headers under $src" >&2; exit 2; }

# One line per record: header, record, reset ("-" when the header declares none after it).
records=$(awk '
FNR == 1 { if (name != "") print file, name, "-"; name = ""; file = FILENAME }
/^extern / && !/^extern const / && /;[ \t]*$/ {
  if (name != "") print file, name, "-"
  line = $0
  sub(/[ \t]*;[ \t]*$/, "", line)
  name = line
  sub(/.*[^A-Za-z0-9_]/, "", name)
  next
}
name != "" && /^void [A-Za-z0-9_]+\(\);/ {
  reset = $2
  sub(/\(.*/, "", reset)
  print file, name, reset
  name = ""
}
END { if (name != "") print file, name, "-" }' "${headers[@]}")

# The calls of ResetProgramState(), one name a line.
called=$(awk '/^void ResetProgramState\(\)/ { inside = 1; next }
inside && /^}/ { inside = 0 }
inside && /^[ \t]*[A-Za-z0-9_]+\(\);/ { line = $0; sub(/^[ \t]*/, "", line); sub(/\(.*/, "", line); print line }' "$resets")
[ -z "$called" ] && { echo "$resets: ResetProgramState() calls nothing" >&2; exit 2; }

failed=0
count=0
while read -r header name reset; do
  [ -z "$name" ] && continue
  count=$((count + 1))
  if [ "$reset" = - ]; then
    echo "$header: $name has no reset (a \"void ...();\" after it)"
    failed=1
    continue
  fi
  if ! grep -qx "$reset" <<<"$called"; then
    echo "$header: $name: ResetProgramState() does not call $reset()"
    failed=1
  fi
  if ! grep -qF "{\"$name\"," "$test"; then
    echo "$header: $name: $(basename "$test") does not change and check it"
    failed=1
  fi
done <<<"$records"
[ "$count" -eq 0 ] && { echo "no state records under $src" >&2; exit 2; }
[ "$failed" -eq 0 ] && echo "$count state records, each reset by ResetProgramState() and checked"
exit "$failed"
