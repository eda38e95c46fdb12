#!/usr/bin/env bash
# Builds the board-file fuzz target with clang, AddressSanitizer and UBSan (into build-fuzz/) and
# runs it for the given number of seconds (default 300) from the seed corpus. Crash inputs land in
# build-fuzz/; keep each one as a regression case in tests/boardfile.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCARVIX_FUZZ=ON -DCARVIX_TESTS=OFF -DCARVIX_SANITIZE=ON >/dev/null
cmake --build build-fuzz --target boardfile_fuzz -j "$(nproc)"
mkdir -p build-fuzz/corpus
cp -n fuzz/boardfile/corpus/* build-fuzz/corpus/
cd build-fuzz
./fuzz/boardfile/boardfile_fuzz -max_total_time="$seconds" -artifact_prefix=./ corpus
