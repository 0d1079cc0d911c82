#!/usr/bin/env bash
# Builds the game for web browsers into build-web/ (the page is build-web/site/) and serves it on
# http://127.0.0.1:8080/ until stopped (Ctrl+C): open that address in a browser to play.
#   scripts/web.sh [--build-only] [--port N]
# The libraries it needs are built for WebAssembly from Debian's source packages the first time
# (scripts/web_deps.sh, kept in ~/.cache/brevant/web-deps). build-web/site/ may be copied as it is
# to any static web host.
set -euo pipefail
BREVANT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$BREVANT_ROOT/scripts/deps.sh"

serve=1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

ensure_packages $BREVANT_WEB_PACKAGES
ensure_deb_src
"$BREVANT_ROOT/scripts/web_deps.sh"
# emcc's optimiser needs its JavaScript modules (acorn) where another Node.js comes first on PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S "$BREVANT_ROOT" -B "$BREVANT_ROOT/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBREVANT_WEB_DEPS="${BREVANT_WEB_DEPS:-$HOME/.cache/brevant/web-deps}" >/dev/null
cmake --build "$BREVANT_ROOT/build-web" --parallel "${BREVANT_JOBS:-$(nproc)}"
site="$BREVANT_ROOT/build-web/site"
echo "The web game is in $site"
[ "$serve" -eq 1 ] || exit 0

echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly as it streams in only when it comes as application/wasm.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
handler = functools.partial(Handler, directory=sys.argv[1])
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler).serve_forever()
PY
