#!/usr/bin/env bash
# Fails when a core folder includes a Qt, OpenGL, EGL or OpenAL header.
set -u
src=$1
core=(framework engine shell world effects audio input records documents)
found=0
for dir in "${core[@]}"; do
  [ -d "$src/$dir" ] || continue
  if grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/|GL/|GLES[0-9]*/|EGL/|KHR/|AL/)' \
      "$src/$dir"; then
    found=1
  fi
done
if [ "$found" -ne 0 ]; then
  echo "device headers included in core folders (see above)"
  exit 1
fi
echo "core folders include no device headers"
