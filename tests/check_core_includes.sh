#!/usr/bin/env bash
# Keeps the core's layers in order: a core folder includes no Qt, OpenGL, EGL or OpenAL header,
# and includes only its own layer and the layers below it:
#   framework < documents < engine < effects, audio, input, records < world < shell
# (app/, ui/ and platform/ sit above the core and may include any of it).
set -u
src=$1
declare -A rank=([framework]=0 [documents]=1 [engine]=2 [effects]=3 [audio]=3 [input]=3
  [records]=3 [world]=4 [shell]=5 [app]=6 [ui]=6 [platform]=6)
core=(framework documents engine effects audio input records world shell)
found=0
for dir in "${core[@]}"; do
  [ -d "$src/$dir" ] || continue
  if grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/|GL/|GLES[0-9]*/|EGL/|KHR/|AL/)' \
      "$src/$dir"; then
    echo "device header included in $dir/ (see above)"
    found=1
  fi
  while IFS= read -r line; do
    target=$(sed -nE 's/^[^:]*:[0-9]+:\s*#\s*include\s*"([a-z_]+)\/.*/\1/p' <<<"$line")
    [ -n "$target" ] && [ -n "${rank[$target]+x}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$dir]}" ]; then
      echo "$line"
      echo "  $dir/ includes the higher layer $target/"
      found=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s*"' "$src/$dir")
done
[ "$found" -ne 0 ] && exit 1
echo "core folders include no device headers and only their own or lower layers"
