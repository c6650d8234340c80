#!/usr/bin/env bash
# Formatting and static checks of the project's own code, as the test command
# runs them. Usage: lint.sh BUILD_DIR (a configured tree, for clang-tidy's
# compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:?usage: lint.sh BUILD_DIR}

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
echo "lint: clang-format on ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

# clang-tidy reads the program's own translation units (the engine, the code
# page boundary, the command line, the window and the build-time generator);
# the tests, fuzz targets and benchmarks are checked by the compiler's
# warnings.
# Only units this build compiles: the other platform's files (the Windows
# ones, on Linux) need headers this system lacks.
mapfile -t units < <(git ls-files --cached --others --exclude-standard -- \
  'text/*.cpp' 'layout/*.cpp' 'codepage/*.cpp' 'cli/*.cpp' 'ui/*.cpp' 'tools/*.cpp' |
  while read -r unit; do
    if grep -qF "\"$root/$unit\"" "$build/compile_commands.json"; then echo "$unit"; fi
  done)
echo "lint: clang-tidy on ${#units[@]} files"
printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
  { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; }
# xargs exits non-zero when any clang-tidy did; pipefail passes that on.
echo "lint: clean"
