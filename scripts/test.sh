#!/usr/bin/env bash
# Builds Brevant and runs the whole test suite: once as a normal build, once under
# AddressSanitizer and UBSan; it also compiles a Release build, as players and packagers build
# it, and checks its generated holes. Warnings are errors in all three. The Release and sanitizer
# trees build while the normal build's tests run. The browser build
# (scripts/web.sh --build-only) is then played in Debian's headless Chromium (tests/web). `--quick`
# runs the normal build and the browser's tests only.
set -euo pipefail
BREVANT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$BREVANT_ROOT/scripts/deps.sh"
ensure_packages $BREVANT_RUNTIME_PACKAGES $BREVANT_BUILD_PACKAGES $BREVANT_TEST_PACKAGES \
  $BREVANT_WEB_PACKAGES

quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
  esac
done

"$BREVANT_ROOT/scripts/check_format.sh"
jobs=$(nproc)
build_tree "$BREVANT_ROOT/build" -DBREVANT_WERROR=ON
# The Release and sanitizer trees build while the normal tests run: the window tests spend most
# of their time on game time under Xvfb and leave most cores idle. The builds are a job of their
# own (a process group, so a failure here stops them too); their output is shown when they fail.
builds=""
if [ "$quick" -eq 0 ]; then
  builds_log=$(mktemp /tmp/brevant-test-builds-XXXXXX)
  set -m
  (
    build_tree "$BREVANT_ROOT/build-release" -DBREVANT_WERROR=ON -DCMAKE_BUILD_TYPE=Release
    build_tree "$BREVANT_ROOT/build-sanitize" -DBREVANT_WERROR=ON -DBREVANT_SANITIZE=ON \
      -DBREVANT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ) >"$builds_log" 2>&1 &
  builds=$!
  set +m
  trap '[ -n "$builds" ] && kill -- -"$builds" 2>/dev/null; rm -f "$builds_log"' EXIT
fi
(cd "$BREVANT_ROOT/build" && ctest --output-on-failure --parallel "$jobs")
web_start=$(date +%s)
"$BREVANT_ROOT/scripts/web.sh" --build-only
web_built=$(date +%s)
python3 "$BREVANT_ROOT/tests/web/test_web.py" "$BREVANT_ROOT/build-web/site" \
  "$BREVANT_ROOT/build/apps/brevant/brevant"
echo "The browser build took $((web_built - web_start)) s, its tests $(($(date +%s) - web_built)) s"
if [ "$quick" -eq 0 ]; then
  if ! wait "$builds"; then
    builds=""
    cat "$builds_log" >&2
    echo "error: the Release or sanitizer build failed (above)" >&2
    exit 1
  fi
  builds=""
  (cd "$BREVANT_ROOT/build-release" && ctest --output-on-failure --parallel "$jobs" -R HoleGoldens)
  (cd "$BREVANT_ROOT/build-sanitize" && \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$jobs")
fi
