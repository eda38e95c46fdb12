#!/usr/bin/env bash
# Checks the list of functions left out of the asyncify instrumentation
# (src/platform/host/browser/asyncify-remove.txt) against ASYNCIFY_ADVISE: links the editor once
# more without the list and with the advice on, and fails when a function the list leaves out was
# found able to reach a wait through a function the list keeps. A function the analysis finds on
# its own ("initial scan": it makes indirect calls) cannot be checked this way: the list's comments
# say why those calls never wait. A pattern that matches no function able to reach a wait (renamed,
# gone, or inlined in this build) keeps nothing out; it is noted, not failed.
#   tools/web/asyncify_check.sh [BUILD_DIR]     (default build-web)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-web}
list=src/platform/host/browser/asyncify-remove.txt
link=$build/src/editor/CMakeFiles/carvix.dir/link.txt
[ -f "$link" ] || { echo "no browser build in $build (scripts/web.sh makes it)" >&2; exit 2; }
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

advice=$(mktemp -d)
trap 'rm -rf "$advice"' EXIT
command=$(sed -e 's/-s ASYNCIFY_REMOVE=@[^ ]*//' -e 's/ -o [^ ]*carvix\.js/ -o '"${advice//\//\\/}"'\/advice.js/' "$link")
(cd "$build/src/editor" && eval "$command -sASYNCIFY_ADVISE=1") > "$advice/advice.txt"
node tools/web/asyncify_check.mjs "$list" "$advice/advice.txt"
