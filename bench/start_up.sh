#!/usr/bin/env bash
# Time from process start to the first interactive frame of the desktop game (the first frame
# drawn in which it takes the tap to begin) under Xvfb with Mesa's software GL: on a fresh data
# folder and on a save at hole 500, RUNS times each (default 7), with the median. The splash is
# left out (--no-splash): its few seconds of animation are fixed, and what is measured is the
# start-up's own work (window and GL, content, save and sign-in, the window of holes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${BREVANT_GAME:-$root/build/apps/brevant/brevant}
cli=${BREVANT_CLI:-$root/build/apps/brevant-cli/brevant-cli}
runs=${1:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save on hole 500 with the intro already seen, made with the save tool.
"$cli" save new "$work/new.Data" >/dev/null
"$cli" save decode "$work/new.Data" >"$work/new.json"
python3 - "$work/new.json" "$work/500.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d.update(version=19, holeReset=2, hole=500, showIntro=False, launches=3)
json.dump(d, open(sys.argv[2], "w"), indent="\t")
PY
"$cli" save encode "$work/500.json" "$work/500.Data" >/dev/null

SDL_VIDEODRIVER=x11 "$root/tests/support/with_xvfb.sh" 540x960 bash -s "$game" "$work" "$runs" <<'SH'
game=$1 work=$2 runs=$3
for kind in fresh hole-500; do
  times=()
  for ((i = 0; i < runs; i++)); do
    data="$work/$kind-$i"
    mkdir -p "$data"
    [ "$kind" = hole-500 ] && cp "$work/500.Data" "$data/SaveGame.Data"
    start=$(date +%s.%N)
    "$game" --unpaced --no-splash --quit-when-interactive --frames 3000 --data-dir "$data" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(python3 -c "print(f'{$end - $start:.3f}')")")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  echo "$kind: median ${median} s to the first interactive frame (runs: ${times[*]})"
done
SH
