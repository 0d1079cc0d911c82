#!/usr/bin/env bash
# Drives the game's window keys under a window manager, as a player's desktop has one: runs the
# game, waits for its window to settle, presses KEYS in turn and prints the game's exit status.
# Besides key names KEYS holds "geometry" (print the window's place), "resized" (wait until the
# window's size differs from its size before the last key, and holds still) and "picture" (wait
# until the pictures folder holds a finished screenshot). Every wait is for the event itself, at
# most 60 s, so a loaded machine only makes the run slower. After the last word the game is closed
# as a desktop closes it (SIGTERM), so FRAMES is only an upper bound.
# Usage (under with_xvfb.sh): window_keys.sh GAME DATA-DIR FRAMES "KEYS..." [game options...]
set -u
. "$(dirname "$0")/game_window.sh"
game=$1 data=$2 frames=$3 keys=$4; shift 4
openbox >/dev/null 2>&1 & wm=$!
# The window manager is ready once it has named itself on the root window.
for _ in $(seq 1 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$game" --frames "$frames" --data-dir "$data" "$@" & pid=$!
( sleep 300; kill $pid 2>/dev/null ) & watchdog=$!
wait_for_game_window
place() { xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
size() { place | awk '{print $3 "x" $4}'; }
geometry() { echo "geometry $(place)"; }
# Waits until the window's place has held still for half a second.
wait_still() {
  local last now
  last=$(place)
  for _ in $(seq 1 120); do
    sleep 0.5
    now=$(place)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
}
# Waits until the window's size is other than $1, then until it holds still.
wait_resized() {
  for _ in $(seq 1 600); do
    [ "$(size)" != "$1" ] && break
    sleep 0.1
  done
  wait_still
}
# Waits until the pictures folder holds a screenshot (written under a temporary name, then renamed).
wait_picture() {
  for _ in $(seq 1 600); do
    compgen -G "${XDG_PICTURES_DIR:-/nonexistent}/Brevant *.png" >/dev/null && return 0
    sleep 0.1
  done
}
if [ -n "$window" ]; then
  wait_still
  xdotool windowfocus --sync "$window" 2>/dev/null
  before=$(size)
  for key in $keys; do
    case $key in
      geometry) geometry ;;
      resized) wait_resized "$before" ;;
      picture) wait_picture ;;
      *) before=$(size); xdotool key "$key" ;;
    esac
  done
  kill -TERM $pid 2>/dev/null
fi
wait $pid; status=$?
kill $watchdog $wm 2>/dev/null
echo "status $status"
