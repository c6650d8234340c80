#!/usr/bin/env bash
# Builds, tests and packages the program for 64-bit Windows on Debian 12:
# installs what is missing (install-deps.sh --windows), builds the Windows
# SDK once into a cache outside the clone (windows-sdk.sh), cross-builds the
# program and its tests with MinGW-w64, lints the Windows files, makes the
# NSIS installer and the portable .zip, runs every test under Wine on a
# virtual X display (the installer's round trip among them) and takes a
# screenshot of the window.
#
# Usage: scripts/windows.sh [BUILD_DIR]     (default: build-windows)
# The packages land in BUILD_DIR: guwen-<version>-win64.exe and .zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build-windows}
jobs=${JOBS:-$(nproc)}

bash scripts/install-deps.sh --windows
sdk=$(JOBS=$jobs bash scripts/windows-sdk.sh | tail -1)

# The host's moc, rcc and uic build the Windows program; Debian keeps their
# CMake files in the multiarch folder.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
  -DGUWEN_WINDOWS_SDK="$sdk" -DCMAKE_PREFIX_PATH="$sdk" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DGUWEN_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"
# clang-tidy on the Windows files, as MinGW-w64 sees them.
bash scripts/lint.sh "$build"

rm -f "$build"/guwen-*-win64.exe "$build"/guwen-*-win64.zip
(cd "$build" && cpack)

# Wine needs a display for the window on its own platform plugin; the other
# window tests run offscreen. Every failure fails the build: the Wine runner
# runs a program again only when Wine ended it at its start with nothing
# written, and each such run is listed below.
rm -f "$build"/wine-prefix*.start-retries
tests_status=0
xvfb-run -a -s "-screen 0 1280x800x24" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" || tests_status=$?
retried=$(cat "$build"/wine-prefix*.start-retries 2>/dev/null || true)
if [ -n "$retried" ]; then
  echo "windows: $(printf '%s\n' "$retried" | wc -l) program(s) ended by Wine at start and run again:"
  printf '%s\n' "$retried" | sed 's/^/  /'
else
  echo "windows: no program was ended by Wine at start"
fi
[ "$tests_status" -eq 0 ] || exit "$tests_status"

bash scripts/windows-screenshot.sh "$build" "$build/screenshot-wine.png"

echo
echo "windows: packages"
ls -l "$build"/guwen-*-win64.exe "$build"/guwen-*-win64.zip
