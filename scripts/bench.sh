#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/) and runs them side by side:
#   board loading: the hand-written scanner against a flex-generated one, same parser;
#   plotting: Plotwell on the LaserJet at 300 dpi against Ghostscript on the same drawing, on a
#     plain and a dense board of 100 000 items, and the PDF page against the LaserJet page
#     (processor time of each program, best of three); the size of its Gerber files against the
#     same figures written as tightly as modal Gerber allows;
#   views: the redraw of a view over 100 000 and 1 000 000 items, at the start view and at the
#   deepest zoom, through the board list's spatial index beside the walk over every item;
#   editor: LOAD PCB with its redraw beside Plotwell reading the same file (100 000 items in the
#   first view, and 1 000 000 spread over the board), and BLOCK MOVE of 10 000 items, each under
#   an input script in the headless editor;
#   idle: the editor left alone in an SDL window on a virtual X server.
# Every benchmark prints its headline figures as lines "summary|figure|goal|measured"; the run
# ends with them gathered in one table, with the load average at the end of the run.
#   scripts/bench.sh [items for the loading benchmark...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-bench scripts/setup.sh -DCMAKE_BUILD_TYPE=Release -DCARVIX_BENCH=ON -DCARVIX_TESTS=OFF

log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() { "$@" | tee -a "$log"; }

run build-bench/bench/boardfile/boardfile_bench "$@"
run build-bench/bench/plot/plot_bench
run build-bench/bench/plot/gerber_size_bench
run build-bench/bench/views/views_bench 100000
run build-bench/bench/views/views_bench 1000000
run build-bench/bench/editor/command_bench
run bench/platform/idle_cost.sh build-bench/src/editor/carvix 10 || echo "idle benchmark failed"

echo
echo "Summary (load average at the end: $(cut -d' ' -f1-3 /proc/loadavg))"
{
  grep '^summary|' "$log"
  # The plotting benchmark's ratios, in its own words:
  #   "ratio Ghostscript / plotwell, dense board: R (CPU), W (wall)", "ratio PDF / LaserJet, ...".
  awk '
    /^ratio Ghostscript \/ plotwell, [a-z]+ board: / {
      board = $5; value = $7
      printf "summary|Plotwell LaserJet 300 dpi against Ghostscript, %s board (processor time)|>= 10x|%sx\n", board, value }
    /^ratio PDF \/ LaserJet, [a-z]+ board: / {
      board = $5; value = $7
      printf "summary|PDF page against the LaserJet page, %s board (processor time)|<= 2x|%sx\n", board, value }
    /^ratio \(Ghostscript \/ plotwell\): / {
      printf "summary|Plotwell LaserJet 300 dpi against Ghostscript (wall time)|>= 10x|%sx\n", $5 }
  ' "$log"
} | awk -F'|' '
  BEGIN { printf "| %-84s | %-14s | %-14s |\n", "Figure", "Goal", "Measured"
          printf "|%s|%s|%s|\n", "--------------------------------------------------------------------------------------",
                 "----------------", "----------------" }
  { printf "| %-84s | %-14s | %-14s |\n", $2, $3, $4 }'
