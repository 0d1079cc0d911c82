#!/usr/bin/env bash
# Rewrites the golden hole records in tests/data/holes/ from a built brevant-cli, after a change
# that alters generated holes on purpose (new shape content, new rules). Each file's name says
# which hole it holds: hole-N.json (campaign hole N) or daily-YYYY-MM-DD.json.
#   scripts/regenerate_hole_goldens.sh [path/to/brevant-cli]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/apps/brevant-cli/brevant-cli}
[ -x "$cli" ] || { echo "error: no brevant-cli at $cli (build first, or pass its path)" >&2; exit 1; }
for file in "$root"/tests/data/holes/*.json; do
  name=$(basename "$file" .json)
  case "$name" in
    hole-*) "$cli" hole "${name#hole-}" --json >"$file.new" 2>/dev/null ;;
    daily-*) "$cli" daily "${name#daily-}" --json >"$file.new" 2>/dev/null ;;
    *) echo "error: $file is neither hole-N.json nor daily-YYYY-MM-DD.json" >&2; exit 1 ;;
  esac
  if cmp -s "$file" "$file.new"; then rm "$file.new"; else mv "$file.new" "$file"; echo "rewrote $name"; fi
done
