#!/usr/bin/env bash
# Start-up of the desktop game to its first frame, against an empty SDL + OpenGL ES program
# (bench/desktop/empty_gl_window.cpp) on the same virtual display: each is run N times in turn
# (default 15) as a whole process, and the medians and their ratio are printed.
#   bench/first_frame_vs_empty_gl.sh [N]   (BREVANT_BUILD picks the build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BREVANT_BUILD:-$root/build}
runs=${1:-15}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# One X server for every run, so its own start is in neither figure.
exec "$root/tests/support/with_xvfb.sh" 1280x1024 bash -c '
  build=$1 runs=$2 data=$3
  export SDL_VIDEODRIVER=x11
  ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000 )); }
  game=() empty=()
  for i in $(seq "$runs"); do
    rm -rf "$data/game"
    game+=("$(ms "$build/apps/brevant/brevant" --hole 10 --frames 1 --data-dir "$data/game")")
    empty+=("$(ms "$build/bench/empty_gl_window")")
  done
  median() { printf "%s\n" "$@" | sort -n | awk "{v[NR]=\$1} END {print v[int((NR+1)/2)]}"; }
  g=$(median "${game[@]}") e=$(median "${empty[@]}")
  awk -v g="$g" -v e="$e" -v n="$runs" "BEGIN {printf \"game to its first frame: %.1f ms, empty GL program: %.1f ms (medians of %d), ratio %.2f\n\", g/1000, e/1000, n, g/e}"
' startup "$build" "$runs" "$data"
