#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and UBSan (into build-fuzz/) and runs it for the
# given number of seconds (default 300) from its seed corpus. Usage: scripts/fuzz.sh [seconds] [target]
#   boardfile (default): board-file loading, saving and loading again;
#   plot: a board plotted on every printer driver's page and printed to the file port.
# Crash inputs land in build-fuzz/; keep each one as a regression case in the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
target=${2:-boardfile}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCARVIX_FUZZ=ON -DCARVIX_TESTS=OFF -DCARVIX_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target "${target}_fuzz" -j "$(nproc)"
mkdir -p "build-fuzz/corpus-${target}"
cp -n "fuzz/${target}/corpus/"* "build-fuzz/corpus-${target}/"
cd build-fuzz
"./fuzz/${target}/${target}_fuzz" -max_total_time="$seconds" -artifact_prefix=./ "corpus-${target}"
