#!/usr/bin/env bash
# Numbered battles inside the game's data folder end exactly as recorded in battle_outcomes.txt,
# so that any change that alters a battle shows up here.
#   battle_outcomes_test.sh TOOL DATA_FOLDER
set -u
tool=$(realpath "$1")
expected_file=$(realpath "$(dirname "$0")/battle_outcomes.txt")
cd "$2" || exit 1
failures=0
while IFS=$'\t' read -r options expected; do
  case "$options" in "#"* | "") continue ;; esac
  # shellcheck disable=SC2086
  actual=$("$tool" simulate $options 2>&1)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: simulate $options" >&2
    echo "  expected $expected" >&2
    echo "  actual   $actual" >&2
    failures=$((failures + 1))
  fi
done <"$expected_file"
[ "$failures" -eq 0 ] && echo "every recorded battle ends as recorded"
exit $((failures > 0))
