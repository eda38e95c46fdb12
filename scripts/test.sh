#!/usr/bin/env bash
# Builds everything and runs every test, then prints CTest's summary.
# With --sanitize the build goes to build-asan/ with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=build-asan; shift
  scripts/setup.sh -DCARVIX_SANITIZE=ON "$@"
else
  export BUILD_DIR=${BUILD_DIR:-build}
  scripts/setup.sh "$@"
fi
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)"
