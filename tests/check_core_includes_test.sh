#!/usr/bin/env bash
# Cases the layer check must refuse or let through: each is one include line in one core file of a
# small source tree of its own.
set -u
check=$(dirname "$0")/check_core_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# expectation | including file | include line
while IFS='|' read -r expect file line; do
  [ -z "$expect" ] && continue
  rm -rf "$work/src"
  mkdir -p "$work/src/framework" "$work/src/engine" "$work/src/world" "$work/src/shell"
  printf '%s\n' "$line" >"$work/src/$file"
  if bash "$check" "$work/src" >/dev/null; then got=pass; else got=refuse; fi
  if [ "$got" != "$expect" ]; then
    echo "expected $expect, got $got: $file: $line"
    failed=1
  fi
done <<'CASES'
refuse|engine/a.cpp|#include "world/game_state.h"
refuse|engine/a.cpp|#include <shell/settings.h>
refuse|engine/a.cpp|#include "../shell/settings.h"
refuse|engine/a.cpp|#include "engine/../world/game_state.h"
refuse|engine/a.cpp|  #  include   "shell/settings.h"
refuse|engine/a.cpp|#include <./shell/settings.h>
refuse|framework/a.h|#include "../engine/vec.h"
refuse|engine/a.cpp|#include "../../outside.h"
refuse|engine/a.cpp|#include <QString>
refuse|world/a.cpp|#include <QtCore/QFile>
refuse|engine/a.cpp|#include <GL/gl.h>
refuse|engine/a.cpp|#include "AL/al.h"
refuse|engine/a.cpp|#include <EGL/egl.h>
pass|engine/a.cpp|#include "framework/numbers.h"
pass|engine/a.cpp|#include "engine/vec.h"
pass|engine/a.cpp|#include "vec.h"
pass|engine/a.cpp|#include "../framework/numbers.h"
pass|engine/a.cpp|#include <framework/numbers.h>
pass|shell/a.cpp|#include "world/game_state.h"
pass|world/a.cpp|#include "shell/../engine/vec.h"
pass|engine/a.cpp|#include <vector>
pass|engine/a.cpp|#include <sys/file.h>
pass|engine/a.cpp|// #include "shell/settings.h" is only mentioned here
CASES
[ "$failed" -eq 0 ] && echo "every case refused or let through as expected"
exit "$failed"
