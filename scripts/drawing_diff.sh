#!/usr/bin/env bash
# Shows what a change does to the drawing: runs every key script of
# scripts/drawing/walks.txt with the headless runner of the working tree and
# with that of a base revision, and compares the two log.txt files of each
# walk byte for byte.
#
#   bash scripts/drawing_diff.sh [REV]     (REV defaults to HEAD)
#
# Exits 0 when every log is the same, 1 when one differs (the first lines
# that differ are shown; both logs are kept under build-drawing/), 2 when a
# build fails. The base is built once per revision, in build-drawing/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
rev=${1:-HEAD}
hash=$(git rev-parse --verify "$rev^{commit}")
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

work="$root/build-drawing"
base_src="$work/src-$hash"
base_build="$work/build-$hash"
head_build="$work/build-tree"
mkdir -p "$work"

build_runner() {  # source folder, build folder
  cmake -S "$1" -B "$2" -DSR_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" --target headless_runner -j"$jobs" >/dev/null
}

if [ ! -x "$base_build/headless_runner" ]; then
  rm -rf "$base_src"
  mkdir -p "$base_src"
  git archive "$hash" | tar -x -C "$base_src"
  build_runner "$base_src" "$base_build" || { echo "drawing_diff: the base $rev does not build" >&2; exit 2; }
fi
build_runner "$root" "$head_build" || { echo "drawing_diff: the working tree does not build" >&2; exit 2; }

walks="$root/scripts/drawing/walks.txt"
n=0
differ=0
while read -r program clock keys; do
  case "$program" in ""|"#"*) continue ;; esac
  n=$((n + 1))
  for side in base tree; do
    runner="$head_build/headless_runner"
    [ "$side" = base ] && runner="$base_build/headless_runner"
    out="$work/walk-$n-$side"
    rm -rf "$out"
    "$runner" "$program" --clock "$clock" --keys "$keys" --out "$out" --no-pictures >/dev/null 2>&1 || true
  done
  if cmp -s "$work/walk-$n-base/log.txt" "$work/walk-$n-tree/log.txt"; then
    echo "walk $n ($program, $clock): same"
  else
    differ=1
    echo "walk $n ($program, $clock): DIFFERS"
    diff "$work/walk-$n-base/log.txt" "$work/walk-$n-tree/log.txt" | head -n 12 || true
  fi
done <"$walks"

if [ "$differ" -ne 0 ]; then
  echo "drawing_diff: the drawing differs from $rev (logs in build-drawing/walk-N-base and -tree)"
  exit 1
fi
echo "drawing_diff: all $n walks draw exactly as $rev"
