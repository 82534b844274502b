#!/usr/bin/env bash
# usage: bash scripts/test.sh
#
# Builds and runs every test twice, warnings treated as errors: a normal
# build in build-test/, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/. Folders of their own: the
# programs' own build in build/ keeps its settings, so neither is built
# again for the other. Exits 0 when every test passed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/arguments.sh
usage_or_refusal "$@"
[ "$#" -eq 0 ] || refuse "takes no arguments, not '$1'"

jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

cmake -S . -B build-test -DSR_WERROR=ON -DSR_SANITIZE=OFF
cmake --build build-test -j"$jobs"
(cd build-test && ctest -j"$jobs" --output-on-failure)

export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-sanitize -DSR_WERROR=ON -DSR_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest -j"$jobs" --output-on-failure)
