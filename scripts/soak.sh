#!/usr/bin/env bash
# usage: bash scripts/soak.sh [KEYS-PER-PROGRAM]        (default 100000)
#
# The long soak: random keys from the test suite's mix (tests/soak/soak.h)
# into every program, in the sanitizer build (built here when needed), each
# program in a process of its own, all at once.
#
# The keys are shared out among the seeds of SR_SOAK_SEEDS (whole numbers
# separated by commas, default 1 to 8), each seed a run of its own at a
# clock of SR_SOAK_CLOCKS (hh:mm:ss, separated by commas) taken in turn (the
# clock sets the program's random seed). The soak expects every unit of
# every program to be entered, which takes thousands of keys: fewer than
# kLeastKeys of tests/soak/soak.h are refused, as are seeds and clocks it
# cannot read, before anything is built.
#
# Prints for each program the keys, the seeds and clocks, the program
# starts, the screens and units reached, the operations drawn and the most
# kept at once, and the time; then the verdict. Exits 0 when every program
# passed, 1 when one failed (its failure names the seed and clock, shows the
# last keys and writes the key script for the headless runner; a sanitizer
# report is in its log), 2 on a bad argument or a failed build. Logs go to
# build-sanitize/soak-PROGRAM.log.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/arguments.sh
. scripts/sanitizer_build.sh
usage_or_refusal "$@"
[ "$#" -le 1 ] || refuse "one count at most, not $# arguments"
keys=$(count_argument KEYS-PER-PROGRAM "${1:-100000}")
seeds=${SR_SOAK_SEEDS:-1,2,3,4,5,6,7,8}
clocks=${SR_SOAK_CLOCKS:-12:00:00,07:31:52,23:59:59,00:00:00,09:15:42,18:30:05,13:07:21,05:55:55}
# The seeds are 32-bit: at most nine digits keeps them in range.
[[ $seeds =~ ^[0-9]{1,9}(,[0-9]{1,9})*$ ]] ||
  refuse "SR_SOAK_SEEDS wants whole numbers separated by commas, not '$seeds'"
clock='([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]'
[[ $clocks =~ ^$clock(,$clock)*$ ]] ||
  refuse "SR_SOAK_CLOCKS wants times hh:mm:ss within a day separated by commas, not '$clocks'"
least=$(sed -n 's/^constexpr long kLeastKeys = \([0-9]*\);.*/\1/p' tests/soak/soak.h)
[ -n "$least" ] || { echo "soak: tests/soak/soak.h names no kLeastKeys" >&2; exit 2; }
[ "$keys" -ge "$least" ] || refuse "$keys keys are too few to enter every unit, which the soak expects: $least or more"
sanitizer_build test_soak
export SR_SOAK_KEYS=$keys SR_SOAK_SEEDS=$seeds SR_SOAK_CLOCKS=$clocks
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
