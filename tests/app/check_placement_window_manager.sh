#!/usr/bin/env bash
# The window placement test under a window manager (openbox) that frames
# windows only once they are shown and keeps a 32 pixel panel free at the
# bottom, as a small laptop's desktop does: on an 800 x 600 X server, where
# termora itself is then started and closed again and again, each window
# placed alike (a window manager frames a window a little sooner or later
# each time); or on a larger screen at a resolution Qt scales by.
# Usage: check_placement_window_manager.sh WINDOW_PLACEMENT_TEST TERMORA [WIDTHxHEIGHT DPI]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
test_program=$1 termora=$2 screen=${3:-800x600} dpi=${4:-96}
start_xvfb "$screen"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi
"
cat > "$session_root/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>32</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
openbox --config-file "$session_root/openbox.xml" >"$session_root/openbox.log" 2>&1 &
session_pids+=($!)
# Ready once it publishes the free area.
width=${screen%x*} height=${screen#*x}
free="= 0, 0, $width, $((height - 32))"
for step in $(seq 100); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q "$free" && break
  sleep 0.1
done
xprop -root _NET_WORKAREA | grep -q "$free" || { cat "$session_root/openbox.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
"$test_program"
[ "$screen" = 800x600 ] || exit 0

# The frame of termora's window as the X server has it: "WxH at (X,Y)".
frame_of() {
  local window=$1 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((w + left + right))x$((h + top + bottom)) at ($((x - left)),$((y - top)))"
}

expected="761x568 at (19,0)"
failures=0
for start in $(seq 10); do
  "$termora" >"$session_root/termora.log" 2>&1 &
  pid=$!
  window= frame= same=0
  # Settled: the frame as expected three times in a row, or at most 6 s.
  for step in $(seq 60); do
    sleep 0.1
    [ -n "$window" ] || window=$(xwininfo -root -tree | awk '/"Termora \[/ && !found {print $1; found = 1}')
    [ -n "$window" ] || continue
    frame=$(frame_of "$window" 2>/dev/null) || continue
    if [ "$frame" = "$expected" ]; then same=$((same + 1)); else same=0; fi
    [ "$same" -ge 3 ] && break
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ "$same" -lt 3 ]; then
    echo "start $start: the frame is ${frame:-not found}, not $expected" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "10 starts of termora, each framed $expected"
