#!/bin/sh
# The menu demo in a real SDL window under a virtual X server, driven by real X input through
# xdotool: the pointer opens the Edit menu, a click chooses Name..., text is typed into the field
# and OK accepts it. Each click holds the button a moment, as a hand does: the toolkit polls the
# button state, so a press and release that reach it in one poll would go unseen. Ends with SIGINT, which the demo takes as Ctrl-Break ("BYE...").
# Usage: window_demo_check.sh DEMO EDIT_TITLE_X NAME_ITEM_Y
set -u
demo=$1 title_x=$2 item_y=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
command -v xdotool >/dev/null || { echo "needs xdotool"; exit 77; }

CARVIX_VIDEO=window CARVIX_SCALE=1 "$demo" >"$out" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; cat "$out"; kill "$pid" 2>/dev/null; exit 1; }

for i in $(seq 1 100); do grep -q READY "$out" && break; sleep 0.1; done
grep -q READY "$out" || fail "the demo did not start"
win=$(timeout 10 xdotool search --sync --pid "$pid" --name '^Carvix$' | head -n1)
[ -n "$win" ] || fail "no window"
xd() { timeout 10 xdotool "$@" || fail "xdotool $*"; }
xd windowfocus --sync "$win"
xd mousemove --window "$win" "$title_x" 8 sleep 0.3
xd mousemove --window "$win" "$((title_x - 10))" "$item_y" sleep 0.3 mousedown 1 sleep 0.2 mouseup 1 sleep 0.5
# The name dialog: its field, then typing, Enter, and OK.
xd mousemove --window "$win" 300 165 sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.3
xd type --delay 60 "win"
xd key Return sleep 0.3
xd mousemove --window "$win" 357 191 sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.5
for i in $(seq 1 50); do grep -q 'NAME \[' "$out" && break; sleep 0.1; done
kill -INT "$pid"
wait "$pid"
status=$?
grep -q '^NAME \[WIN\]$' "$out" || fail "the typed name did not come back"
grep -q '^BYE\.\.\.$' "$out" || fail "no BYE..."
[ "$status" -eq 1 ] || fail "exit status $status"
echo "window demo: menu chosen, text typed, accepted"
