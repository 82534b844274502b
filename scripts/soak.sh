#!/usr/bin/env bash
# The long soak: random keys from the test suite's mix (tests/soak/soak.h)
# into every program, in the sanitizer build (built here when needed), each
# program in a process of its own, all at once.
#
#   bash scripts/soak.sh [KEYS-PER-PROGRAM]        (default 100000)
#
# The keys are shared out among the seeds of SR_SOAK_SEEDS (default 1 to 8),
# each seed a run of its own at a clock of SR_SOAK_CLOCKS taken in turn (the
# clock sets the program's random seed). Prints for each program the keys,
# the seeds and clocks, the program starts, the screens and units reached,
# the operations drawn and the most kept at once, and the time; then the
# verdict. Exits 0 when every program passed, 1 when one failed (its failure
# names the seed and clock, shows the last keys and writes the key script for
# the headless runner; a sanitizer report is in its log), 2 on a bad argument
# or a failed build. Logs go to build-sanitize/soak-PROGRAM.log.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sanitizer_build.sh
keys=$(count_argument soak "${1:-100000}")
sanitizer_build test_soak soak
export SR_SOAK_KEYS=$keys
export SR_SOAK_SEEDS=${SR_SOAK_SEEDS:-1,2,3,4,5,6,7,8}
export SR_SOAK_CLOCKS=${SR_SOAK_CLOCKS:-12:00:00,07:31:52,23:59:59,00:00:00,09:15:42,18:30:05,13:07:21,05:55:55}
programs=$("$build/tests/test_soak" --gtest_list_tests --gtest_filter='Programs/Soak.*' | sed -n 's/^  RandomKeys\/\([a-z]*\).*/\1/p')
if [ -z "$programs" ]; then
  echo "soak: no program to soak" >&2
  exit 2
fi

echo "soak: $keys keys a program, seeds $SR_SOAK_SEEDS, clocks $SR_SOAK_CLOCKS"
start=$(date +%s%N)
pids=()
for p in $programs; do
  "$build/tests/test_soak" --gtest_filter="Programs/Soak.RandomKeys/$p" >"$build/soak-$p.log" 2>&1 &
  pids+=($!)
done
failed=0
i=0
for p in $programs; do
  if ! wait "${pids[$i]}"; then failed=1; fi
  i=$((i + 1))
done
end=$(date +%s%N)

for p in $programs; do
  log="$build/soak-$p.log"
  if grep -q '^\[  PASSED  \] 1 test' "$log"; then
    grep '^soak ' "$log" || true
  else
    failed=1
    echo "soak $p: FAILED (log: $log)"
    grep -v '^\[\|^Running main\|^Note: Google Test' "$log" | head -n 60 || true
  fi
done
elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
if [ "$failed" -ne 0 ]; then
  echo "soak: FAILED after ${elapsed} s"
  exit 1
fi
echo "soak: passed, $keys keys a program, in ${elapsed} s"
