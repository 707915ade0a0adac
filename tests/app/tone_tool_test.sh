#!/usr/bin/env bash
# vnr5tool tone: each kind written as a wave file that Python's wave module opens as 2 channels,
# 22050 Hz, 16 bits with the expected frame count; the same seed gives the same file; gains pan;
# bad arguments and an unwritable file exit non-zero with an error text, values that are not finite
# numbers with status 2.
set -u
tool=$1
# shellcheck source=tool_checks.sh
source "$(dirname "$0")/tool_checks.sh"

# Prints "channels rate bits frames".
describe() {
  python3 -c 'import sys, wave
w = wave.open(sys.argv[1])
print(w.getnchannels(), w.getframerate(), 8 * w.getsampwidth(), w.getnframes())' "$1"
}

# kind, frequency, amplitude, duration, expected frames
cases=(
  "1 3000 200 0.1 2205"
  "2 1000 2000 2 44100"
  "3 1500 1000 2 44100"
  "4 5000 800 0.1 2205"
  "3 1500 1000 5 71442"
)
for c in "${cases[@]}"; do
  read -r kind freq amp dur frames <<<"$c"
  out="$work/k$kind-$dur.wav"
  "$tool" tone --kind "$kind" --freq "$freq" --amp "$amp" --dur "$dur" --out "$out" \
    >"$work/run.out" || fail "$c exited $?"
  [ "$(describe "$out")" = "2 22050 16 $frames" ] || fail "$c: $(describe "$out")"
  grep -q "\"kind\":$kind,\"frames\":$frames," "$work/run.out" || fail "$c: $(cat "$work/run.out")"
done

"$tool" tone --kind 2 --freq 1000 --amp 2000 --dur 2 --seed 0 --volume 10 --left 1 --right 1 \
  --out "$work/same.wav" >/dev/null || fail "explicit defaults exited $?"
cmp -s "$work/same.wav" "$work/k2-2.wav" || fail "the defaults are not seed 0, volume 10, gains 1"
"$tool" tone --kind 2 --freq 1000 --amp 2000 --dur 2 --seed 5 --out "$work/other.wav" >/dev/null
cmp -s "$work/other.wav" "$work/k2-2.wav" && fail "seeds 0 and 5 gave the same rocket"

"$tool" tone --kind 4 --freq 5000 --amp 800 --dur 0.1 --left 0 --out "$work/right.wav" >/dev/null
python3 -c 'import array, sys, wave
w = wave.open(sys.argv[1])
s = array.array("h", w.readframes(w.getnframes()))
sys.exit(0 if not any(s[0::2]) and any(s[1::2]) else 1)' "$work/right.wav" ||
  fail "--left 0 did not leave the left channel silent"

bad_runs=(
  ""
  "--kind 1 --freq 3000 --amp 200 --dur 0.1"
  "--kind 5 --freq 3000 --amp 200 --dur 0.1 --out $work/x.wav"
  "--kind 1 --freq 0 --amp 200 --dur 0.1 --out $work/x.wav"
  "--kind 1 --freq 3000 --amp 200 --dur -1 --out $work/x.wav"
  "--kind 1 --freq 3000 --amp 200 --dur 0.1 --volume 51 --out $work/x.wav"
  "--kind 1 --freq 3000 --amp 200 --dur 0.1 --out $work/missing/x.wav"
)
refuse_each "$tool" tone "${bad_runs[@]}"

# A value that is no number of Hz, samples, seconds or gain is refused as a usage error.
declare -A good=([--freq]=3000 [--amp]=200 [--dur]=0.1 [--left]=1 [--right]=1 [--volume]=10)
for option in "${!good[@]}"; do
  for value in nan -nan NAN inf -inf infinity; do
    arguments=(--kind 1 --out "$work/x.wav")
    for other in "${!good[@]}"; do
      [ "$other" = "$option" ] || arguments+=("$other" "${good[$other]}")
    done
    "$tool" tone "${arguments[@]}" "$option" "$value" >"$work/bad.out" 2>"$work/bad.err"
    status=$?
    [ "$status" -eq 2 ] || fail "$option $value exited $status"
    grep -q "^vnr5tool tone: $option: .*$value" "$work/bad.err" ||
      fail "$option $value: $(cat "$work/bad.err")"
  done
done

[ "$failures" -eq 0 ] && echo "vnr5tool tone: all checks passed"
exit $((failures > 0))
