#!/usr/bin/env bash
# Builds the web page (the engine compiled to WebAssembly by emscripten, and
# the page's own files) into build-web/site and serves it on 127.0.0.1.
#
#   scripts/web.sh                  install what is missing, build, serve
#   scripts/web.sh --port 8123      serve on another port (default 8000)
#   scripts/web.sh --build-only     build, do not serve
#   scripts/web.sh --out DIR        build into DIR instead of build-web
#   scripts/web.sh --font FILE      slice this cell font (OTF or WOFF2)
#                                   instead of deriving it here
#
# The page is the one folder build-web/site, every address in it relative:
# copy it to any static host, under any path. It makes no request beyond
# its own files; the server here only hands them out on the local address.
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
rm -rf "$site"
mkdir -p "$site/icons"
cp "$out/engine/guwen_engine.js" "$out/engine/guwen_engine.wasm" "$site/"
for file in index.html style.css cell_font.css cell_font_guard.js gbk_boundary.js engine.js picture.js \
    page.js offline.js service_worker.js manifest.webmanifest; do
  cp "$repo/web/$file" "$site/"
done
for icon in icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png; do
  cp "$repo/assets/icons/web/$icon" "$site/icons/"
done
cp "$repo/assets/icons/hicolor/32x32/apps/io.github.tavrin.guwen.png" "$site/icons/icon-32.png"
# The cell font of the desktop's text boxes, so the result box lines up the
# same way: derived here unless the caller brings one (the build tree's),
# then cut into slices by unicode-range, again only when it changed.
if [ -z "$font" ]; then
  font="$out/fonts/GuwenCell-Regular.otf"
  if [ ! -s "$font" ] || [ "$repo/tools/gen_cell_font.py" -nt "$font" ]; then
    mkdir -p "$out/fonts"
    /usr/bin/python3 "$repo/tools/gen_cell_font.py" \
      --primary /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "Noto Sans Mono CJK SC" fonts-noto-cjk \
      --fallback /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "DejaVu Sans Mono" fonts-dejavu-core \
      --otf "$font"
  fi
fi
# The whole font as well, for long results (see gen_font_slices.py): the
# build tree's WOFF2 beside the font, or compressed here.
whole="${font%.*}.woff2"
if [ ! -s "$whole" ] || [ "$font" -nt "$whole" ]; then
  whole="$out/fonts/GuwenCell-Whole.woff2"
  if [ ! -s "$whole" ] || [ "$font" -nt "$whole" ]; then
    mkdir -p "$out/fonts"
    /usr/bin/python3 -m fontTools.ttLib.woff2 compress -q -o "$whole" "$font"
  fi
fi
slices="$out/font-slices"
if [ ! -s "$slices/cell_font_slices.css" ] || [ "$font" -nt "$slices/cell_font_slices.css" ] ||
   [ "$repo/tools/gen_font_slices.py" -nt "$slices/cell_font_slices.css" ]; then
  echo "web: cutting the cell font into slices (about a minute)"
  rm -rf "$slices"
  /usr/bin/python3 "$repo/tools/gen_font_slices.py" --font "$font" --unihan /usr/share/unicode \
    --pairs "$repo/text/traditional_pairs.tsv" --whole "$whole" \
    --out "$slices/fonts" --css "$slices/cell_font_slices.css.new"
  mv "$slices/cell_font_slices.css.new" "$slices/cell_font_slices.css"
fi
cp -r "$slices/fonts" "$site/fonts"
cp "$slices/cell_font_slices.css" "$site/"
echo "web: page built in $site"

if [ "$serve" -eq 1 ]; then
  echo "web: serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
  cd "$site"
  exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
