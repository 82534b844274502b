#!/usr/bin/env bash
# usage: bash scripts/benchmark.sh [RUNS] [program_benchmark options...]
#
# Sets the three programs against a bare SDL2 + Cairo window (the floor of
# the stack): start to the complete main menu, key to changed frame, CPU and
# wake-ups at each kind of wait, resident memory. Each start runs under an
# X server of its own (Xvfb); frames are seen through the server's DAMAGE
# extension, keys are typed through XTEST. Not a test: it prints figures.
#
# RUNS (a whole number of 1 or more, default 5) full runs of each, in turn,
# and five times as many starts for the start-up figures (--starts N
# overrides). Options after RUNS, or in its place, go to program_benchmark
# (build/program_benchmark --help lists them). It builds what it needs in
# build/ (a normal build). The default takes about ten minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/arguments.sh
usage_or_refusal "$@"
runs=5
case "${1:-}" in
  "" | --*) ;;
  *)
    runs=$(count_argument RUNS "$1")
    shift
    ;;
esac
command -v Xvfb >/dev/null || { echo "benchmark: Xvfb is missing (bash scripts/setup.sh)" >&2; exit 2; }
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
echo "benchmark: building the three programs, bare_window and program_benchmark in build/"
if ! { cmake -S . -B build >/dev/null && cmake --build build -j"$jobs" --target program_benchmark bare_window lumrow pellmere quorrel >/dev/null; }; then
  echo "benchmark: the build failed" >&2
  exit 2
fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Run in the background and waited for, so that a signal to this script is
# handled at once: the benchmark is asked to stop, and it ends every X
# server and program it started before it goes.
bench=
stop() {
  if [ -n "$bench" ]; then
    kill -TERM "$bench" 2>/dev/null || true
    wait "$bench" 2>/dev/null || true
    bench=
  fi
}
trap stop EXIT
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
trap 'stop; exit 129' HUP
build/program_benchmark --bin build --walks scripts/drawing/walks.txt --runs "$runs" --starts $((runs * 5)) "$@" &
bench=$!
status=0
wait "$bench" || status=$?
bench=
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
