#!/usr/bin/env bash
# The generated models as the game's own model reader sees them: vnr5tool model-info, run inside
# the data folder so texture names resolve, must give each model its kind and each ship its mount
# layout code (2108 from the cross texture of the player's ship, 2109 from the enemy's name).
set -u
tool=$1
data=$2
cd "$data" || exit 1
out=$("$tool" model-info SHIP2.DES SHIP2109_1.DES R2BODY.DES CUBE128.DES TEXAM2.DES) || {
  echo "FAIL: model-info exited $?" >&2
  exit 1
}
failures=0
expect() {
  local file=$1 kind=$2 code=$3
  local line
  line=$(grep "\"file\":\"$file\"" <<<"$out")
  if ! grep -q "\"kind\":$kind," <<<"$line" || ! grep -q "\"modelcode\":$code," <<<"$line"; then
    echo "FAIL: $file should have kind $kind and mount code $code: $line" >&2
    failures=$((failures + 1))
  fi
}
expect SHIP2.DES 1 2108
expect SHIP2109_1.DES 1 2109
expect R2BODY.DES 2 2109
expect CUBE128.DES 4 0
expect TEXAM2.DES 3 0
[ "$failures" -eq 0 ] && echo "five models read with their kinds and mount codes"
exit "$failures"
