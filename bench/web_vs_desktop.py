"""The browser build against the desktop game, in one run on this machine, both pinned to two
cores (taskset -c 0,1) and both on software rendering (Chromium's SwiftShader, Mesa's llvmpipe
under Xvfb with LP_NUM_THREADS=2) at 540 x 960:
- the first download: each file of the site as a web server sends it (gzip -9);
- start-up: from the navigation (the process's start on the desktop) to the first frame that
  takes a tap, without the splash, on a fresh profile (data folder), RUNS times each, medians;
- steady frame times on campaign hole 10 at rest: the desktop's frame_times benchmark, and in the
  browser the time between animation frames with the frame-rate limit lifted (so neither is held
  to the display's 60 a second), p50 and p90.

    python3 bench/web_vs_desktop.py [--runs N] [--frames N]   (after scripts/test.sh;
    BREVANT_SITE names another copy of build-web/site)
"""

import argparse
import gzip
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from cdp import Browser, StaticServer  # noqa: E402

SITE = os.environ.get("BREVANT_SITE", os.path.join(ROOT, "build-web", "site"))
GAME = os.path.join(ROOT, "build", "apps", "brevant", "brevant")
FRAME_TIMES = os.path.join(ROOT, "build", "bench", "frame_times")
XVFB = os.path.join(ROOT, "tests", "support", "with_xvfb.sh")
PIN = ["taskset", "-c", "0,1"]
SOFTWARE = {**os.environ, "LP_NUM_THREADS": "2", "SDL_VIDEODRIVER": "x11"}


def download():
    total = 0
    print("first download for an English player (gzip -9, as a server compresses it):")
    for name in ("index.html", "brevant.js", "brevant.wasm", "brevant.data"):
        data = open(os.path.join(SITE, name), "rb").read()
        packed = len(gzip.compress(data, 9))
        total += packed
        print(f"  {name:13s} {len(data) / 1e6:6.2f} MB, {packed / 1e6:5.2f} MB sent")
    print(f"  total        {total / 1e6:6.2f} MB sent (the CJK font, fetched only for CJK: "
          f"{os.path.getsize(os.path.join(SITE, 'fonts', 'wqy-microhei.ttc')) / 1e6:.2f} MB)")


def desktop_start(runs):
    times = []
    with tempfile.TemporaryDirectory() as work:
        for i in range(runs):
            data = os.path.join(work, f"fresh-{i}")
            os.makedirs(data)
            command = (f"start=$EPOCHREALTIME; {' '.join(PIN)} '{GAME}' --no-splash "
                       f"--quit-when-interactive --frames 3000 --mute --data-dir '{data}' "
                       f">/dev/null 2>&1; echo $start $EPOCHREALTIME")
            out = subprocess.run([XVFB, "1280x1024", "bash", "-c", command], env=SOFTWARE,
                                 check=True, capture_output=True, text=True).stdout
            start, end = (float(x) for x in out.split()[-2:])
            times.append(end - start)
    return times


def web_start(runs, server):
    times = []
    for _ in range(runs):
        browser = Browser(540, 960, pin=PIN)
        try:
            page = browser.new_page()
            page.call("Emulation.setDeviceMetricsOverride", width=540, height=960,
                      deviceScaleFactor=1, mobile=False)
            page.navigate(server.url + "?nosplash=1")
            times.append(page.wait_for("window.brevantInteractiveAt", 120) / 1000)
            page.close()
        finally:
            browser.close()
    return times


def desktop_frames(frames):
    out = subprocess.run([XVFB, "1280x1024", *PIN, FRAME_TIMES, "--hole", "10", "--frames",
                          str(frames)], env=SOFTWARE, check=True, capture_output=True,
                         text=True).stdout
    line = next(l for l in out.splitlines() if l.startswith("frame ms") or " ms: p50" in l)
    p50, p90 = (float(x) for x in re.findall(r"p[59]0 ([0-9.]+)", line))
    return p50, p90


def web_frames(frames, server):
    browser = Browser(540, 960, ("--disable-gpu-vsync", "--disable-frame-rate-limit"), pin=PIN)
    try:
        page = browser.new_page()
        page.call("Emulation.setDeviceMetricsOverride", width=540, height=960,
                  deviceScaleFactor=1, mobile=False)
        page.navigate(server.url + "?hole=10&nosplash=1&unpaced=1")
        page.wait_for("window.brevantProbe && brevantProbe('state').atRest", 120)
        time.sleep(2)  # settled, as the desktop's 120 frames
        gaps = page.evaluate(f"""new Promise(done => {{
            const gaps = []; let last = 0;
            function step(t) {{
              if (last) gaps.push(t - last);
              last = t;
              if (gaps.length < {frames}) requestAnimationFrame(step); else done(gaps);
            }}
            requestAnimationFrame(step);
        }})""", timeout=600)
        page.close()
    finally:
        browser.close()
    gaps.sort()
    return gaps[len(gaps) // 2], gaps[int(len(gaps) * 0.9)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=600)
    args = parser.parse_args()
    download()
    server = StaticServer(SITE)
    try:
        d = desktop_start(args.runs)
        w = web_start(args.runs, server)
        dm, wm = statistics.median(d), statistics.median(w)
        print(f"start-up to the first tappable frame: desktop median {dm:.2f} s "
              f"({', '.join(f'{t:.2f}' for t in d)}), browser median {wm:.2f} s "
              f"({', '.join(f'{t:.2f}' for t in w)}): {wm / dm:.2f}x")
        dp50, dp90 = desktop_frames(args.frames)
        wp50, wp90 = web_frames(args.frames, server)
        print(f"frame ms on hole 10 at 540x960: desktop p50 {dp50:.2f} p90 {dp90:.2f}, "
              f"browser p50 {wp50:.2f} p90 {wp90:.2f}: {wp50 / dp50:.2f}x, {wp90 / dp90:.2f}x")
    finally:
        server.close()


if __name__ == "__main__":
    main()
