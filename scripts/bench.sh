#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/) and runs them side by side:
#   board loading: the hand-written scanner against a flex-generated one, same parser;
#   plotting: Plotwell on the LaserJet at 300 dpi against Ghostscript on the same drawing, on a
#     plain and a dense board of 100 000 items, and the PDF page against the LaserJet page; it
#     prints "ratio Ghostscript / plotwell, plain board: R (CPU), W (wall)" (and dense), and
#     "ratio PDF / LaserJet, plain board: R (CPU), W (wall)";
#   views: the redraw of a view over 100 000 items, at the start view and at the deepest zoom;
#   editor: LOAD PCB of 100 000 items with its redraw beside Plotwell reading the same file, and
#   BLOCK MOVE of 10 000 items, each under an input script in the headless editor.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-bench scripts/setup.sh -DCMAKE_BUILD_TYPE=Release -DCARVIX_BENCH=ON -DCARVIX_TESTS=OFF
build-bench/bench/boardfile/boardfile_bench "$@"
build-bench/bench/plot/plot_bench
build-bench/bench/views/views_bench
build-bench/bench/editor/command_bench
