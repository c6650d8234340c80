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
width=1024
height=768

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/shoot.sh" <<SHOT
set -euo pipefail
unset QT_QPA_PLATFORM
"$root/scripts/wine-run.sh" "$prefix" "$dlls" explorer "/desktop=guwen,${width}x${height}" \
  "$build/ui/guwen.exe" &
sleep 25
import -window root "$scratch/desktop.png"
WINEPREFIX="$prefix" wineserver -k || true
wait || true
SHOT
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash "$scratch/shoot.sh"
convert "$scratch/desktop.png" -crop "622x668+$(((width - 622) / 2))+$(((height - 668) / 2))" +repage \
  -strip "$out"
echo "windows-screenshot: wrote $out"
