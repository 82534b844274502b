# shellcheck shell=bash
# Sourced by the scripts of this folder: their usage and the checks of what
# they are given. Every refusal is one line on standard error and status 2.
#
#   usage_or_refusal "$@"              # --help: the script's opening comment, status 0
#   refuse MESSAGE                     # "NAME: MESSAGE" and status 2
#   n=$(count_argument WHAT "$value")  # a whole number of 1 or more, or refused

script_name=$(basename "$0" .sh)

# The opening comment of the script, less its first line and the "# ".
print_usage() {
  sed -n '2,/^[^#]/{/^#/!d;s/^# \{0,1\}//;p}' "$0"
}

usage_or_refusal() {
  case "${1:-}" in
    -h | --help)
      print_usage
      exit 0
      ;;
  esac
}

refuse() {
  echo "$script_name: $1 (--help tells what it takes)" >&2
  exit 2
}

# At most twelve digits: a count of anything these scripts do is far below,
# and the shell's arithmetic stays exact.
count_argument() {
  case "$2" in
    "" | *[!0-9]* | ?????????????*) refuse "$1 wants a whole number of 1 or more, not '$2'" ;;
  esac
  local n=$((10#$2))
  [ "$n" -ge 1 ] || refuse "$1 wants a whole number of 1 or more, not '$2'"
  echo "$n"
}
