#!/usr/bin/env bash
# Frame times of the desktop game under Xvfb on Mesa's software GL, pinned to two cores as a
# modest machine would run it: taskset -c 0,1 and LP_NUM_THREADS=2.
#   bench/frame_times.sh [frame_times options...]   (BREVANT_BUILD picks the build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BREVANT_BUILD:-$root/build}
LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 taskset -c 0,1 \
  "$root/tests/support/with_xvfb.sh" 1280x1024 "$build/bench/frame_times" "$@"
