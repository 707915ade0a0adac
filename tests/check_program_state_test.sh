#!/usr/bin/env bash
# Cases the reset check must refuse or let through: each is one core header, the body of
# ResetProgramState() and the names of its test's rows, in a small source tree of its own.
set -u
check=$(dirname "$0")/check_program_state.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# expectation | header lines ("/" between lines) | calls of the reset | rows of the test
while IFS='|' read -r expect header calls rows; do
  [ -z "$expect" ] && continue
  rm -rf "$work/src"
  mkdir -p "$work/src/world"
  tr '/' '\n' <<<"$header" >"$work/src/world/a.h"
  {
    echo "void ResetProgramState() {"
    for call in $calls; do echo "  $call();"; done
    echo "}"
  } >"$work/reset.cpp"
  : >"$work/test.cpp"
  for row in $rows; do echo "      {\"$row\", [] {}, [] { return true; }}," >>"$work/test.cpp"; done
  if bash "$check" "$work/src" "$work/reset.cpp" "$work/test.cpp" >/dev/null; then
    got=pass
  else
    got=refuse
  fi
  if [ "$got" != "$expect" ]; then
    echo "expected $expect, got $got: $header | $calls | $rows"
    failed=1
  fi
done <<'CASES'
pass|extern AState A;/void ResetA();|ResetA|A
pass|extern AState A;/void Build(int count);/void FreeA();|FreeA|A
pass|extern AState A;/void ResetA();/extern const int kB;|ResetA|A
pass|extern std::array<int, 3> A;/void ResetA();|ResetA|A
refuse|extern AState A;/void ResetA();|ResetB|A
refuse|extern AState A;/void ResetA();|ResetA|B
refuse|extern AState A;/void ResetA();|ResetA|AB
refuse|extern AState A;|ResetA|A
refuse|extern AState A;/extern BState B;/void ResetB();|ResetB|A B
refuse|extern AState A;/void ResetA();/extern BState B;/void ResetB();|ResetA|A B
CASES
[ "$failed" -eq 0 ] && echo "every case refused or let through as expected"
exit "$failed"
