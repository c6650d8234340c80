#!/usr/bin/env bash
# Installs the Windows installer silently in a fresh Wine prefix, checks the
# program, its Start-menu entry and its uninstaller are in place, starts the
# installed program with only the DLLs it carries, uninstalls it silently and
# checks that nothing is left. Needs a display (the program's own platform).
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
for file in "$dir/bin/guwen.exe" "$dir/Uninstall.exe" "$dir/LICENSE" \
  "$dir/bin/platforms/qwindows.dll"; do
  [ -e "$file" ] || fail "not installed: ${file#"$prefix/"}"
done
# All users' Start menu, or the user's own when the installer ran without
# administrator rights.
shortcut=$(find "$prefix/drive_c" -name 'Tavrin古文转换.lnk' -path '*Start Menu*' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu entry Tavrin古文转换"
menu=$(dirname "$shortcut")
echo "installed: $(cd "$dir" && find . -type f | sort | tr '\n' ' ')"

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
