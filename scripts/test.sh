#!/usr/bin/env bash
# Builds and runs every test twice, warnings treated as errors: a normal
# build, then a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

cmake -S . -B build -DSR_WERROR=ON -DSR_SANITIZE=OFF
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)

export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-sanitize -DSR_WERROR=ON -DSR_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest -j"$jobs" --output-on-failure)
