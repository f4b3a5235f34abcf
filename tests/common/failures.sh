# shellcheck shell=bash
# Sourced by the check scripts that go on after a failure, so that one run
# names every fault: fail counts and names one, end_checks ends the script
# with the given message when none was found, and status 1 otherwise.
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
end_checks() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit "$((failures > 0))"
}
