#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")

# Formatting and clang-tidy stay clean.
bash scripts/lint.sh build

# A second build type, so that warnings GCC gives only at other optimisation
# levels (-O3's maybe-uninitialized, for one) stop the test command too. The
# suites labelled slow or desktop already ran above.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)"
(cd build-release && ctest --output-on-failure -j"$(nproc)" -LE 'slow|desktop')

# Every test again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any report ends its test with an error; so
# does a leak, except in the system libraries listed in the suppressions.
# The web page's suites ran in the first build: they test JavaScript and the
# WebAssembly engine in a browser, which the sanitizers do not see.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGUWEN_SANITIZE=ON -DGUWEN_BUILD_BENCH=OFF -DGUWEN_WEB_TESTS=OFF
cmake --build build-asan -j"$(nproc)"
suppressions="$(pwd)/cmake/lsan-suppressions.txt"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$(nproc)")

# Every fuzz target for a bounded time, from its seed corpus.
bash scripts/fuzz.sh --ci

# The Windows build, so that Windows cannot break unseen: cross-built with
# MinGW-w64, every test run under Wine, the installer and the .zip made and
# the installer's round trip tested. The first run on a machine builds the
# Windows SDK (Qt and libjpeg-turbo) into a cache outside the clone.
bash scripts/windows.sh build-windows
