#!/usr/bin/env bash
# Compares the holes two brevant-cli builds generate, byte for byte: every campaign hole's
# `hole N --json` and every daily's `daily DATE --json`, both run on the same content folder, so
# that a change meant to leave generation as it was (a faster build, a refactoring) is shown to.
#   scripts/compare_generation.sh BEFORE_CLI AFTER_CLI [--holes A-B] [--dailies YEAR-YEAR]
#                                 [--content DIR] [--jobs N] [--keep DIR]
# Defaults: holes 1-3000, dailies 2026-2030, the source tree's content/, 4 jobs. Prints the holes
# that differ (at most 20) and exits 1 when any does; --keep leaves both outputs in DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: scripts/compare_generation.sh BEFORE_CLI AFTER_CLI [--holes A-B]" \
    "[--dailies YEAR-YEAR] [--content DIR] [--jobs N] [--keep DIR]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
before=$1 after=$2
shift 2
holes=1-3000 dailies=2026-2030 content=$root/content jobs=4 keep=
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --holes) holes=$2 ;;
    --dailies) dailies=$2 ;;
    --content) content=$2 ;;
    --jobs) jobs=$2 ;;
    --keep) keep=$2 ;;
    *) usage ;;
  esac
  shift 2
done
for cli in "$before" "$after"; do
  [ -x "$cli" ] || { echo "error: $cli is not an executable brevant-cli" >&2; exit 2; }
done
[[ $holes =~ ^([0-9]+)-([0-9]+)$ ]] || usage
first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}
[[ $dailies =~ ^([0-9]{4})-([0-9]{4})$ ]] || usage
firstYear=${BASH_REMATCH[1]} lastYear=${BASH_REMATCH[2]}

out=${keep:-$(mktemp -d)}
mkdir -p "$out/before" "$out/after"
[ -n "$keep" ] || trap 'rm -rf "$out"' EXIT

# One job per line: "hole N" or "daily YYYY-MM-DD"; each writes its record under both names.
jobsFile=$out/jobs
seq "$first" "$last" | sed 's/^/hole /' >"$jobsFile"
for ((y = firstYear; y <= lastYear; ++y)); do
  for ((d = 0; d < 366; ++d)); do
    date=$(date -u -d "$y-01-01 +$d days" +%F)
    [ "${date:0:4}" = "$y" ] && echo "daily $date" >>"$jobsFile"
  done
done

export BREVANT_CONTENT_DIR=$content before after out
run() {
  local kind=$1 arg=$2
  "$before" "$kind" "$arg" --json >"$out/before/$kind-$arg.json" 2>/dev/null || true
  "$after" "$kind" "$arg" --json >"$out/after/$kind-$arg.json" 2>/dev/null || true
}
export -f run
xargs -P "$jobs" -L 1 bash -c 'run "$0" "$1"' <"$jobsFile"

total=$(wc -l <"$jobsFile")
differ=$(diff -rq "$out/before" "$out/after" | sed -E 's#.*/(before|after)/([^ ]+)\.json.*#\2#' |
  sort -u || true)
empty=$(find "$out/before" "$out/after" -name '*.json' -empty | wc -l)
if [ -z "$differ" ]; then
  echo "all $total records identical ($holes, dailies $dailies; $empty empty)"
  exit 0
fi
echo "$(echo "$differ" | wc -l) of $total records differ:"
echo "$differ" | head -20
exit 1
