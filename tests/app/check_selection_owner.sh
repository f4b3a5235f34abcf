#!/usr/bin/env bash
# termora --selection on X11 when the program that holds the selection and
# the clipboard hangs (stopped): the later start passes each over after
# about a second, says so, and hands its request on; once the program
# answers again, its selection is looked up.
# Usage: check_selection_owner.sh TERMORA HELD_SELECTION
set -uo pipefail
termora=$1
held=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
# shellcheck source=SCRIPTDIR/../common/failures.sh
source "$here/../common/failures.sh"
start_xvfb 1024x768 || exit 1
export QT_QPA_PLATFORM=xcb

# What the running window shows: the search box.
shown() {
  python3 -c '
import json, socket, sys
connection = socket.socket(socket.AF_UNIX)
connection.settimeout(2)
connection.connect(sys.argv[1])
connection.sendall(b"{\"request\":\"status\"}\n")
print(json.loads(connection.makefile().readline())["find"])' "$XDG_RUNTIME_DIR/termora/instance.socket" 2>/dev/null
}
shows() {
  for _ in $(seq 100); do
    [ "$(shown)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

"$termora" ram > "$session_root/first.log" 2>&1 &
session_pids+=($!)
shows ram || { cat "$session_root/first.log"; fail "the first window does not show ram"; end_checks ""; }

"$held" asap atm > "$session_root/held.log" 2>&1 &
owner=$!
session_pids+=("$owner")
for _ in $(seq 100); do grep -q holding "$session_root/held.log" && break; sleep 0.1; done
grep -q holding "$session_root/held.log" || { fail "the selection is not held: $(cat "$session_root/held.log")"; end_checks ""; }

kill -STOP "$owner"
# Two sources of about a second each: far less than the bound of the hang guard.
status=0
timeout 10 "$termora" --selection 2> "$session_root/stopped.log" || status=$?
kill -CONT "$owner"
[ "$status" -eq 0 ] || fail "termora --selection with a stopped owner ended with $status: $(cat "$session_root/stopped.log")"
grep -q "the program that holds the PRIMARY selection does not answer" "$session_root/stopped.log" ||
  fail "the stopped owner of the selection was not named: $(cat "$session_root/stopped.log")"
grep -q "the program that holds the CLIPBOARD selection does not answer" "$session_root/stopped.log" ||
  fail "the stopped owner of the clipboard was not named: $(cat "$session_root/stopped.log")"
[ "$(shown)" = ram ] || fail "the window shows $(shown), not ram, after the stopped owner"

timeout 10 "$termora" --selection 2> "$session_root/going.log" || fail "termora --selection ended with $?: $(cat "$session_root/going.log")"
shows asap || fail "the selection of the owner that answers again was not looked up: $(shown)"

end_checks "termora --selection passes over an owner that does not answer"
