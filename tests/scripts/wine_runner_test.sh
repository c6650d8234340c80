#!/usr/bin/env bash
# The Wine runner with Wine itself replaced by a script: a program that Wine
# ends at its start (exit status 1, nothing written) runs once more and is
# counted; every other failure, a test's own exit status 1 among them, comes
# back as it came, with its output, and runs once.
# Usage: wine_runner_test.sh PATH/TO/wine-run.sh
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# The stand-in for wine: what the "program" does on each run comes from the
# list in $work/plan, one line a run: an exit status, then what it writes.
cat >"$work/bin/wine" <<'STUB'
#!/usr/bin/env bash
[ "${1:-}" = wineboot ] && exit 0
count=$(($(cat "$PLAN.count" 2>/dev/null || echo 0) + 1))
echo "$count" >"$PLAN.count"
read -r status words < <(sed -n "${count}p" "$PLAN")
[ -z "$words" ] || echo "$words"
exit "$status"
STUB
for tool in wineboot wineserver; do printf '#!/bin/sh\nexit 0\n' >"$work/bin/$tool"; done
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" PLAN="$work/plan"

failures=0
check() {
  local name=$1 plan=$2 want_status=$3 want_runs=$4 want_retries=$5
  printf '%b' "$plan" >"$PLAN"
  rm -f "$PLAN.count" "$work/prefix.start-retries"
  local status=0
  bash "$runner" "$work/prefix" "$work" test.exe >"$work/out" 2>"$work/err" || status=$?
  local runs retries
  runs=$(cat "$PLAN.count")
  retries=0
  [ ! -f "$work/prefix.start-retries" ] || retries=$(wc -l <"$work/prefix.start-retries")
  if [ "$status" != "$want_status" ] || [ "$runs" != "$want_runs" ] ||
    [ "$retries" != "$want_retries" ]; then
    echo "FAIL $name: status $status runs $runs retries $retries," \
      "wanted $want_status $want_runs $want_retries"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check "passes once" '0 fine\n' 0 1 0
check "a test's own failure is not run again" '1 [  FAILED  ] one\n0 fine\n' 1 1 0
check "ended at start runs again and is counted" '1\n0 fine\n' 0 2 1
check "ended at start twice fails" '1\n1\n' 1 2 1
check "silent with another status is not run again" '3\n0 fine\n' 3 1 0

# The output of the run that counts reaches the caller.
printf '0 the words\n' >"$PLAN"
rm -f "$PLAN.count"
if [ "$(bash "$runner" "$work/prefix" "$work" test.exe 2>/dev/null)" != "the words" ]; then
  echo "FAIL output is passed on"
  failures=$((failures + 1))
fi

echo "$((5 + 1 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
