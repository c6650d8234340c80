#!/usr/bin/env bash
# Starts one program of the Windows build under Wine again and again, two at
# a time as the test run does, in a new prefix every ROUNDS starts, with
# Wine's channels for processes and the loader on, and keeps the whole log
# of every start that ended with exit status 1 before the program wrote
# anything, beside one good start to compare it with. For chasing the rare
# start-up failure the Wine runner allows one more run for.
#
# Usage: tools/wine-start-soak.sh BUILD_DIR COUNT OUT_DIR PROGRAM.exe [ARGS...]
#   e.g. tools/wine-start-soak.sh build-windows 400 /tmp/soak \
#          tests/text/traditional_table_test.exe --gtest_filter='*Round*'
# ROUNDS (default 50) starts share a prefix; WINEDEBUG defaults to
# +process,+loaddll,+module,err+all.
set -uo pipefail
build=$(cd "$1" && pwd)
count=$2
out=$3
shift 3
program=$build/$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-50}
export WINEDEBUG=${WINEDEBUG:-+process,+loaddll,+module,err+all}
dll_path=$(sed -n 's/^GUWEN_WINE_DLL_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
mkdir -p "$out"
failures=0
start_one() {
  local i=$1 prefix=$2 log="$out/run-$1.log" status=0 started
  started=$(date +%s%N)
  bash "$root/scripts/wine-run.sh" "$prefix" "$dll_path" "$program" "$@" >"$log" 2>&1 || status=$?
  local took=$((($(date +%s%N) - started) / 1000000))
  # The program's own first words: gtest's and Qt Test's banners.
  if [ "$status" -eq 1 ] && ! grep -qE '^(Running main|\[==========\]|\*{9} Start testing)' "$log"; then
    echo "start $i: exit status 1 with no output of the program's own after $took ms: $log"
    return 1
  fi
  [ "$i" -le 2 ] || rm -f "$log"
  return 0
}
for ((i = 1; i <= count; i += 2)); do
  prefix="$out/prefix-$(((i - 1) / rounds))"
  if [ $(((i - 1) % rounds)) -eq 0 ] || [ $(((i - 1) % rounds)) -eq 1 ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix" "$prefix.lock"
  fi
  start_one "$i" "$prefix" "$@" &
  first=$!
  start_one "$((i + 1))" "$prefix" "$@" &
  second=$!
  wait "$first" || failures=$((failures + 1))
  wait "$second" || failures=$((failures + 1))
done
echo "$count starts, $failures ended at start with exit status 1"
