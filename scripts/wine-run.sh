#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine, in a private Wine
# prefix, with the host folders of the DLLs it loads (separated by colons). The prefix is made on first use, once even when several tests
# start at the same time, with the fonts the window needs.
# Usage: wine-run.sh PREFIX DLL_PATH PROGRAM.exe [ARGS...]
set -euo pipefail

prefix=$1
dll_path=$2
shift 2
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
export WINEPREFIX=$prefix
# No Mono or Gecko prompts, no debug chatter on stderr, except the loader's
# errors: a program that cannot start (a DLL not found, say) says why rather
# than ending in silence.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG=${WINEDEBUG:--all,err+module}
# Wine hands only WINE-prefixed names through, without the prefix.
IFS=: read -r -a dll_dirs <<<"$dll_path"
winepath=""
for dir in "${dll_dirs[@]}"; do
  winepath+="${winepath:+;}Z:$dir" # Z: is the root of the host
done
export WINEPATH=$winepath
[ -z "${QT_QPA_PLATFORM:-}" ] || export WINEQT_QPA_PLATFORM=$QT_QPA_PLATFORM
[ -z "${QT_SCALE_FACTOR:-}" ] || export WINEQT_SCALE_FACTOR=$QT_SCALE_FACTOR
export WINEQT_FORCE_STDERR_LOGGING=1

(
  flock 9
  if [ ! -f "$prefix/.guwen-ready" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    fonts="$prefix/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    # Wine does not find its own Tahoma, the face behind Qt's default
    # "MS Shell Dlg"; without it text falls to a CJK face, thin and tiny.
    # Without a CJK face every Chinese label is a row of boxes.
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
    cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$fonts/"
    touch "$prefix/.guwen-ready"
  fi
) 9>"$prefix.lock"

# A wineserver that outlives its last client by a minute: one that is
# stopping just as the next test starts resets that test's connection.
# Whoever starts it also starts Wine's own background programs (services,
# the desktop), with no output of ours: started later by the test's own
# wine, they would hold the test's output open for that minute, and ctest
# waits for it to close. Neither may keep the lock's descriptor.
(
  flock 9
  if wineserver -p60 9>&- </dev/null >/dev/null 2>&1; then
    wine wineboot 9>&- </dev/null >/dev/null 2>&1 || true
  fi
) 9>"$prefix.lock"

# Wine now and then ends a program at its very start: exit status 1, before
# the program wrote anything (see the README's Windows section). That, and
# only that, is run once more here, and counted in $prefix.start-retries for
# scripts/windows.sh to report; any other failure, a test's own exit status 1
# with its output among them, goes to CTest as it came. The program's output
# is kept in files to tell the two apart and shown when it ends.
record=$(mktemp -d)
trap 'rm -rf "$record"' EXIT
run_program() {
  status=0
  wine "$@" >"$record/out" 2>"$record/err" || status=$?
}
show_output() {
  cat "$record/out"
  cat "$record/err" >&2
}
run_program "$@"
if [ "$status" -eq 1 ] && [ ! -s "$record/out" ] && [ ! -s "$record/err" ]; then
  echo "wine-run: ${1##*/} ended at start with exit status 1 and no output; running it again" >&2
  echo "${1##*/} $*" >>"$prefix.start-retries"
  run_program "$@"
fi
show_output
# A failure names the program and its exit status, so that one which ends
# before writing anything is still told apart from a test that failed.
if [ "$status" -ne 0 ]; then
  echo "wine-run: ${1##*/} ended with exit status $status" >&2
fi
exit "$status"
