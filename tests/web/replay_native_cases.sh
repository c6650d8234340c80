#!/usr/bin/env bash
# Writes COUNT native cases and replays them on the WebAssembly engine.
#   replay_native_cases.sh ENGINE_CASES COUNT MODULE WRAPPER REPLAY_SCRIPT
set -euo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$1" "$2" "$scratch/cases.bin"
node "$5" "$3" "$4" "$scratch/cases.bin"
