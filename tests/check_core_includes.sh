#!/usr/bin/env bash
# Keeps the core's layers in order: a core folder includes no Qt, OpenGL, EGL or OpenAL header,
# and includes only its own layer and the layers below it:
#   framework < documents < engine < effects, audio, input, records < world < shell
# (app/, ui/ and platform/ sit above the core and may include any of it).
# Every spelling counts: "x/y.h" and <x/y.h>, paths with "..", and paths that climb out of the
# source tree. An include is read both from the including file's folder and from the source root
# (the compiler's include path), and either reading that reaches a higher layer is refused.
# One awk pass reads every core file.
set -u
src=${1%/}
source "$(dirname "$0")/core_folders.sh"
core_folders "$src"
mapfile -t files < <(find "${folders[@]}" -type f | sort)

awk -v root="$src/" '
BEGIN {
  split("framework:0 documents:1 engine:2 effects:3 audio:3 input:3 records:3 world:4 shell:5 " \
        "app:6 ui:6 platform:6", pairs, " ")
  for (i in pairs) { split(pairs[i], kv, ":"); rank[kv[1]] = kv[2] }
  device = "^(Q[A-Za-z]*|Qt[A-Za-z]*/|GL/|GLES[0-9]*/|EGL/|KHR/|AL/)"
  found = 0
}
# Folds "." and ".." out of a path relative to the source root; "^" marks a climb above it.
function fold(path,    n, parts, out, depth, i) {
  n = split(path, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") {
      if (depth == 0) return "^"
      depth--
    } else {
      out[++depth] = parts[i]
    }
  }
  path = ""
  for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
function layer_of(path) {
  if (path == "^") return "^"
  if (index(path, "/") == 0) return ""
  return substr(path, 1, index(path, "/") - 1)
}
function refuse(reason) {
  printf "%s:%d: %s\n  %s\n", FILENAME, FNR, $0, reason
  found = 1
}
FNR == 1 {
  here = substr(FILENAME, length(root) + 1)
  dir = layer_of(here)
  folder = here
  sub(/\/[^\/]*$/, "", folder)
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  line = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  quoted = substr(line, 1, 1) == "\""
  name = substr(line, 2)
  sub(/[">].*$/, "", name)
  if (name ~ device) { refuse("device header included in " dir "/"); next }
  n = 0
  if (quoted) reading[++n] = fold(folder "/" name)
  reading[++n] = fold(name)
  if (reading[1] == "^") { refuse("climbs out of the source tree"); next }
  for (i = 1; i <= n; i++) {
    target = layer_of(reading[i])
    if (target in rank && rank[target] > rank[dir]) {
      refuse(dir "/ includes the higher layer " target "/"); next
    }
  }
}
END {
  if (found) exit 1
  print "core folders include no device headers and only their own or lower layers"
}' "${files[@]}"
