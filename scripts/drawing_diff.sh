#!/usr/bin/env bash
# usage: bash scripts/drawing_diff.sh [REV]     (REV defaults to HEAD)
#
# Shows what a change does to the drawing: runs every key script of
# scripts/drawing/walks.txt with the headless runner of the working tree and
# with that of a base revision REV, and compares the two log.txt files of
# each walk byte for byte.
#
# Exits 0 when every log is the same, 1 when one differs (the first lines
# that differ are shown; both logs are kept under build-drawing/), 2 on a
# bad argument or when a build fails. The base is built once per revision,
# in build-drawing/ (some minutes the first time; its build log is kept
# there too).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/arguments.sh
usage_or_refusal "$@"
[ "$#" -le 1 ] || refuse "one revision at most, not $#"
root=$(pwd)
rev=${1:-HEAD}
case "$rev" in -*) refuse "unknown option $rev" ;; esac
hash=$(git rev-parse --verify --quiet "$rev^{commit}" 2>/dev/null) ||
  refuse "$rev names no commit of the checkout in $root"
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

work="$root/build-drawing"
base_src="$work/src-$hash"
base_build="$work/build-$hash"
head_build="$work/build-tree"
mkdir -p "$work"

build_runner() {  # source folder, build folder; the build's output goes to its log
  { cmake -S "$1" -B "$2" -DSR_BUILD_TESTS=OFF && cmake --build "$2" --target headless_runner -j"$jobs"; } >"$2.log" 2>&1
}

if [ ! -x "$base_build/headless_runner" ]; then
  echo "drawing_diff: building the headless runner of $rev (${hash:0:10}) in build-drawing/"
  rm -rf "$base_src"
  mkdir -p "$base_src"
  git archive "$hash" | tar -x -C "$base_src"
  build_runner "$base_src" "$base_build" || {
    echo "drawing_diff: the base $rev does not build (log: build-drawing/build-$hash.log)" >&2
    exit 2
  }
fi
echo "drawing_diff: building the headless runner of the working tree in build-drawing/"
build_runner "$root" "$head_build" || {
  echo "drawing_diff: the working tree does not build (log: build-drawing/build-tree.log)" >&2
  exit 2
}
echo "drawing_diff: running the walks of scripts/drawing/walks.txt with both"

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
