#!/usr/bin/env bash
# Builds the web page (the engine compiled to WebAssembly by emscripten, and
# the page's own files) into build-web/site and serves it on 127.0.0.1.
#
#   scripts/web.sh                  install what is missing, build, serve
#   scripts/web.sh --port 8123      serve on another port (default 8000)
#   scripts/web.sh --build-only     build, do not serve
#   scripts/web.sh --out DIR        build into DIR instead of build-web
#   scripts/web.sh --font FILE      ship this cell font (WOFF2) instead of
#                                   deriving it here
#
# The page makes no request beyond its own files; the server only hands them
# out on the local address.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$repo/build-web"
port=8000
serve=1
font=""
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --build-only) serve=0 ;;
    --out) out="$2"; shift ;;
    --port) port="$2"; shift ;;
    --font) font="$2"; shift ;;
    *) echo "web.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

if [ "$serve" -eq 1 ]; then
  "$repo/scripts/install-deps.sh"
fi

# Debian's emscripten runs its optimiser on Node with Debian's own JavaScript
# modules, which live outside Node's default search path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$repo/web" -B "$out/engine" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/engine" -j "$(nproc)"

site="$out/site"
mkdir -p "$site"
cp "$out/engine/guwen_engine.js" "$site/"
for file in index.html style.css cell_font.css gbk_boundary.js engine.js page.js service_worker.js; do
  cp "$repo/web/$file" "$site/"
done
# The cell font of the desktop's text boxes, so the result box lines up the
# same way. Derived here unless the caller brings one (the build tree's).
if [ -z "$font" ]; then
  font="$out/fonts/GuwenCell-Regular.woff2"
  if [ ! -s "$font" ] || [ "$repo/tools/gen_cell_font.py" -nt "$font" ]; then
    mkdir -p "$out/fonts"
    /usr/bin/python3 "$repo/tools/gen_cell_font.py" \
      --primary /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "Noto Sans Mono CJK SC" fonts-noto-cjk \
      --fallback /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "DejaVu Sans Mono" fonts-dejavu-core \
      --otf "$out/fonts/GuwenCell-Regular.otf"
    /usr/bin/python3 -m fontTools.ttLib.woff2 compress -q -o "$font" "$out/fonts/GuwenCell-Regular.otf"
  fi
fi
mkdir -p "$site/fonts"
cp "$font" "$site/fonts/GuwenCell-Regular.woff2"
echo "web: page built in $site"

if [ "$serve" -eq 1 ]; then
  echo "web: serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
  cd "$site"
  exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
