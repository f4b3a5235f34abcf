#!/usr/bin/env bash
# The main window read through AT-SPI, as Orca reads it: on an X server of
# its own (Xvfb) with a private session bus and the accessibility bus it
# starts (at-spi2-core), read by python3-pyatspi.
# Usage: check_accessibility.sh TERMORA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
start_xvfb 1280x800
# Debian's python3, where python3-pyatspi lives, whatever else is first in PATH.
dbus-run-session -- /usr/bin/python3 "$here/accessible_tree.py" "$1"
