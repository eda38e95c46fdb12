#!/usr/bin/env bash
# Builds everything and starts the board editor in the current directory, which is its drive C:
# (unless CARVIX_DRIVES says otherwise); arguments, such as /NOMOUSE, go to the editor.
set -euo pipefail
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" >/dev/null
cd "$here"
exec "$top/build/src/editor/carvix" "$@"
