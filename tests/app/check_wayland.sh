#!/usr/bin/env bash
# Termora on Wayland: weston's headless backend, Qt's Wayland platform
# (qt6-wayland), and the smoke test run against it.
# Usage: check_wayland.sh WAYLAND_SMOKE_TEST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
if ! start_weston; then
  echo "SKIPPED: weston could not start here (its log is above), so Termora was not tried on Wayland"
  exit 77
fi
# The test gives itself a private runtime folder: the socket is named by its path.
export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
# The headless backend has no seat, and Qt's Wayland text input then ends the
# process at the first change of focus: no input method, as no seat could
# type into one.
export QT_IM_MODULE=none
# Nor can a seat-less compositor take the clipboard's data: Qt's Wayland
# client then keeps it, and libwayland-client keeps a few proxies to the
# end. Those leaks are theirs, so the leak check is off for this run alone.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$1"
