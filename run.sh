#!/usr/bin/env bash
# Builds Termora's programs (installing what they need) and starts it. The
# tests and the benchmarks are built by test.sh.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
termora_install_packages
termora_build "$TERMORA_ROOT/build" "${TERMORA_PROGRAMS_ONLY[@]}"
exec "$TERMORA_ROOT/build/bin/termora"
