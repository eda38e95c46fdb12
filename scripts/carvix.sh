#!/usr/bin/env bash
# Builds everything and starts the board editor; arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -x build/src/editor/carvix ]; then
  exec build/src/editor/carvix "$@"
fi
echo "The board editor Carvix is not there yet: everything else was built (see build/)."
