#!/usr/bin/env bash
# Damaged data folders through vnr5tool simulate and render: every model file missing, cut short
# or garbage, damaged textures, a missing panel picture and settings out of range. Each run must
# name the file (or the settings line) on standard error, must not crash, and must fail exactly
# when the battle cannot be played. Prints a table of what each run said.
#   damaged_data_test.sh TOOL DATA_FOLDER
set -u
tool=$(realpath "$1")
data=$(realpath "$2")
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

garbage() { printf 'GARBAGE!%.0s' $(seq 1 400) >"$1"; }
cut_short() { head -c 300 "$data/$1" >"$1"; }
# A JPEG of 141 bytes declaring 16383 x 16384 pixels: one grey block of data.
jpeg_bomb() {
  printf '\xff\xd8\xff\xdb\x00\x43\x00'
  printf '\x01%.0s' {1..64}
  printf '\xff\xc0\x00\x0b\x08\x40\x00\x3f\xff\x01\x01\x11\x00'
  for class in 00 10; do
    printf "\\xff\\xc4\\x00\\x14\\x${class}\\x01"
    printf '\x00%.0s' {1..16}
  done
  printf '\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9'
}

# A folder holding the game's files as links, in which a case then damages its own copies.
folder_for() {
  local folder="$work/$1"
  mkdir -p "$folder"
  for file in "$data"/*; do [ -f "$file" ] && ln -s "$file" "$folder/"; done
  echo "$folder"
}

# case NAME EXIT(0 or fail) EXPECTED_TEXT DAMAGE...: DAMAGE runs inside the case's folder.
run_case() {
  local name=$1 want=$2 text=$3 folder
  shift 3
  folder=$(folder_for "${name// /_}")
  (cd "$folder" && eval "$*")
  for command in simulate render; do
    local arguments=(--game 7 --show --steps 20)
    [ "$command" = render ] && arguments=(--game 7 --show --frames 1 --out "$folder/frame.bmp")
    (cd "$folder" && "$tool" "$command" "${arguments[@]}" >"$folder/out" 2>"$folder/err")
    local status=$?
    local said
    said=$(grep -v '^QStandardPaths' "$folder/err" | tr '\n' ' ' | cut -c 1-300)
    printf '%-34s | %-8s | %3s | %s\n' "$name" "$command" "$status" "$said"
    if [ "$status" -ge 128 ]; then
      fail "$name, $command: ended by signal $((status - 128))"
      # What the program or the sanitizers said before the end, for the one who reads the log.
      tail -n 40 "$folder/err" >&2
    fi
    [ "$want" = 0 ] && [ "$status" -ne 0 ] && fail "$name, $command: exited $status"
    [ "$want" = fail ] && [ "$status" -eq 0 ] && fail "$name, $command: exited 0"
    grep -qF -- "$text" "$folder/err" || fail "$name, $command: no \"$text\" on standard error"
  done
}

for model in SHIP2.DES SHIP2109_1.DES R2BODY.DES CUBE128.DES TEXAM2.DES; do
  run_case "$model missing" fail "$model: no such file" rm "$model"
  run_case "$model cut short" fail "$model: " rm "$model" \; cut_short "$model"
  run_case "$model garbage" fail "$model: " rm "$model" \; garbage "$model"
done
run_case "hull texture missing" 0 'neither "hull.bmp" nor "hull.jpg" exists' rm hull.jpg
run_case "flame texture garbage" 0 '"flame.bmp": BMP' rm flame.bmp \; garbage flame.bmp
run_case "fin texture cut short" 0 '"fin.bmp": BMP' rm fin.bmp \; cut_short fin.bmp
run_case "hull texture a picture bomb" 0 '"hull.jpg": JPEG: picture too large (16383 x 16384' \
  rm hull.jpg \; jpeg_bomb \>hull.jpg
run_case "speed dial missing" 0 'cannot open "kilometraj.bmp"' rm kilometraj.bmp
run_case "particle counts out of range" 0 "VNRSET.TXT line 3: NUMPARICLESWRECKSMOKE -5 is" \
  "printf 'NUMPARICLESGUN 1e308\nNUMPARTICLESSHIPENGINE inf\nNUMPARICLESWRECKSMOKE -5\n' >VNRSET.TXT"
run_case "rate, nan, long line" 0 "VNRSET.TXT line 2: NUMPARICLESGUNEX nan is not a number" \
  "printf 'FORSEFRAMESPERSECOND 500\nNUMPARICLESGUNEX nan\nNUMPARTICLESROCKETENGINE %0300d\n' 1 >VNRSET.TXT"
run_case "password in clear" 0 "VNRSET.TXT line 1: ADMINISTRATORPASSWORD holds no password digest" \
  "echo 'ADMINISTRATORPASSWORD secret' >VNRSET.TXT"

[ "$failures" -eq 0 ]
