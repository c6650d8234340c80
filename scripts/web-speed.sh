#!/usr/bin/env bash
# Measures the web page as a new visitor on a phone over a slow mobile link
# meets it (bench/web/web_speed.js says what and how): bytes of the first
# visit, time until the engine is ready and until the worked example is
# drawn in the cell font, a second visit and a 1,000-character text, and
# Lighthouse's scores. Targets: at most 400 KiB and 2.5 s to the result on
# the first visit, the engine within 1.5 s, Lighthouse Performance 95 or more.
#
#   scripts/web-speed.sh                 build the page into build-web, measure
#   scripts/web-speed.sh --site DIR      measure a page built elsewhere
#   scripts/web-speed.sh --no-lighthouse leave out Lighthouse
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site=""
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --site) site="$2"; shift ;;
    --no-lighthouse) extra+=(--no-lighthouse) ;;
    *) echo "web-speed.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "$site" ]; then
  "$repo/scripts/install-deps.sh"
  "$repo/scripts/web.sh" --build-only
  site="$repo/build-web/site"
fi
node_dir="$repo/build-web/node"
bash "$repo/tests/web/npm_ci.sh" "$repo/tests/web" "$node_dir"
NODE_PATH="$node_dir/node_modules" node "$repo/bench/web/web_speed.js" "$site" "${extra[@]}"
