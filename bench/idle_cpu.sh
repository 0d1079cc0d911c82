#!/usr/bin/env bash
# The desktop game's share of a core while it waits on a hole with nothing happening, under Xvfb
# (no vertical sync) with a window manager: in front (frames paced by the game itself), in front
# unpaced (--unpaced: as fast as it can draw), behind another window, and minimised.
# Usage: bench/idle_cpu.sh [SECONDS]   (BREVANT_GAME picks another game binary)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${BREVANT_GAME:-$root/build/apps/brevant/brevant}
seconds=${1:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=x11 "$root/tests/support/with_xvfb.sh" 1280x1024 bash -s "$game" "$work" "$seconds" "$root" <<'SH'
game=$1 work=$2 seconds=$3 root=$4
. "$root/tests/support/game_window.sh"
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for state in front unpaced behind minimised; do
  extra=()
  [ "$state" = unpaced ] && extra=(--unpaced)
  "$game" --hole 2 --mute --data-dir "$work/$state" "${extra[@]}" >/dev/null 2>&1 & pid=$!
  wait_for_game_window
  sleep 4  # the hole built, the camera settled
  case $state in
    behind) xmessage -geometry 300x100+0+0 "in front" & other=$!; sleep 1
            xdotool windowfocus --sync "$(xdotool search --pid $other | tail -n1)" 2>/dev/null ;;
    minimised) xdotool windowminimize --sync "$window"; sleep 1 ;;
  esac
  before=$(cpu $pid); start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu $pid); end=$(date +%s.%N)
  kill $pid; wait $pid 2>/dev/null
  [ "$state" = behind ] && kill $other 2>/dev/null
  python3 -c "print(f'$state: {100 * ($after - $before) / $ticks / ($end - $start):.1f} % of a core')"
done
kill $wm 2>/dev/null
SH
