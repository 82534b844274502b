#!/usr/bin/env bash
# The long typesetter fuzz: the test suite's fuzz test over the first TEXTS
# random texts of its sequence (the test suite runs 20,000), in the sanitizer
# build (built here when needed).
#
#   bash scripts/fuzz.sh [TEXTS]        (default 1000000)
#
# Prints the count, the time and the verdict; exits 0 when every text passed,
# 1 when one failed (the failing text is in the output), 2 on a bad argument
# or a failed build. The log goes to build-sanitize/fuzz.log.
set -euo pipefail
cd "$(dirname "$0")/.."
texts=${1:-1000000}
case "$texts" in
  "" | *[!0-9]*)
    echo "usage: bash scripts/fuzz.sh [texts]" >&2
    exit 2
    ;;
esac
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
build=build-sanitize

if ! { cmake -S . -B "$build" -DSR_WERROR=ON -DSR_SANITIZE=ON >/dev/null &&
  cmake --build "$build" --target test_typeset -j"$jobs" >/dev/null; }; then
  echo "fuzz: the sanitizer build failed" >&2
  exit 2
fi

export UBSAN_OPTIONS="print_stacktrace=1"
echo "fuzz: $texts random texts through the typesetter"
start=$(date +%s%N)
status=0
SR_FUZZ_TEXTS=$texts "$build/tests/test_typeset" --gtest_filter='TypesetFuzzTest.*' >"$build/fuzz.log" 2>&1 || status=$?
end=$(date +%s%N)
elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$build/fuzz.log"; then
  grep -v '^\[ \|^Running main\|^Note: Google Test' "$build/fuzz.log" | head -n 60 || true
  echo "fuzz: FAILED after ${elapsed} s (log: $build/fuzz.log)"
  exit 1
fi
echo "fuzz: passed, $texts texts in ${elapsed} s"
