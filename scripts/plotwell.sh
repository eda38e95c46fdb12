#!/usr/bin/env bash
# Builds everything and runs the plot utility in the current directory; arguments go to Plotwell.
set -euo pipefail
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" >/dev/null
cd "$here"
exec "$top/build/src/plot/plotwell" "$@"
