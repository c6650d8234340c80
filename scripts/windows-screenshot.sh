#!/usr/bin/env bash
# Takes a screenshot of the real window of the Windows build: the program
# under Wine on a virtual X display, inside a Wine desktop, so Windows draws
# the caption and borders as it would. Crops to the window, which starts
# centred on the 1024 x 768 desktop.
# Usage: windows-screenshot.sh BUILD_DIR OUT.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$2

sdk=$(sed -n 's/^GUWEN_WINDOWS_SDK:[A-Z]*=//p' "$build/CMakeCache.txt")
dlls=$(sed -n 's/^GUWEN_WINE_DLL_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
: "${sdk:?}"
prefix="$build/wine-prefix"
# Qt gathers the programs of a Windows build in the top of the build tree.
program="$build/guwen.exe"
width=1024
height=768

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/shoot.sh" <<SHOT
set -euo pipefail
unset QT_QPA_PLATFORM
"$root/scripts/wine-run.sh" "$prefix" "$dlls" explorer "/desktop=guwen,${width}x${height}" \
  "$program" &
sleep 30
import -window root "$scratch/desktop.png"
WINEPREFIX="$prefix" wineserver -k || true
wait || true
SHOT
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash "$scratch/shoot.sh"
# A margin of 8 pixels around the 622 x 668 the window should take, so a
# frame that is too large shows.
convert "$scratch/desktop.png" -crop "638x684+$(((width - 622) / 2 - 8))+$(((height - 668) / 2 - 8))" +repage \
  -strip "$out"
echo "windows-screenshot: wrote $out"
