#!/usr/bin/env bash
# Runs a command under its own virtual X server. Xvfb picks a free display itself (-displayfd),
# so any number of these can start at once without racing for a display number.
# Usage: with_xvfb.sh WIDTHxHEIGHT command [args...]
set -u
size=$1; shift
fifo=$(mktemp -u /tmp/brevant-xvfb-XXXXXX)
mkfifo "$fifo" || exit 125
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=""
read -r -t 30 display <"$fifo"
rm -f "$fifo"
if [ -z "$display" ]; then
  kill "$xvfb" 2>/dev/null
  echo "with_xvfb: Xvfb did not start" >&2
  exit 125
fi
DISPLAY=":$display" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit "$status"
