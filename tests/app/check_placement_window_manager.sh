#!/usr/bin/env bash
# The window placement test on an 800 x 600 X server with a window manager
# (openbox) that frames windows only once they are shown and keeps a 32
# pixel panel free at the bottom, as a small laptop's desktop does.
# Usage: check_placement_window_manager.sh WINDOW_PLACEMENT_TEST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
start_xvfb 800x600
cat > "$session_root/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>32</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
openbox --config-file "$session_root/openbox.xml" >"$session_root/openbox.log" 2>&1 &
session_pids+=($!)
# Ready once it publishes the free area.
for step in $(seq 100); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= 0, 0, 800, 568' && break
  sleep 0.1
done
xprop -root _NET_WORKAREA | grep -q '= 0, 0, 800, 568' || { cat "$session_root/openbox.log" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$1"
