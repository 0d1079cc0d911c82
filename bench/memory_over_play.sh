#!/usr/bin/env bash
# The desktop game's resident memory over SECONDS of play (default 300) under Xvfb at 540 x 960
# on Mesa's software GL: holes skipped one after another from hole 7, each finish encoded as a
# GIF, the resident set printed every 30 s.
#   bench/memory_over_play.sh [memory_over_play options...]   (BREVANT_BUILD picks the build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BREVANT_BUILD:-$root/build}
SDL_VIDEODRIVER=x11 "$root/tests/support/with_xvfb.sh" 540x960 "$build/bench/memory_over_play" "$@"
