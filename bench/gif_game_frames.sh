#!/usr/bin/env bash
# The GIF encoder on real game frames: the desktop game skips campaign hole HOLE (default 30)
# under Xvfb at 540 x 960 and its finish recorder films the finish as a player's (a full ring of
# 30 frames from hole 30); the true-colour frames are encoded by brevant-cli gif, by Pillow's
# FASTOCTREE quantiser and by Pillow followed by gifsicle -O3. Prints each file's size, the
# encoders' wall times (medians of RUNS) and each file's mean PSNR against the frames (PSNR_PY,
# run in a folder holding frames/frame_NNN.png).
#   bench/gif_game_frames.sh PSNR_PY [RUNS] [HOLE]   (BREVANT_BUILD picks the build folder;
#   BREVANT_KEEP_FRAMES=DIR keeps a copy of the frames there)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BREVANT_BUILD:-$root/build}
psnr=$(realpath "$1")
runs=${2:-5}
hole=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=x11 "$root/tests/support/with_xvfb.sh" 540x960 "$build/bench/encoding_frame_times" \
  --hole "$hole" --frames 60 --encodings 1 --finish --write-frames "$work/frames" >/dev/null 2>&1
frames=("$work"/frames/frame_*.png)
echo "${#frames[@]} frames of the finish of hole $hole"
if [ -n "${BREVANT_KEEP_FRAMES:-}" ]; then
  mkdir -p "$BREVANT_KEEP_FRAMES" && cp "${frames[@]}" "$BREVANT_KEEP_FRAMES"
fi

cat >"$work/pillow_gif.py" <<'PY'
import sys, glob
from PIL import Image
paths = sorted(glob.glob(sys.argv[1] + "/frame_*.png"))
frames = [Image.open(p).convert("RGB").quantize(256, method=Image.Quantize.FASTOCTREE) for p in paths]
frames[0].save(sys.argv[2], save_all=True, append_images=frames[1:], duration=30, loop=0)
PY
ours=("$build/apps/brevant-cli/brevant-cli" gif "${frames[@]}" -o "$work/brevant.gif" --quality 10 --delay 3)
pillow=(/usr/bin/python3 "$work/pillow_gif.py" "$work/frames" "$work/pillow.gif")
ms() { local s e; s=$(date +%s%N); "$@" >/dev/null; e=$(date +%s%N); echo $(((e - s) / 1000000)); }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
a=() b=()
for ((i = 0; i < runs; i++)); do
  a+=("$(ms "${ours[@]}")")
  b+=("$(ms "${pillow[@]}")")
done
gifsicle -O3 "$work/pillow.gif" -o "$work/pillow-gifsicle.gif"
echo "wall ms, median of $runs: brevant-cli gif $(median "${a[@]}"), Pillow FASTOCTREE $(median "${b[@]}")"
for gif in brevant pillow pillow-gifsicle; do
  echo "$gif.gif: $(($(stat -c %s "$work/$gif.gif") / 1024)) KB"
done
(cd "$work" && /usr/bin/python3 "$psnr" brevant.gif pillow.gif pillow-gifsicle.gif)
