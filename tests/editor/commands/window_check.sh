#!/bin/sh
# The editor in a real SDL window under a virtual X server, driven by real X input through
# xdotool: INFO's OK, Draw and LINE, a chain of two segments ended with the right button, then
# File and SAVE PCB with a name typed into the browser. The saved board holds the two vectors.
# Each click holds the button a moment, as a hand does: the editor polls the button state.
# Usage: window_check.sh CARVIX
set -u
carvix=$1
command -v xdotool >/dev/null || { echo "needs xdotool"; exit 77; }
drive=$(mktemp -d)
out="$drive/out.txt"
trap 'rm -rf "$drive"' EXIT

CARVIX_VIDEO=window CARVIX_SCALE=1 CARVIX_DRIVES="C=$drive" "$carvix" >"$out" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; cat "$out"; kill "$pid" 2>/dev/null; exit 1; }

win=$(timeout 20 xdotool search --sync --pid "$pid" --name '^Carvix$' | head -n1)
[ -n "$win" ] || fail "no window"
sleep 1
xd() { timeout 10 xdotool "$@" || fail "xdotool $*"; }
click() { xd mousemove --window "$win" "$1" "$2" sleep 0.3 mousedown "${3:-1}" sleep 0.2 mouseup "${3:-1}" sleep 0.4; }
xd windowfocus --sync "$win"
# INFO's OK, wherever the box puts it.
click 269 127
click 465 247
# Draw, LINE.
xd mousemove --window "$win" 120 8 sleep 0.4
click 110 24
click 100 100
click 200 100
click 200 200
click 300 250 3
click 300 250 3
# File, SAVE PCB, the name, OK.
xd mousemove --window "$win" 36 8 sleep 0.4
click 26 38
click 359 144
xd type --delay 60 "win.pcb"
xd key Return sleep 0.3
click 382 217
for i in $(seq 1 50); do [ -f "$drive/WIN.PCB" ] && break; sleep 0.1; done
kill -INT "$pid"
wait "$pid"
status=$?
[ -f "$drive/WIN.PCB" ] || fail "no board saved"
[ "$(grep -c '^vector {' "$drive/WIN.PCB")" -eq 2 ] || fail "not two vectors: $(cat "$drive/WIN.PCB")"
tail -c 6 "$drive/WIN.PCB" | grep -q QUIT || fail "the file does not end in QUIT"
[ "$status" -eq 1 ] || fail "exit status $status"
echo "editor window: chain drawn with real X input and saved"
