#!/usr/bin/env bash
# Frames per second of the desktop game under Xvfb (Mesa's software GL), on campaign hole 10 with
# its window of five holes: runs N frames (default 600) three times and prints each rate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${BREVANT_GAME:-$root/build/apps/brevant/brevant}
frames=${1:-600}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in 1 2 3; do
  start=$(date +%s.%N)
  SDL_VIDEODRIVER=x11 "$root/tests/support/with_xvfb.sh" 1024x1024 \
    "$game" --unpaced --hole 10 --frames "$frames" --data-dir "$data" >/dev/null 2>&1
  end=$(date +%s.%N)
  python3 -c "import sys; s=$end-$start; print(f'run $run: {$frames/s:.1f} frames/s ({s:.2f} s for $frames frames, start-up included)')"
done
