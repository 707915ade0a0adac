# Shared by the vnr5tool test scripts (sourced): a failure counter with its message, a scratch
# folder removed at exit, and the check that bad command lines are refused.
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# refuse_each TOOL COMMAND ARGUMENTS...: every argument string, split at spaces, must make the
# command exit non-zero with an error text.
refuse_each() {
  local tool=$1 command=$2 arguments
  shift 2
  for arguments in "$@"; do
    # shellcheck disable=SC2086
    if "$tool" "$command" $arguments >"$work/bad.out" 2>"$work/bad.err"; then
      fail "\"$command $arguments\" succeeded"
    elif [ ! -s "$work/bad.err" ]; then
      fail "\"$command $arguments\" gave no error text"
    fi
  done
}
