#!/usr/bin/env bash
# usage: bash scripts/fuzz.sh [TEXTS]        (default 1000000)
#
# The long typesetter fuzz: the test suite's fuzz test over the first TEXTS
# random texts of its sequence (the test suite runs 20,000), in the sanitizer
# build (built here when needed). TEXTS is a whole number of 1 or more.
#
# Prints the count, the time and the verdict; exits 0 when every text passed,
# 1 when one failed (the failing text is in the output), 2 on a bad argument
# or a failed build. The log goes to build-sanitize/fuzz.log.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/arguments.sh
. scripts/sanitizer_build.sh
usage_or_refusal "$@"
[ "$#" -le 1 ] || refuse "one count at most, not $# arguments"
texts=$(count_argument TEXTS "${1:-1000000}")
sanitizer_build test_typeset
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
