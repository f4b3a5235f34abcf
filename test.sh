#!/usr/bin/env bash
# Builds Termora with its tests (installing what they need) and runs every test.
#   --werror    treat compiler warnings as errors
#   --sanitize  build in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
dir="$TERMORA_ROOT/build"
# Every run states the warning setting and the tests, so an earlier --werror
# does not stay in the build folder's cache (nor run.sh's build without the tests).
werror=OFF
bench=ON
args=()
for opt in "$@"; do
  case "$opt" in
    --werror) werror=ON ;;
    --sanitize) dir="$TERMORA_ROOT/build-asan"; bench=OFF; args+=(-DTERMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
    *) echo "test.sh: unknown option $opt" >&2; exit 2 ;;
  esac
done
termora_install_packages "${TERMORA_TEST_PACKAGES[@]}"
termora_build "$dir" -DTERMORA_WERROR="$werror" -DTERMORA_TESTS=ON -DTERMORA_BENCH="$bench" "${args[@]}"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$TERMORA_ROOT/tests/sanitize/lsan.supp"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
