#!/usr/bin/env bash
# The video export's speed and memory: battle 1 as Play at the Cadet level (the player's ship
# flies straight on and lasts well over a minute) exported at 24 frames a second at the window's
# start size, 15 s (360 frames) and 60 s (1440 frames), each to .mp4 and .webm, under
# /usr/bin/time -v. Prints, for each, the wall time, how many times faster than the video's own
# length it ran, and the peak resident memory.
# Arguments: the tool, the data folder.
set -u
tool=$(realpath "$1")
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
for extension in mp4 webm; do
  for seconds in 15 60; do
    frames=$((seconds * 24))
    (cd "$work/data" && /usr/bin/time -v "$tool" render --game 1 --play --level cadet \
      --frames "$frames" --video "battle.$extension" >/dev/null 2>"$work/time.txt") ||
      { cat "$work/time.txt" >&2; exit 1; }
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt" |
      awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    awk -v e="$extension" -v s="$seconds" -v w="$wall" -v p="$peak" 'BEGIN {
      printf "%s, %d s (%d frames): %.1f s wall, %.2f x real time, peak %.0f MB\n",
        e, s, s * 24, w, s / w, p / 1024 }'
  done
done
