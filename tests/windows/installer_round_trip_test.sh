#!/usr/bin/env bash
# Installs the Windows installer silently in a fresh Wine prefix, checks the
# program, the command-line program, its Start-menu entry and its uninstaller
# are in place and every DLL it carries is loaded by something, starts both
# installed programs with only the DLLs they carry, uninstalls it silently and
# checks that nothing is left; the portable zip holds the same files. Needs a
# display (the program's own platform).
# Exits 77 when the installer has not been built (cpack) yet.
# Usage: installer_round_trip_test.sh BUILD_DIR WINE_RUN PREFIX
set -euo pipefail

build=$1
wine_run=$2
prefix=$3

shopt -s nullglob
installers=("$build"/guwen-*-win64.exe)
if [ ${#installers[@]} -ne 1 ]; then
  echo "SKIP: no installer in $build (run cpack there first)"
  exit 77
fi
installer=${installers[0]}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
rm -rf "$prefix" "$prefix.lock"
# No DLL folders: the installed program must find everything beside it.
wine() { "$wine_run" "$prefix" "" "$@"; }
unset QT_QPA_PLATFORM

wine "$installer" /S
WINEPREFIX=$prefix wineserver -w

dir="$prefix/drive_c/Program Files/guwen"
for file in "$dir/bin/guwen.exe" "$dir/bin/guwen-layout.exe" "$dir/bin/guwen-picture.exe" \
  "$dir/Uninstall.exe" "$dir/LICENSE" "$dir/bin/platforms/qwindows.dll" \
  "$dir/bin/platforms/qoffscreen.dll" "$dir/bin/translations/qtbase_zh_CN.qm"; do
  [ -e "$file" ] || fail "not installed: ${file#"$prefix/"}"
done
# All users' Start menu, or the user's own when the installer ran without
# administrator rights.
shortcut=$(find "$prefix/drive_c" -name 'Tavrin古文转换.lnk' -path '*Start Menu*' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu entry Tavrin古文转换"
menu=$(dirname "$shortcut")
installed=$(cd "$dir" && find . -type f | sort)
echo "installed: $(echo "$installed" | tr '\n' ' ')"

# Exactly the DLLs that are loaded: each one beside the programs is imported
# by a program, a plugin or another DLL shipped with them.
imports=$(find "$dir/bin" -type f \( -name '*.exe' -o -name '*.dll' \) -exec \
  x86_64-w64-mingw32-objdump -p {} \; | sed -n 's/^[[:space:]]*DLL Name: //p' |
  tr '[:upper:]' '[:lower:]' | sort -u)
for dll in "$dir"/bin/*.dll; do
  name=$(basename "$dll" | tr '[:upper:]' '[:lower:]')
  grep -qxF "$name" <<<"$imports" || fail "shipped, but nothing loads it: bin/$(basename "$dll")"
done

# The portable zip holds what the installer installs, but the uninstaller.
zips=("$build"/guwen-*-win64.zip)
[ ${#zips[@]} -eq 1 ] || fail "no portable zip beside the installer"
zipped=$(unzip -Z1 "${zips[0]}" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort)
[ "$zipped" = "$(grep -vx './Uninstall.exe' <<<"$installed")" ] ||
  fail "the zip holds other files than the installer: $(echo "$zipped" | tr '\n' ' ')"

# The command-line program answers from the install folder, on its own DLLs,
# with Windows' line break.
version=$(wine "$dir/bin/guwen-layout.exe" --version)
[ "$version" = "guwen-layout $(basename "$installer" | sed 's/^guwen-\(.*\)-win64\.exe$/\1/')"$'\r' ] ||
  fail "guwen-layout --version answered: $version"
slanted=$(printf '白日\n' | wine "$dir/bin/guwen-layout.exe" slant | od -An -tx1 | tr -d ' \n')
[ "$slanted" = "e799bd0d0a2020e697a50d0a" ] || fail "guwen-layout slant wrote the bytes $slanted"
# Its pictures come from guwen-picture beside it, on the offscreen platform
# plugin shipped with it: a PNG, two cells and the margins wide.
printf '白日\n' | wine "$dir/bin/guwen-layout.exe" picture >"$prefix.png" ||
  fail "guwen-layout picture failed"
signature=$(head -c 20 "$prefix.png" | od -An -tx1 | tr -d ' \n')
[ "$signature" = "89504e470d0a1a0a0000000d4948445200000080" ] ||
  fail "guwen-layout picture wrote no PNG 128 pixels wide: $signature"
rm -f "$prefix.png"
echo "the installed guwen-layout ran"

# The program keeps running until it is closed; still running after a while
# means it found its DLLs and plugins and opened its window (a missing DLL
# ends it at once).
set +e
timeout 20 "$wine_run" "$prefix" "" "$dir/bin/guwen.exe"
status=$?
set -e
WINEPREFIX=$prefix wineserver -k || true
[ "$status" -eq 124 ] || fail "the installed program ended by itself (status $status)"
echo "the installed program ran"

wine "$dir/Uninstall.exe" /S
# The uninstaller runs a copy of itself and returns at once.
WINEPREFIX=$prefix wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(cd "$dir" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "Start-menu folder left behind"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
  grep -qi guwen; then
  fail "uninstall registry key left behind"
fi
echo "uninstalled, nothing left"
WINEPREFIX=$prefix wineserver -k || true
rm -rf "$prefix" "$prefix.lock" || true
