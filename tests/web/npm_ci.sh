#!/usr/bin/env bash
# Installs the tests' npm packages (playwright-core, lighthouse,
# @axe-core/playwright) from the lock file into a folder of the build tree,
# once per change of the lock file.
#   npm_ci.sh SOURCE_DIR TARGET_DIR
set -euo pipefail
source_dir="$1"
target="$2"
mkdir -p "$target"
if cmp -s "$source_dir/package-lock.json" "$target/package-lock.json" && [ -d "$target/node_modules" ]; then
  exit 0
fi
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$target/"
cd "$target"
npm ci --no-audit --no-fund --loglevel=error
