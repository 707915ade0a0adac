#!/usr/bin/env bash
# vnr5tool players with passwords about as long as the table can check: the longest registers and
# then matches through "players check"; a longer one is refused, naming the limit, when a player
# registers and when he changes his password, and nothing it left behind ever matches.
set -u
tool=$1
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"
cd "$work" || exit 1

longest=abcdefghijklmnopqrstuvwxyz0123
longer=${longest}4
# Thirty Western letters of two UTF-8 bytes each are thirty characters to the table; sixteen
# letters the code page lacks are kept as their 32 UTF-8 bytes.
accented=$(printf '\303\251%.0s' {1..30})
foreign=$(printf '\316\251%.0s' {1..16})

# expect STATUS STANDARD_INPUT ARGUMENTS...: the tool's exit status must be STATUS.
expect() {
  local status=$1 typed=$2
  shift 2
  printf '%s\n' "$typed" | "$tool" players "$@" >run.out 2>run.err
  local got=$?
  [ "$got" -eq "$status" ] || fail "players $* <<<'$typed' exited $got: $(cat run.err)"
}

expect 1 "$longer" add Orion
grep -q "longer than 30 characters" run.err || fail "the refusal does not name the limit: $(cat run.err)"
[ -z "$("$tool" players list)" ] || fail "a refused registration left a player"

expect 0 "$longest" add Orion
expect 0 "$longest" check Orion
expect 1 "$longer" check Orion
expect 1 "${longest:0:29}" check Orion

expect 1 "$longer" password Orion
grep -q "longer than 30 characters" run.err || fail "the change does not name the limit: $(cat run.err)"
expect 0 "$longest" check Orion

expect 0 "$accented" password Orion
expect 0 "$accented" check Orion
expect 1 "$foreign" add Vega
expect 1 "$foreign" password Orion
expect 0 "$accented" check Orion

[ "$failures" -eq 0 ] && echo "vnr5tool players: passwords checked to their limit"
exit $((failures > 0))
