#!/usr/bin/env bash
# Idle cost of the window: a program (by default the editor; the toolkit demo works alike) shown
# in an SDL window on a virtual X server and left alone, with the host pointer resting over it.
# Reports the processor time it takes per second of wall time (its share of one core), measured
# over SECONDS after it has settled (three seconds after the pointer came to rest), side by side with the same program whose pump never sleeps
# (headless, under an input script that only waits), which takes a whole core.
#   bench/platform/idle_cost.sh [path/to/program] [SECONDS]
set -euo pipefail
demo=$(realpath "${1:-build/src/editor/carvix}")
seconds=${2:-10}
command -v xvfb-run >/dev/null || { echo "needs xvfb-run" >&2; exit 2; }

# Share of one core (in per cent, two decimals) that process $1 takes over $2 seconds; a text
# of its own, since xvfb-run's shell does not pass shell functions on.
measure='
measure() {
  local pid=$1 secs=$2 tick before after
  tick=$(getconf CLK_TCK)
  before=$(awk "{print \$14 + \$15}" "/proc/$pid/stat")
  sleep "$secs"
  after=$(awk "{print \$14 + \$15}" "/proc/$pid/stat")
  awk -v a="$after" -v b="$before" -v t="$tick" -v s="$secs" "BEGIN { printf \"%.2f\", 100 * (a - b) / t / s }"
}'
eval "$measure"

window=$(xvfb-run -a bash -c "$measure"'
  CARVIX_VIDEO=window "$0" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  xdotool mousemove 320 240 >/dev/null 2>&1 || true
  sleep 3
  measure "$pid" "$1"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
' "$demo" "$seconds")

script=$(mktemp)
echo "wait 2000000000" > "$script"
CARVIX_VIDEO=headless CARVIX_SCRIPT="$script" "$demo" >/dev/null 2>&1 &
pid=$!
sleep 1
busy=$(measure "$pid" "$seconds")
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
rm -f "$script"

echo "idle window:            ${window} % of a core"
echo "summary|Idle $(basename "$demo") in an SDL window under Xvfb, share of one core|<= 0.5 %|${window} %"
echo "pump that never sleeps: ${busy} % of a core"
awk -v w="$window" -v b="$busy" 'BEGIN { if (b > 0) printf "ratio idle : busy       1 : %.0f\n", b / (w > 0 ? w : 0.01) }'
