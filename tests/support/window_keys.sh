#!/usr/bin/env bash
# Drives the game's window keys under a window manager, as a player's desktop has one: runs the
# game, waits for its window, presses KEYS in turn (a word "wait" waits a second, "geometry"
# prints the window's place), and prints the game's exit status.
# Usage (under with_xvfb.sh): window_keys.sh GAME DATA-DIR FRAMES "KEYS..." [game options...]
set -u
. "$(dirname "$0")/game_window.sh"
game=$1 data=$2 frames=$3 keys=$4; shift 4
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
"$game" --frames "$frames" --data-dir "$data" "$@" & pid=$!
( sleep 60; kill $pid 2>/dev/null ) & watchdog=$!
wait_for_game_window
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print "geometry", x, y, w, h}'
}
if [ -n "$window" ]; then
  sleep 1.5
  xdotool windowfocus --sync "$window" 2>/dev/null
  for key in $keys; do
    case $key in
      wait) sleep 1 ;;
      geometry) geometry ;;
      *) xdotool key "$key"; sleep 0.3 ;;
    esac
  done
fi
wait $pid; status=$?
kill $watchdog $wm 2>/dev/null
echo "status $status"
