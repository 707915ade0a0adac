#!/usr/bin/env bash
# Fails when a C++ source of the project differs from its clang-format layout.
set -eu
clang_format=$1
root=$2
cd "$root"
mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
[ "${#files[@]}" -eq 0 ] && exit 0
"$clang_format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} sources formatted"
