#!/usr/bin/env bash
# run.sh's build: the three programs and what they read, configured without
# the packages only the tests and the benchmarks need (GoogleTest, Google
# Benchmark), and none of the tests' or the benchmarks' targets built.
# Usage: check_program_build.sh SOURCE_ROOT
set -euo pipefail
root=$1
source "$root/scripts/common.sh"
work=$(mktemp -d /tmp/termora-program-build.XXXXXX)
trap 'rm -rf "$work"' EXIT
if ! cmake -S "$root" -B "$work" -G Ninja "${TERMORA_PROGRAMS_ONLY[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON > "$work/configure.log" 2>&1; then
  cat "$work/configure.log" >&2
  echo "program-build: FAILED: the programs alone cannot be configured without the tests' packages" >&2
  exit 1
fi
# The executables the build links.
built=$(ninja -C "$work" -t commands all | grep -oE ' -o [^ ]+' | sed 's/^ -o //' | grep -vE '\.(o|a)$' | sort -u)
for program in bin/termora bin/termora-lookup libexec/termora-search-provider; do
  grep -qx "$program" <<< "$built" || { echo "program-build: FAILED: $program is not built" >&2; exit 1; }
done
if grep -E '^(tests|bench)/' <<< "$built" >&2; then
  echo "program-build: FAILED: the executables above of the tests or the benchmarks are built" >&2
  exit 1
fi
echo "program-build: the three programs, without the tests' packages and executables: $(echo $built)"
