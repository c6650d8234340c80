#!/usr/bin/env bash
# Formatting and static checks of the project's own code, as the test command
# runs them. Usage: lint.sh BUILD_DIR [LINUX_BUILD_DIR]
# BUILD_DIR is a configured tree, for clang-tidy's compile_commands.json.
# For the Windows cross-build (scripts/windows.sh), clang-tidy reads the units
# as MinGW-w64 compiles them, and only those that LINUX_BUILD_DIR (default
# build) does not compile: the Windows files, which a Linux build never sees.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:?usage: lint.sh BUILD_DIR [LINUX_BUILD_DIR]}
linux_build=${2:-build}

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
echo "lint: clang-format on ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

# clang-tidy reads the program's own translation units (the engine, the code
# page boundary, the command line, the window and the build-time generator);
# the tests, fuzz targets and benchmarks are checked by the compiler's
# warnings.
# Only units this build compiles: the other platform's files (the Windows
# ones, on Linux) need headers this system lacks.
compiled_in() { [ -f "$1/compile_commands.json" ] && grep -qF "\"$root/$2\"" "$1/compile_commands.json"; }
tidy_args=()
cross=false
if grep -q 'x86_64-w64-mingw32-g++' "$build/compile_commands.json"; then
  cross=true
  # clang takes the target from the compiler's name but looks for the C++
  # library of the host's GCC; MinGW's comes first instead.
  tidy_args+=(--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++)
  cxx=$(x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++
  for dir in "$cxx" "$cxx/x86_64-w64-mingw32" "$cxx/backward"; do
    tidy_args+=("--extra-arg=-isystem$dir")
  done
fi
mapfile -t units < <(git ls-files --cached --others --exclude-standard -- \
  'text/*.cpp' 'layout/*.cpp' 'codepage/*.cpp' 'cli/*.cpp' 'ui/*.cpp' 'tools/*.cpp' |
  while read -r unit; do
    compiled_in "$build" "$unit" || continue
    if $cross && compiled_in "$linux_build" "$unit"; then continue; fi
    echo "$unit"
  done)
echo "lint: clang-tidy on ${#units[@]} files"
printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet "${tidy_args[@]}" 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; }
# xargs exits non-zero when any clang-tidy did; pipefail passes that on.
echo "lint: clean"
