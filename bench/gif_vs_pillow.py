#!/usr/bin/python3
"""Side-by-side comparison of brevant-cli gif with Pillow's FASTOCTREE GIF encoder.

Both encode the same 30 generated frames (300 x 534 PNG) at 256 colours, looping, 30 ms a frame;
ours at quality 10. Each round runs the two whole processes in turn; the script prints the
median wall time of each, the median of the per-round ratios, the file sizes and the mean PSNR
of each GIF against the source frames.

usage: bench/gif_vs_pillow.py [--rounds N] [--cli PATH] GEN_FRAMES_PY [PSNR_PY]
  GEN_FRAMES_PY  the frame generator (it writes frames/ beside itself, so it is copied into a
                 temporary folder first); PSNR_PY defaults to psnr.py beside it.
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PILLOW_ENCODER = r'''
import sys, glob
from PIL import Image
paths = sorted(glob.glob(sys.argv[1] + "/frame_*.png"))
frames = [Image.open(p).convert("RGB").quantize(256, method=Image.Quantize.FASTOCTREE) for p in paths]
frames[0].save(sys.argv[2], save_all=True, append_images=frames[1:], duration=30, loop=0)
'''


def wall(argv):
    start = time.perf_counter()
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--cli", default=os.path.join(root, "build/apps/brevant-cli/brevant-cli"))
    parser.add_argument("gen_frames")
    parser.add_argument("psnr", nargs="?")
    args = parser.parse_args()
    psnr = args.psnr or os.path.join(os.path.dirname(os.path.abspath(args.gen_frames)), "psnr.py")

    work = tempfile.mkdtemp(prefix="brevant-gif-bench-")
    try:
        shutil.copy(args.gen_frames, os.path.join(work, "gen_frames.py"))
        subprocess.run([sys.executable, "gen_frames.py"], cwd=work, check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(work, "pillow_gif.py"), "w") as f:
            f.write(PILLOW_ENCODER)
        frames = sorted(glob.glob(os.path.join(work, "frames", "frame_*.png")))
        ours_gif = os.path.join(work, "brevant.gif")
        pillow_gif = os.path.join(work, "pillow.gif")
        ours = [args.cli, "gif"] + frames + ["-o", ours_gif, "--quality", "10", "--delay", "3"]
        pillow = [sys.executable, os.path.join(work, "pillow_gif.py"), os.path.join(work, "frames"), pillow_gif]

        wall(ours), wall(pillow)  # warm the caches
        a, b = [], []
        for _ in range(args.rounds):
            a.append(wall(ours))
            b.append(wall(pillow))
        ratios = [x / y for x, y in zip(a, b)]
        print("frames: %d x 300x534 PNG, rounds: %d" % (len(frames), args.rounds))
        print("brevant-cli gif      wall median %.3f s (min %.3f, max %.3f)" % (statistics.median(a), min(a), max(a)))
        print("Pillow FASTOCTREE    wall median %.3f s (min %.3f, max %.3f)" % (statistics.median(b), min(b), max(b)))
        print("ratio brevant/Pillow median %.3f (min %.3f, max %.3f)" % (statistics.median(ratios), min(ratios), max(ratios)))
        print("size brevant %d bytes (%.1f KB), Pillow %d bytes (%.1f KB)" % (
            os.path.getsize(ours_gif), os.path.getsize(ours_gif) / 1024,
            os.path.getsize(pillow_gif), os.path.getsize(pillow_gif) / 1024))
        sys.stdout.flush()
        subprocess.run([sys.executable, os.path.abspath(psnr), ours_gif, pillow_gif], cwd=work, check=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
