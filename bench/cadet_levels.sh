#!/usr/bin/env bash
# How learnable each level is, over numbered battles 1 to 20: how long a Play battle lasts when
# the player's ship flies straight on with no input, how many Show battles the computer pilot of
# the player's ship wins, and how many Play battles a scripted player wins who holds the gun and
# steers towards the nose of the nearest enemy's lead point (bench/aiming_pilot.cpp). Prints a
# Markdown table for bench/RESULTS.md.
#   bench/cadet_levels.sh [LEVEL...]        (default: normal easy cadet)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target game_data vnr5tool aiming_pilot >/dev/null
tool=$build/bin/vnr5tool
levels=("$@")
[ "${#levels[@]}" -eq 0 ] && levels=(normal easy cadet)
# Ten minutes of battle at 24 frames a second; a minute is the goal of a straight flight.
most=14400
minute=1440
cd "$build/data"
echo "| level | straight flight: steps of battles 1-20 (${most} = still going) | lasting a minute | Show wins | aiming player wins |"
echo "|---|---|---|---|---|"
for level in "${levels[@]}"; do
  steps=()
  lasting=0
  show_wins=0
  for n in $(seq 1 20); do
    line=$("$tool" simulate --game "$n" --play --level "$level" --steps "$most")
    s=$(sed -E 's/.*"steps":([0-9]+).*/\1/' <<<"$line")
    steps+=("$s")
    [ "$s" -ge "$minute" ] && lasting=$((lasting + 1))
    line=$("$tool" simulate --game "$n" --show --level "$level" --steps "$most")
    grep -q '"result":100' <<<"$line" && show_wins=$((show_wins + 1))
  done
  aiming=$("$build/bin/aiming_pilot" "$level" 1 20 "$most" | tail -1 | sed -E 's/.*"wins":([0-9]+).*/\1/')
  echo "| $level | ${steps[*]} | $lasting of 20 | $show_wins of 20 | $aiming of 20 |"
done
