# Shared by the desktop checks: a private home and XDG folders, and the
# display servers a person's desktop would have: Xvfb (X11) or weston's
# headless backend (Wayland). Source it; every server it starts is stopped
# and every folder removed when the sourcing script exits.

session_root=$(mktemp -d /tmp/termora-desktop.XXXXXX)
session_pids=()
session_cleanup() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$session_root"
}
trap session_cleanup EXIT

export HOME=$session_root/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$session_root/run TMPDIR=$session_root/tmp
mkdir -p "$XDG_CONFIG_HOME/Velmont" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No donation window at start: it would stand in front of the main window.
printf '[Software]\nVelmont\\Support\\16=0\n' > "$XDG_CONFIG_HOME/Velmont/registry.ini"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR

# start_xvfb WIDTHxHEIGHT: an X server on a free display; sets DISPLAY.
start_xvfb() {
  local fifo=$session_root/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" >"$session_root/xvfb.log" 2>&1 &
  session_pids+=($!)
  local number
  read -r -t 20 number <"$fifo" || { cat "$session_root/xvfb.log" >&2; return 1; }
  rm -f "$fifo"
  export DISPLAY=:$number
}

# start_weston: a Wayland compositor without a screen; sets WAYLAND_DISPLAY.
start_weston() {
  weston --backend=headless-backend.so --socket=termora-check --idle-time=0 >"$session_root/weston.log" 2>&1 &
  session_pids+=($!)
  local step
  for step in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/termora-check" ] && { export WAYLAND_DISPLAY=termora-check; return 0; }
    kill -0 "${session_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$session_root/weston.log" >&2
  return 1
}
