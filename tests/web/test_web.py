"""The game in a real browser: Debian's Chromium, headless on its software WebGL 2, driven over the
DevTools protocol. Each case starts from a new browser profile (nothing stored), serves the built
site on 127.0.0.1 as a static host would, and fails on any console error or uncaught exception.

    test_web.py SITE_DIR GAME [--only NAME] [--keep DIR]

SITE_DIR is build-web/site; GAME (the desktop game) draws the picture of hole 5 to compare with. Prints one line a case and the closing
"N passed, N failed"; it also prints what it measured (start-up, frame times)."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, StaticServer  # noqa: E402
import png  # noqa: E402

WIDTH, HEIGHT = 540, 960
# How long after coming to rest a hole's picture is taken, in both games.
SETTLE_SECONDS = 1
ARGS = None
WORK = None


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Session:
    """A browser with a fresh profile, the site served, and one page at the phone's size."""

    def __init__(self, extra_args=(), before_load=None, touch=False):
        self.server = StaticServer(ARGS.site)
        self.browser = Browser(WIDTH, HEIGHT, extra_args)
        self.pages = []
        self.page = self.open(before_load, touch)

    def open(self, before_load=None, touch=False):
        page = self.browser.new_page()
        page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=touch)
        if touch:
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if before_load:
            page.call("Page.addScriptToEvaluateOnNewDocument", source=before_load)
        self.pages.append(page)
        return page

    def url(self, query=""):
        return self.server.url + ("?" + query if query else "")

    def close(self):
        errors = [e for p in self.pages for e in p.errors]
        for p in self.pages:
            p.close()
        self.browser.close()
        self.server.close()
        return errors


def state(page):
    """The game's state; None while there is none (or the page is between two documents)."""
    try:
        return page.evaluate("window.brevantProbe ? brevantProbe('state') : null")
    except RuntimeError:
        return None


def wait_state(page, condition, timeout=90, what="the game"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        s = state(page)
        if s and "error" not in s and condition(s):
            return s
        time.sleep(0.05)
    raise Failure(f"waited {timeout} s for {what}; last state {state(page)}")


def wait_interactive(page, timeout=90):
    return wait_state(page, lambda s: s["interactive"], timeout, "the first frame that takes a tap")


def wait_at_rest(page, timeout=90):
    # At rest twice, a little apart: a roll that has just ended may start the next stage.
    wait_state(page, lambda s: s["atRest"], timeout, "the game to come to rest")
    time.sleep(0.15)
    return wait_state(page, lambda s: s["atRest"], timeout, "the game to come to rest")


def next_frame(page):
    page.evaluate("new Promise(r => requestAnimationFrame(() => r(1)))")


def play_gesture(page, gesture, touch):
    """Plays one script gesture through the browser's own touch or mouse events, one position a
    frame, as a finger or a hand on the mouse would."""
    answer = page.evaluate(f"brevantProbe({json.dumps(gesture)})")
    check("error" not in answer, f"{gesture}: {answer.get('error')}")
    path = answer["path"]
    check(len(path) >= 2, f"{gesture}: no path")
    for i, (x, y) in enumerate(path):
        first, last = i == 0, i == len(path) - 1
        if touch:
            kind = "touchStart" if first else "touchEnd" if last else "touchMove"
            points = [] if last else [{"x": x, "y": y, "id": 1}]
            page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        else:
            kind = "mousePressed" if first else "mouseReleased" if last else "mouseMoved"
            page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=0 if last else 1, clickCount=1)
        next_frame(page)


def tap(page, touch=False):
    play_gesture(page, "tap", touch)


def recorded_solution(page):
    """The current hole's recorded solution (the one its generator laid) as script gestures."""
    gestures = page.evaluate("brevantProbe('solution')")["gestures"]
    check(gestures, "the hole has no recorded solution")
    return gestures


def solve_hole_2(touch):
    s = Session(touch=touch)
    try:
        s.page.navigate(s.url("hole=2&nosplash=1"))
        wait_interactive(s.page)
        for gesture in recorded_solution(s.page):
            wait_at_rest(s.page)
            play_gesture(s.page, gesture, touch)
        done = wait_state(s.page, lambda st: st["solved"], 60, "hole 2 to be solved")
        check(done["hole"] == 2, f"solved hole {done['hole']}, not 2")
        s.page.screenshot(os.path.join(WORK, f"hole2-{'touch' if touch else 'mouse'}.png"))
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


# --- the cases ------------------------------------------------------------------------------

def test_boots_to_the_first_tap():
    s = Session()
    try:
        start = time.monotonic()
        s.page.navigate(s.url())
        first = wait_interactive(s.page)
        seconds = time.monotonic() - start
        check(first["state"] == 1, f"the boot waits for its tap in state 1, not {first['state']}")
        shot = os.path.join(WORK, "boot.png")
        s.page.screenshot(shot)
        picture = png.read_png(shot)
        check(len(png.region_colours(picture, (0, 0, WIDTH, HEIGHT))) > 50,
              "the first frame is (nearly) blank")
        # The canvas is drawn at the page's size.
        size = s.page.evaluate("[canvas.width, canvas.height]")
        check(size == [WIDTH, HEIGHT], f"canvas {size}")
        print(f"  measured: navigation to the first tappable frame {seconds:.2f} s")
        tap(s.page)
        wait_state(s.page, lambda st: st["state"] != 1, 30, "the tap to begin play")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_hole_2_solved_by_touch():
    solve_hole_2(touch=True)


def test_hole_2_solved_with_the_mouse():
    solve_hole_2(touch=False)


def test_a_reload_resumes_the_hole_with_its_moves():
    s = Session()
    try:
        s.page.navigate(s.url("hole=2&nosplash=1"))
        wait_interactive(s.page)
        for gesture in recorded_solution(s.page)[:3]:
            wait_at_rest(s.page)
            play_gesture(s.page, gesture, False)
        played = wait_at_rest(s.page)
        check(len(played["moves"]) >= 1, f"no moves saved: {played}")
        # The save reaches the browser's storage before the page goes.
        wait_state(s.page, lambda st: not st["storageBusy"], 30, "the storage to be written")
        time.sleep(0.2)
        wait_state(s.page, lambda st: not st["storageBusy"], 30, "the storage to be written")
        s.page.navigate(s.url("nosplash=1"))
        wait_interactive(s.page)
        tap(s.page)
        resumed = wait_state(s.page, lambda st: st["state"] != 1 and st["atRest"], 60,
                             "the saved moves to be replayed")
        check(resumed["hole"] == 2, f"resumed on hole {resumed['hole']}")
        check(resumed["moves"] == played["moves"],
              f"moves {resumed['moves']} after the reload, {played['moves']} before")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def texts_of(page):
    report = page.evaluate("brevantProbe('texts')")["report"]
    texts = []
    for line in report.splitlines():
        head, _, text = line.partition("\t")
        words = head.split()
        if words[:1] == ["text"] and text.strip():
            texts.append({"name": words[1], "rtl": words[-2] == "1", "missing": words[-1] == "1",
                          "text": text})
    return texts


def shows_language(code, letters, rtl):
    s = Session()
    try:
        s.page.navigate(s.url(f"lang={code}&nosplash=1"))
        wait_interactive(s.page)
        wait_state(s.page, lambda st: st["language"] == code, 30, f"the language {code}")
        time.sleep(0.5)
        texts = [t for t in texts_of(s.page) if re.search(letters, t["text"])]
        check(texts, f"no text in {code}'s letters on show")
        missing = [t["text"] for t in texts if t["missing"]]
        check(not missing, f"texts drawn with missing glyphs: {missing}")
        if rtl:
            check(all(t["rtl"] for t in texts), "an Arabic text laid out left to right")
        s.page.screenshot(os.path.join(WORK, f"language-{code}.png"))
        fetched = s.page.evaluate(
            "performance.getEntriesByType('resource').some(e => e.name.endsWith('.ttc'))")
        return fetched
    finally:
        errors = s.close()
        check(not errors, f"console errors: {errors}")


def test_a_japanese_page_shows_its_glyphs():
    fetched = shows_language("JA", "[\u3040-\u30ff\u4e00-\u9fff]", rtl=False)
    check(fetched, "the CJK font was not fetched for Japanese")


def test_an_arabic_page_shows_its_glyphs():
    fetched = shows_language("AR", "[\u0600-\u06ff]", rtl=True)
    check(not fetched, "the CJK font was fetched for Arabic: it belongs to CJK languages only")


def desktop_screenshot(hole, path):
    script = os.path.join(WORK, "hole.script")
    with open(script, "w") as f:
        f.write(f"wait-idle\nwait-seconds {SETTLE_SECONDS}\nscreenshot {path}\nquit\n")
    data = tempfile.mkdtemp(prefix="brevant-desktop-", dir=WORK)
    support = os.path.join(os.path.dirname(__file__), "..", "support", "with_xvfb.sh")
    # A screen larger than the window, which the game opens at 540 x 960 where it fits.
    subprocess.run([support, "1280x1024", ARGS.game, "--hole", str(hole), "--mute",
                    "--data-dir", data, "--script", script], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300,
                   env={**os.environ, "SDL_VIDEODRIVER": "x11"})


def test_hole_5_looks_as_on_the_desktop():
    desktop = os.path.join(WORK, "hole5-desktop.png")
    desktop_screenshot(5, desktop)
    s = Session()
    try:
        s.page.navigate(s.url("hole=5&nosplash=1"))
        wait_interactive(s.page)
        wait_at_rest(s.page)
        time.sleep(SETTLE_SECONDS)
        web = os.path.join(WORK, "hole5-web.png")
        s.page.screenshot(web)
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")
    mean, far = png.difference(png.read_png(desktop), png.read_png(web))
    print(f"  measured: hole 5 against the desktop: mean difference {mean:.2f} of 255, "
          f"{100 * far:.2f} % of pixels far apart")
    # The same renderer and the same framing on another GL: a few edge pixels may differ (0.14 of
    # 255 measured), not the picture; a view framed a pixel or two aside is well beyond this.
    check(mean < 1.5 and far < 0.005, f"hole 5 differs: mean {mean:.2f}, {100 * far:.2f} % far")


KEYS = {"Tab": 9, "Enter": 13, "ArrowDown": 40}


def press(page, key):
    """One key pressed and let go through the browser's own keyboard events, a frame apart."""
    for kind in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key=key, code=key,
                  windowsVirtualKeyCode=KEYS[key])
        next_frame(page)
    time.sleep(0.1)


def frames_drawn_in(page, seconds):
    """How many frames the game stepped and drew in the next `seconds`, per second."""
    count = "window.brevantFrameWork ? brevantFrameWork.length : 0"
    before = page.evaluate(count)
    time.sleep(seconds)
    return (page.evaluate(count) - before) / seconds


def test_the_settings_offer_only_what_the_browser_does():
    s = Session()
    try:
        s.page.navigate(s.url("hole=5&nosplash=1"))
        wait_interactive(s.page)
        wait_at_rest(s.page)
        full_rate = frames_drawn_in(s.page, 2)
        # Tab to the HUD's buttons, down to the gear, Enter: the settings open.
        for key in ("Tab", "ArrowDown", "Enter"):
            press(s.page, key)
        time.sleep(1)
        s.page.screenshot(os.path.join(WORK, "settings.png"))
        shown = {t["name"]: t["text"] for t in texts_of(s.page)}
        check("SettingsTitle" in shown, f"the settings did not open: {sorted(shown)}")
        # A closed page reminds nobody: no reminders row. Battery saving and motion stay.
        check(not any(name.startswith("RemindersRow") for name in shown),
              f"a reminders row shows: {shown.get('RemindersRowLabel')}")
        check(shown.get("BatteryRowLabel") == "Battery saver off", f"battery row: {shown}")
        check("MotionRowLabel" in shown, "no motion row")
        # Music, effects, language, then battery saving straight after the language.
        for key in ("ArrowDown", "ArrowDown", "ArrowDown", "Enter"):
            press(s.page, key)
        time.sleep(0.5)
        shown = {t["name"]: t["text"] for t in texts_of(s.page)}
        check(shown.get("BatteryRowLabel") == "Battery saver on",
              f"the third row down is not battery saving: {shown.get('BatteryRowLabel')}")
        # Battery saving draws half as often in the browser too.
        saving_rate = frames_drawn_in(s.page, 2)
        print(f"  measured: frames a second {full_rate:.0f}, with battery saving {saving_rate:.0f}")
        check(saving_rate < 0.7 * full_rate and saving_rate > 0.3 * full_rate,
              f"battery saving draws {saving_rate:.0f} frames a second against {full_rate:.0f}")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_without_webgl_2_the_page_says_so():
    s = Session(extra_args=("--disable-webgl2",))
    try:
        s.page.navigate(s.url())
        text = s.page.wait_for("document.getElementById('notice').className.includes('shown') &&"
                               " document.getElementById('notice').textContent", 30)
        check("WebGL 2" in text, f"the notice says {text!r}")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_refused_storage_is_told_once_and_play_goes_on():
    refuse = ("Object.defineProperty(window, 'indexedDB', { get() { "
              "throw new DOMException('The user denied permission', 'SecurityError'); } });")
    s = Session(before_load=refuse)
    try:
        s.page.navigate(s.url("hole=2&nosplash=1"))
        wait_interactive(s.page)
        text = s.page.evaluate("document.getElementById('notice').textContent")
        check("will not be kept" in text, f"the notice says {text!r}")
        play_gesture(s.page, recorded_solution(s.page)[0], False)
        wait_state(s.page, lambda st: len(st["moves"]) == 1 and st["atRest"], 30, "a move")
        told = [line for line in s.page.console if "progress is not kept" in line]
        check(len(told) == 1, f"told {len(told)} times")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_a_damaged_stored_record_is_moved_aside():
    s = Session()
    try:
        s.page.navigate(s.url("hole=3&nosplash=1"))
        wait_interactive(s.page)
        wait_state(s.page, lambda st: st["savesWritten"] >= 1 and not st["storageBusy"], 30,
                   "a save on disk")
        # The stored record damaged behind the game's back, as a broken disk would leave it.
        s.page.evaluate("Module.FS.writeFile('/data/SaveGame.Data', 'not a save'); "
                        "new Promise(r => Module.FS.syncfs(false, r))")
        s.page.navigate(s.url("nosplash=1"))
        wait_interactive(s.page)
        files = s.page.evaluate("Module.FS.readdir('/data')")
        check("SaveGame.Data.unreadable" in files, f"not moved aside: {files}")
        aside = s.page.evaluate(
            "Module.FS.readFile('/data/SaveGame.Data.unreadable', {encoding: 'utf8'})")
        check(aside == "not a save", "the damaged record was changed")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_a_second_tab_says_the_game_is_open_elsewhere():
    s = Session()
    try:
        s.page.navigate(s.url("nosplash=1"))
        wait_interactive(s.page)
        second = s.open()
        second.navigate(s.url("nosplash=1"))
        text = second.wait_for("document.getElementById('notice').className.includes('shown') &&"
                               " document.getElementById('notice').textContent", 30)
        check("open in another tab" in text, f"the second tab says {text!r}")
        check(second.evaluate("window.brevantProbe ? brevantProbe('state').error : 'none'"),
              "the second tab runs a game")
        check(state(s.page)["interactive"], "the first tab stopped")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_a_lost_context_comes_back_with_the_hole():
    s = Session()
    try:
        s.page.navigate(s.url("hole=2&nosplash=1"))
        wait_interactive(s.page)
        wait_at_rest(s.page)
        play_gesture(s.page, recorded_solution(s.page)[0], False)
        before = wait_at_rest(s.page)
        s.page.evaluate("window.brevantLose = canvas.getContext('webgl2')"
                        ".getExtension('WEBGL_lose_context'); brevantLose.loseContext(); 1")
        time.sleep(0.5)
        s.page.evaluate("brevantLose.restoreContext(); 1")
        time.sleep(1)
        after = wait_at_rest(s.page)
        check(after["moves"] == before["moves"] and after["hole"] == 2,
              f"the hole changed: {before} -> {after}")
        shot = os.path.join(WORK, "restored.png")
        s.page.screenshot(shot)
        check(len(png.region_colours(png.read_png(shot), (0, 0, WIDTH, HEIGHT))) > 50,
              "nothing drawn after the context came back")
        lost = [line for line in s.page.console if "context was lost" in line]
        check(lost, "the loss was not noticed")
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def test_rotating_the_phone_lays_the_game_out_again():
    s = Session(touch=True)
    try:
        s.page.navigate(s.url("hole=2&nosplash=1"))
        wait_interactive(s.page)
        s.page.call("Emulation.setDeviceMetricsOverride", width=HEIGHT, height=WIDTH,
                    deviceScaleFactor=2, mobile=True)
        s.page.wait_for(f"canvas.width == {2 * HEIGHT} && canvas.height == {2 * WIDTH}", 10)
        wait_at_rest(s.page)
        # The palette is still reachable by touch at the new size.
        play_gesture(s.page, recorded_solution(s.page)[0], True)
        wait_state(s.page, lambda st: len(st["moves"]) == 1, 30, "a move after the rotation")
        s.page.screenshot(os.path.join(WORK, "landscape.png"))
    finally:
        errors = s.close()
    check(not errors, f"console errors: {errors}")


def main():
    global ARGS, WORK
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("game")
    parser.add_argument("--only")
    parser.add_argument("--keep")
    ARGS = parser.parse_args()
    WORK = ARGS.keep or tempfile.mkdtemp(prefix="brevant-web-test-")
    os.makedirs(WORK, exist_ok=True)
    cases = [(name, f) for name, f in globals().items() if name.startswith("test_")]
    if ARGS.only:
        cases = [(n, f) for n, f in cases if ARGS.only in n]
    passed = failed = 0
    for name, case in cases:
        start = time.monotonic()
        try:
            case()
            passed += 1
            print(f"PASS {name} ({time.monotonic() - start:.1f} s)", flush=True)
        except Exception as e:  # a failed check, or the browser or page giving out
            failed += 1
            print(f"FAIL {name} ({time.monotonic() - start:.1f} s): {e}", flush=True)
            if not isinstance(e, Failure):
                traceback.print_exc()
    if not ARGS.keep:
        shutil.rmtree(WORK, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
