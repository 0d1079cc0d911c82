#!/usr/bin/env bash
# Frame times of the desktop game while a finish is recorded and its GIF encoded, beside idle
# frames, under Xvfb on Mesa's software GL pinned to two cores (taskset -c 0,1, LP_NUM_THREADS=2).
#   bench/encoding_frame_times.sh [encoding_frame_times options...]   (BREVANT_BUILD: build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BREVANT_BUILD:-$root/build}
LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 taskset -c 0,1 \
  "$root/tests/support/with_xvfb.sh" 540x960 "$build/bench/encoding_frame_times" "$@"
