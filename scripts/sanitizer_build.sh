# Sourced by the long-run scripts (soak.sh, fuzz.sh): checks their count
# argument and builds one test program in the sanitizer build.
#
#   count=$(count_argument NAME "${1:-DEFAULT}")   # exits 2 unless a whole number
#   sanitizer_build TARGET NAME                    # exits 2 when the build fails

count_argument() {
  case "$2" in
    "" | *[!0-9]*)
      echo "usage: bash scripts/$1.sh [count]" >&2
      exit 2
      ;;
  esac
  echo "$2"
}

build=build-sanitize
export UBSAN_OPTIONS="print_stacktrace=1"

sanitizer_build() {
  local jobs
  jobs=$(nproc)
  if [ "$jobs" -gt 8 ]; then jobs=8; fi
  if ! { cmake -S . -B "$build" -DSR_WERROR=ON -DSR_SANITIZE=ON >/dev/null &&
    cmake --build "$build" --target "$1" -j"$jobs" >/dev/null; }; then
    echo "$2: the sanitizer build failed" >&2
    exit 2
  fi
}
