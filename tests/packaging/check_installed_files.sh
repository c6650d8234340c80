#!/usr/bin/env bash
# Checks a tree laid out as the package installs it (a DESTDIR or an unpacked
# .deb): the program, its desktop entry, icons, AppStream metadata, copyright
# file and the licences of its font's sources are in
# the places a desktop looks, they name each other consistently, the
# command-line program comes with its man page and bash completion, and
# nothing else came along.
#
# Usage: check_installed_files.sh ROOT APP_ID
set -euo pipefail

root=$1
app_id=$2
usr=$root/usr
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Width and height of a PNG from its IHDR chunk (big-endian, bytes 16-23).
png_size() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# The value of a key in the [Desktop Entry] group, untranslated.
desktop_key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
copyright=share/doc/guwen/copyright
font_notices=(share/doc/guwen/fonts/fonts-noto-cjk.copyright share/doc/guwen/fonts/fonts-dejavu-core.copyright)
expected=(bin/guwen "$desktop" "$metainfo" "$copyright" "${font_notices[@]}"
  "share/icons/hicolor/scalable/apps/$app_id.svg")
for size in 32 48 128; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
man_page=share/man/man1/guwen-layout.1.gz
completion=share/bash-completion/completions/guwen-layout
expected+=(bin/guwen-layout bin/guwen-picture "$man_page" "$completion")

for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || fail "missing /usr/$file"
done

# A stray install() elsewhere (a library, headers, a test) would ship too.
while IFS= read -r found; do
  relative=${found#"$usr"/}
  case " ${expected[*]} " in
    *" $relative "*) ;;
    *) fail "unexpected file ${found#"$root"}" ;;
  esac
done < <(find "$root" -type f -o -type l)

binary=$usr/bin/guwen
if [ -f "$binary" ]; then
  [ -x "$binary" ] || fail "/usr/bin/guwen is not executable"
  [ "$(head -c 4 "$binary" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "/usr/bin/guwen is not an ELF program"
fi

# The command-line program needs no display, and no Qt at all: its code page
# 936 tables were read from Qt's converter when it was built, so it starts
# without loading Qt and ICU. Only its pictures need Qt Gui, in guwen-picture
# beside it, and no widgets.
cli=$usr/bin/guwen-layout
if [ -f "$cli" ]; then
  [ -x "$cli" ] || fail "/usr/bin/guwen-layout is not executable"
  if command -v readelf >/dev/null; then
    needed=$(readelf -d "$cli" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
    if grep -qE '^lib(Qt6|icu)' <<<"$needed"; then
      fail "guwen-layout loads Qt or ICU at run time: $(tr '\n' ' ' <<<"$needed")"
    fi
  fi
fi
picture=$usr/bin/guwen-picture
if [ -f "$picture" ] && command -v readelf >/dev/null; then
  needed=$(readelf -d "$picture" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
  grep -qx 'libQt6Gui.so.6' <<<"$needed" || fail "guwen-picture does not load Qt Gui"
  if grep -qE '^libQt6Widgets' <<<"$needed"; then
    fail "guwen-picture loads Qt Widgets: $(tr '\n' ' ' <<<"$needed")"
  fi
fi
if [ -f "$usr/$man_page" ]; then
  if page=$(zcat "$usr/$man_page" 2>/dev/null); then
    grep -q '^\.TH GUWEN-LAYOUT "1"' <<<"$page" || fail "/usr/$man_page is no guwen-layout(1) page"
    grep -qF 'chars\-per\-column' <<<"$page" || fail "/usr/$man_page lacks the options of --help"
  else
    fail "/usr/$man_page is not gzip-compressed"
  fi
fi
if [ -f "$usr/$completion" ]; then
  grep -q 'complete -F _guwen_layout guwen-layout' "$usr/$completion" ||
    fail "/usr/$completion completes no guwen-layout"
fi

for size in 32 48 128; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
  [ -f "$icon" ] || continue
  actual=$(png_size "$icon")
  [ "$actual" = "${size}x$size" ] || fail "icon in ${size}x$size/ is $actual pixels"
done
svg=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
if [ -f "$svg" ] && ! grep -q '<svg' "$svg"; then
  fail "scalable icon is no SVG document"
fi

if [ -f "$usr/$desktop" ]; then
  exec_line=$(desktop_key "$usr/$desktop" Exec)
  exec_program=${exec_line%% *}
  [ -x "$usr/bin/$exec_program" ] || fail "Exec=$exec_line names no installed program in /usr/bin"
  icon_name=$(desktop_key "$usr/$desktop" Icon)
  [ "$icon_name" = "$app_id" ] || fail "Icon=$icon_name, but the icons are installed as $app_id"
fi

if [ -f "$usr/$metainfo" ]; then
  grep -q "<id>$app_id</id>" "$usr/$metainfo" || fail "metainfo <id> is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$usr/$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
  provided=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$usr/$metainfo")
  if [ -z "$provided" ] || [ ! -x "$usr/bin/$provided" ]; then
    fail "metainfo provides binary '$provided', which is not installed"
  fi
fi

# The cell font's sources: the SIL Open Font License and the Bitstream Vera
# licence must come with the modified font.
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$usr/share/doc/guwen/fonts/fonts-noto-cjk.copyright" 2>/dev/null ||
  fail "the SIL Open Font License of the cell font's source is not installed"
grep -q "Bitstream Vera" "$usr/share/doc/guwen/fonts/fonts-dejavu-core.copyright" 2>/dev/null ||
  fail "the Bitstream Vera licence of the cell font's source is not installed"

# Debian's machine-readable format: it parses, every Files stanza has its
# copyright and licence, and both licences of the program's files are there.
if [ -f "$usr/$copyright" ]; then
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_copyright.py" "$usr/$copyright" MIT Unicode-data \
    OFL-1.1 Bitstream-Vera ||
    fail "/usr/$copyright is not a complete machine-readable copyright file"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the installed tree under $root" >&2
  exit 1
fi
echo "installed tree under $root is complete"
