# shellcheck shell=bash
# Sourced by the long-run scripts (soak.sh, fuzz.sh), after arguments.sh:
# builds one test program in the sanitizer build, build-sanitize/, which
# scripts/test.sh configures the same way.
#
#   sanitizer_build TARGET     # exits 2 when the build fails

build="build-sanitize"
export UBSAN_OPTIONS="print_stacktrace=1"

sanitizer_build() {
  local jobs
  jobs=$(nproc)
  if [ "$jobs" -gt 8 ]; then jobs=8; fi
  # shellcheck disable=SC2154  # script_name comes from arguments.sh
  echo "$script_name: building $1 in $build/ (with AddressSanitizer and UndefinedBehaviorSanitizer)"
  if ! { cmake -S . -B "$build" -DSR_WERROR=ON -DSR_SANITIZE=ON >/dev/null &&
    cmake --build "$build" --target "$1" -j"$jobs" >/dev/null; }; then
    echo "$script_name: the sanitizer build failed" >&2
    exit 2
  fi
}
