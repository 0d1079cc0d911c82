#!/usr/bin/env bash
# Builds Brevant and starts the desktop game. Arguments are passed to the game (see --help).
set -euo pipefail
BREVANT_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$BREVANT_ROOT/scripts/deps.sh"
ensure_packages $BREVANT_RUNTIME_PACKAGES $BREVANT_BUILD_PACKAGES
build_tree "$BREVANT_ROOT/build-game" -DBREVANT_TESTS=OFF -DBREVANT_BENCH=OFF
exec "$BREVANT_ROOT/build-game/apps/brevant/brevant" "$@"
